#include "ui/common/keyboardguide.h"

#include "core/romaji/jiskeyboard.h"
#include "core/romaji/keyguidemodel.h"

#include "platform/colours.h"
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/fontsubstitutions.h"

namespace n7v {
namespace {

const QColor orange = colourfromnumber(33023);
const QColor cyan = colourfromnumber(16776960);
const QString keyFontName = QStringLiteral("ＭＳ Ｐゴシック");

double captionpointsize(int code)
{
    switch (code) {
    case 2:
    case 9:
    case 10:
    case 14:
    case 19:
    case 96: return 8.25;
    case 1:
    case 20:
    case 25: return 6.75;
    case 18: return 6.0;
    case 8: return 5.25;
    default: return code >= 97 && code <= 105 ? 6.75 : 9.0;
    }
}

QString spaces(int n) { return QString(n, u' '); }
QString ideographicspaces(int n) { return QString(n, QChar(0x3000)); }

// The four rows of character keys, in 480-twip steps: top and left of the first key.
struct KeyRow {
    int top;
    int left;
};
constexpr KeyRow keyrows[] = {{4680, 720}, {5160, 960}, {5640, 1080}, {6120, 1320}};

// What the guide prints on a character key: the capital of a letter, a few symbols
// in their full-width form, and the ろ key's underscore; otherwise what the key prints.
QString keycaption(const JisKeyTop& key)
{
    switch (key.code) {
    case 186: return QStringLiteral("：");
    case 187: return QStringLiteral("；");
    case 188: return QStringLiteral("、");
    case 190: return QStringLiteral("。");
    case roKeyCode: return QStringLiteral("_");
    default: return QString(QChar(key.plain)).toUpper();
    }
}

}  // namespace

KeyboardGuide::KeyboardGuide(QWidget* window)
    : window_(window)
{
    for (const GuideKey& key : keytable()) addkey(key);
    // The seam piece covers the borders where the two parts of the Enter key overlap.
    keys_[26]->raise();
    const int design[10][4] = {{0, 0, 0, 0}, {3000, 5160, 3000, 4680}, {3240, 5160, 3240, 5640},
        {3360, 6120, 3360, 5640}, {3600, 6120, 3600, 6600}, {3960, 7080, 3960, 6600}, {3000, 5160, 3240, 5160},
        {3240, 5640, 3360, 5640}, {3360, 6120, 3600, 6120}, {3600, 6600, 3960, 6600}};
    for (int k = 1; k <= 9; ++k) lines_[k] = QLine(design[k][0], design[k][1], design[k][2], design[k][3]);
}

FillLabel* makekeylabel(QWidget* window, const GuideKey& key, int topShift)
{
    auto* label = new FillLabel(window);
    label->setGeometry(pxrect(key.left, key.top + topShift, key.width, key.height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setbordered(key.code != 26);
    // A pixel between the caption and the key's border, as on a printed key top, and
    // no indent besides: a key is too narrow for the indent of a framed label. (Contents
    // margins would move the border itself, which a frame draws around them.) The pixel
    // also keeps the two parts of Enter clear of the seam piece between them.
    label->setIndent(0);
    if (key.code != 26) label->setMargin(1);
    label->setFont(windowsfont(keyFontName, captionpointsize(key.code)));
    setfittedtext(*label, key.caption);
    return label;
}

void KeyboardGuide::addkey(const GuideKey& key)
{
    FillLabel* label = makekeylabel(window_, key);
    label->setbackcolour(key.code == 16 || key.code == 17 ? cyan : key.code == 26 ? QColor(Qt::white) : orange);
    label->setfilled(key.code == 26);
    label->hide();
    keys_.insert(key.code, label);
}

const QList<GuideKey>& KeyboardGuide::keytable()
{
    static const QList<GuideKey> table = [] {
        QList<GuideKey> keys;
        std::array<int, std::size(keyrows)> placed{};
        for (const JisKeyTop& key : jiskeyboard()) {
            const KeyRow& row = keyrows[key.row];
            keys.append({keylabelcode(key.code), keycaption(key), row.left + 480 * placed[key.row]++, row.top});
        }
        const QString sp = spaces(1);
        const QString isp = ideographicspaces(1);
        keys += QList<GuideKey>{
            {16, "↑Shift", 240, 6120, 975},
            {17, "↑Shift", 6600, 6120, 735},
            {95, "", 2880, 6600, 1095},
            {103, "7 Home", 7920, 5160},
            {104, "8" + sp + isp + "↑", 8400, 5160},
            {105, "9 PgUp", 8880, 5160},
            {100, "4" + sp + isp + "←", 7920, 5640},
            {101, "5" + spaces(9) + "_", 8400, 5640},
            {102, "6" + isp + sp + "→", 8880, 5640},
            {97, "1 End", 7920, 6120},
            {98, "2" + sp + isp + "↓", 8400, 6120},
            {99, "3 PgDn", 8880, 6120},
            {96, "0" + spaces(12) + "ins", 7920, 6600, 855},
            // The other keys of the keyboard, shown as outlines only.
            {1, "Back space", 6960, 4680},
            {2, ideographicspaces(2) + spaces(10) + "Enter", 6720, 5160, 615},
            {3, ideographicspaces(4) + "←'", 6840, 5520, 495, 495},
            {4, "Ctrl", 6840, 6600, 495},
            {5, "", 6360, 6600},
            {6, "", 5880, 6600},
            {7, "Alt", 5400, 6600},
            {8, "カタカナひらがな", 4800, 6600, 495},
            {9, "前候補", 4080, 6600, 615},
            {10, "無変換", 2160, 6600, 615},
            {11, "Alt", 1560, 6600, 495},
            {12, "", 960, 6600, 495},
            {13, "Ctrl", 240, 6600, 615},
            {14, "CapsLook 英数", 240, 5640, 735},
            {15, "Tab", 240, 5160, 615},
            {18, "半角/ 全角", 240, 4680},
            {19, "・ Del", 8880, 6600},
            {20, spaces(16) + "Enter", 9360, 6120, 375, 855},
            {21, spaces(10) + "+", 9360, 5160, 375, 855},
            {22, "-", 9360, 4680},
            {23, "*", 8880, 4680},
            {24, "/", 8400, 4680},
            {25, "Num Lock", 7920, 4680},
            {26, "", 6855, 5505, 450, 45},
        };
        return keys;
    }();
    return table;
}

// The 61 keys the guide fills and unfills, in the order the guide shows them.
const QList<int>& KeyboardGuide::typingkeycodes()
{
    static const QList<int> codes = [] {
        QList<int> c;
        for (int code = 48; code <= 57; ++code) c << code;
        for (int code = 95; code <= 105; ++code) c << code;
        for (int code = 65; code <= 90; ++code) c << code;
        c << 189 << 222 << 220 << 192 << 219 << 187 << 186 << 221 << 188 << 190 << 191 << 0 << 16 << 17;
        return c;
    }();
    return codes;
}

void KeyboardGuide::setboundaryx(int row, int xTwips)
{
    if (row < 1 || row > 5) return;
    lines_[row].setP1(QPoint(xTwips, lines_[row].y1()));
    lines_[row].setP2(QPoint(xTwips, lines_[row].y2()));
}

void KeyboardGuide::show(const std::array<qint64, 301>& keyColours)
{
    colourkeys(keyColours);
    for (int code : typingkeycodes()) keys_[code]->show();
    for (int code = 1; code <= 26; ++code) keys_[code]->show();
    for (int k = 1; k <= 9; ++k) lines_[k].translate(0, -60);
    for (int k = 1; k <= 4; ++k) {
        lines_[k + 5].setP1(QPoint(lines_[k].x1(), lines_[k + 5].y1()));
        lines_[k + 5].setP2(QPoint(lines_[k + 1].x1(), lines_[k + 5].y2()));
    }
    shown_ = true;
}

void KeyboardGuide::colourkeys(const std::array<qint64, 301>& keyColours)
{
    for (int code : typingkeycodes()) keys_[code]->setbackcolour(colourfromnumber(keyColours[code]));
}

void KeyboardGuide::clear()
{
    for (int code : typingkeycodes()) keys_[code]->setfilled(false);
}

void KeyboardGuide::setfilled(int code, bool filled)
{
    if (FillLabel* label = keys_.value(code)) label->setfilled(filled);
}

bool KeyboardGuide::isfilled(int code) const
{
    const FillLabel* label = keys_.value(code);
    return label && label->isfilled();
}

QList<QLine> KeyboardGuide::boundarylines() const
{
    if (!shown_) return {};
    return QList<QLine>(lines_.begin() + 1, lines_.end());
}

}  // namespace n7v
