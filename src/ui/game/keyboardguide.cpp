/*
 * Builds an on-screen keyboard out of FillLabel widgets, one per entry of a static key table, plus
 * nine boundary segments kept in twips. The constructor creates every key hidden and sets the
 * segment geometry. show() reveals the keys, colours the 61 typing keys from an array indexed by
 * key code, and rebuilds the horizontal segments from the vertical ones. After that, setFilled,
 * isFilled and clear only toggle fills, and setBoundaryX moves a vertical segment. boundaryLines
 * hands the segments out only once show() has run, for PlaySurface to paint.
 */
#include "ui/game/keyboardguide.h"

#include "platform/colours.h"
#include "platform/twips.h"
#include "ui/common/controls.h"

namespace n7v {
namespace {

const QColor orange = colourFromNumber(33023);
const QColor cyan = colourFromNumber(16776960);
const QString keyFontName = QStringLiteral("ＭＳ Ｐゴシック");

// Captions that need more room get smaller type: the default is 9 points, codes 97 to 105 get
// 6.75, and code 8 ("カタカナひらがな") gets 5.25.
double captionPointSize(int code)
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
QString ideographicSpaces(int n) { return QString(n, QChar(0x3000)); }

// Rows of 480-twip steps: top, left of the first key, codes, captions.
struct KeyRow {
    int top;
    int left;
    QList<int> codes;
    QStringList captions;
};

}  // namespace

KeyboardGuide::KeyboardGuide(QWidget* window)
    : window_(window)
{
    for (const GuideKey& key : keyTable()) addKey(key);
    // The seam piece covers the borders where the two parts of the Enter key overlap.
    keys_[26]->raise();
    // Segments 1 to 5 are vertical and 6 to 9 horizontal, together one staircase: horizontal k+5
    // joins vertical k to vertical k+1 where they meet; element 0 stays unused so indexes match.
    const int design[10][4] = {{0, 0, 0, 0}, {3000, 5160, 3000, 4680}, {3240, 5160, 3240, 5640},
        {3360, 6120, 3360, 5640}, {3600, 6120, 3600, 6600}, {3960, 7080, 3960, 6600}, {3000, 5160, 3240, 5160},
        {3240, 5640, 3360, 5640}, {3360, 6120, 3600, 6120}, {3600, 6600, 3960, 6600}};
    for (int k = 1; k <= 9; ++k) lines_[k] = QLine(design[k][0], design[k][1], design[k][2], design[k][3]);
}

// Places the label at the key's twips with its top moved by `topShift`; every key but the seam
// piece 26 gets a border and a one-pixel side margin, and the caption is fitted with
// setfittedtext.
FillLabel* makekeylabel(QWidget* window, const GuideKey& key, int topShift)
{
    auto* label = new FillLabel(window);
    label->setGeometry(pxRect(key.left, key.top + topShift, key.width, key.height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setBordered(key.code != 26);
    // A pixel between the caption and the key's border, as on a printed key top.
    if (key.code != 26) label->setContentsMargins(1, 0, 1, 0);
    QFont font(keyFontName);
    font.setPointSizeF(captionPointSize(key.code));
    label->setFont(font);
    setfittedtext(*label, key.caption);
    return label;
}

void KeyboardGuide::addKey(const GuideKey& key)
{
    FillLabel* label = makekeylabel(window_, key);
    // Keys 16 and 17 are cyan, the seam piece white and every other key orange; only the seam
    // starts filled, so it hides the borders beneath it.
    label->setBackColour(key.code == 16 || key.code == 17 ? cyan : key.code == 26 ? QColor(Qt::white) : orange);
    label->setFilled(key.code == 26);
    label->hide();
    keys_.insert(key.code, label);
}

const QList<GuideKey>& KeyboardGuide::keyTable()
{
    // Built once, on the first call; entries that give no width or height take the defaults of
    // GuideKey.
    static const QList<GuideKey> table = [] {
        QList<GuideKey> keys;
        const KeyRow rows[] = {
            {4680, 720, {49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 189, 222, 220},
                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "^", "\\"}},
            {5160, 960, {81, 87, 69, 82, 84, 89, 85, 73, 79, 80, 192, 219},
                {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "@", "["}},
            {5640, 1080, {65, 83, 68, 70, 71, 72, 74, 75, 76, 187, 186, 221},
                {"A", "S", "D", "F", "G", "H", "J", "K", "L", "；", "：", "]"}},
            {6120, 1320, {90, 88, 67, 86, 66, 78, 77, 188, 190, 191, 0},
                {"Z", "X", "C", "V", "B", "N", "M", "、", "。", "/", "_"}},
        };
        // Each row steps 480 twips per key: in the second row "Q" stands at 960 and "P", index 9,
        // at 960 + 9 * 480 = 5280.
        for (const KeyRow& row : rows)
            for (int i = 0; i < row.codes.size(); ++i)
                keys.append({row.codes[i], row.captions[i], row.left + 480 * i, row.top});
        const QString sp = spaces(1);
        const QString isp = ideographicSpaces(1);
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
            {2, ideographicSpaces(2) + spaces(10) + "Enter", 6720, 5160, 615},
            {3, ideographicSpaces(4) + "←'", 6840, 5520, 495, 495},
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
const QList<int>& KeyboardGuide::typingKeyCodes()
{
    static const QList<int> codes = [] {
        QList<int> c;
        // 10 + 11 + 26 + 14 codes make up the 61.
        for (int code = 48; code <= 57; ++code) c << code;
        for (int code = 95; code <= 105; ++code) c << code;
        for (int code = 65; code <= 90; ++code) c << code;
        c << 189 << 222 << 220 << 192 << 219 << 187 << 186 << 221 << 188 << 190 << 191 << 0 << 16 << 17;
        return c;
    }();
    return codes;
}

void KeyboardGuide::setBoundaryX(int row, int xTwips)
{
    // Only the vertical segments 1 to 5 can be moved; any other row is ignored.
    if (row < 1 || row > 5) return;
    lines_[row].setP1(QPoint(xTwips, lines_[row].y1()));
    lines_[row].setP2(QPoint(xTwips, lines_[row].y2()));
}

void KeyboardGuide::show(const std::array<qint64, 301>& keyColours)
{
    for (int code : typingKeyCodes()) {
        // keyColours is indexed directly by key code, so its 301 elements cover the highest typing
        // code, 222.
        keys_[code]->show();
        keys_[code]->setBackColour(colourFromNumber(keyColours[code]));
    }
    // Codes 1 to 26 keep the colours addKey gave them.
    for (int code = 1; code <= 26; ++code) keys_[code]->show();
    // Every segment rises 60 twips, then each horizontal is rebuilt from the x of the verticals it
    // joins; with the design values, segment 6 becomes (3000, 5100) to (3240, 5100).
    for (int k = 1; k <= 9; ++k) lines_[k].translate(0, -60);
    for (int k = 1; k <= 4; ++k) {
        lines_[k + 5].setP1(QPoint(lines_[k].x1(), lines_[k + 5].y1()));
        lines_[k + 5].setP2(QPoint(lines_[k + 1].x1(), lines_[k + 5].y2()));
    }
    shown_ = true;
}

void KeyboardGuide::clear()
{
    // Only the typing keys are unfilled, so the seam piece 26 stays filled.
    for (int code : typingKeyCodes()) keys_[code]->setFilled(false);
}

void KeyboardGuide::setFilled(int code, bool filled)
{
    // Unknown codes find no label and are ignored; isFilled reports false for them.
    if (FillLabel* label = keys_.value(code)) label->setFilled(filled);
}

bool KeyboardGuide::isFilled(int code) const
{
    const FillLabel* label = keys_.value(code);
    return label && label->isFilled();
}

QList<QLine> KeyboardGuide::boundaryLines() const
{
    // Before show() no segment is given out; afterwards all nine are, with element 0 left out.
    if (!shown_) return {};
    return QList<QLine>(lines_.begin() + 1, lines_.end());
}

}  // namespace n7v
