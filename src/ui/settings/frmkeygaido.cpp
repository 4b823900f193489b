/*
 * Builds the finger-chart editor from key labels, legend swatches, caption boxes and per-row
 * boundary buttons, and keeps every click's change in chart_, the settings read in Form_Load.
 * Clicking a key or swatch asks for a colour and repaints all labels from chart_; the arrow
 * buttons move a row's boundary in chart_ and repaint the overlay, whose lines come from
 * linekey(). Caption boxes and the message are read only on OK, which copies chart_, adds their
 * text and writes the file, closing the window only if the write succeeds.
 */
#include "ui/settings/frmkeygaido.h"

#include "core/common/fingerchartedit.h"
#include "core/common/settings.h"
#include "platform/colours.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/filllabel.h"
#include "ui/common/keyboardguide.h"
#include "ui/common/labelclick.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

// The chart's keyboard is the game window's guide, 1440 twips higher, with the
// Esc and function-key row above it.
constexpr int keyboardShift = -1440;
// Esc and F1 to F12 all use this top, so they form one row.
constexpr int functionRowTop = 2640;
// Tops of the five keyboard rows, and where each row's boundary segment runs
// before the 60-twip raise every chart and guide applies.
constexpr int rowTop[handRowCount + 1] = {0, 3240, 3720, 4200, 4680, 5160};
// Row 1's segment starts 120 twips above its row (3120 against 3240) while each later one starts
// at its row's top; each ends at the next row's top, the last at 5640. Element 0 is unused, as
// rows are numbered from 1.
constexpr int segmentTop[handRowCount + 1] = {0, 3120, 3720, 4200, 4680, 5160};
constexpr int segmentBottom[handRowCount + 1] = {0, 3720, 4200, 4680, 5160, 5640};
constexpr int lineRaise = 60;

// A legend swatch: the slot whose colour it shows and its finger caption.
struct LegendSwatch {
    int slot;
    const char16_t* finger;
};

constexpr LegendSwatch leftHand[]
    = {{40, u"左親指"}, {41, u"左人差し指"}, {42, u"左中指"}, {43, u"左薬指"}, {44, u"左小指"}};
constexpr LegendSwatch rightHand[]
    = {{45, u"右親指"}, {46, u"右人差し指"}, {47, u"右中指"}, {58, u"右薬指"}, {59, u"右小指"}};
// The third legend row: swatches with no fixed caption, each beside one of the five editable
// caption boxes.
constexpr int freeSwatches[gaidoTextCount] = {60, 61, 62, 63, 64};
constexpr int legendLeft = 840;
constexpr int legendPitch = 1800;
// Legend rows are 480 twips apart: left hand, right hand, then the free swatches.
constexpr int legendRowTop[] = {1200, 1680, 2160};

// The hand boundary drawn over the chart; it takes no clicks.
class BoundaryView : public QWidget {
public:
    // lines is called on every paint, so the overlay shows the current boundary without being
    // rebuilt.
    BoundaryView(QWidget* parent, std::function<QList<QLine>()> lines)
        : QWidget(parent)
        , lines_(std::move(lines))
    {
        // Mouse events pass through to the key labels and buttons beneath the overlay.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // A one-pixel black pen for every boundary line.
        painter.setPen(QPen(Qt::black, 1));
        // Lines are held in twips and turned into pixels by pxpoint as they are drawn.
        for (const QLine& line : lines_())
            painter.drawLine(pxpoint(line.x1(), line.y1()), pxpoint(line.x2(), line.y2()));
    }

private:
    std::function<QList<QLine>()> lines_;
};

}  // namespace

// Controls are built before Form_Load, which paints them and updates the overlay made at the end
// of buildcontrols.
frmkeygaido::frmkeygaido(WindowContext& context, QWidget* title)
    : FramedWindow(context, frameof<frmkeygaido>(), title, nullptr, Qt::Window)
{
    buildcontrols();
    setcancelbutton(cmdreturn);
    connect(cmdreturn, &QPushButton::clicked, this, &FramedWindow::cancel);
    // The options only set chart_.keyguide; nothing reaches the file until OK.
    connect(opkeygaido1, &QRadioButton::clicked, this, &frmkeygaido::opkeygaido1_Click);
    connect(opkeygaido0, &QRadioButton::clicked, this, &frmkeygaido::opkeygaido0_Click);
    connect(cmddesire, &QPushButton::clicked, this, &frmkeygaido::cmddesire_Click);
    Form_Load();
    setfirstfocus(cmddesire);
}

void frmkeygaido::buildcontrols()
{
    QFont heading = font();
    heading.setBold(true);
    // Headings stay unnamed; only controls the window reads again are kept as members.
    makelabel(this, u"運指表表示設定"_s, 240, 120)->setFont(heading);
    opkeygaido1 = new QRadioButton(u"表示"_s, this);
    placetwips(*opkeygaido1, 360, 420, 900, 300);
    opkeygaido0 = new QRadioButton(u"非表示"_s, this);
    placetwips(*opkeygaido0, 1320, 420, 1080, 300);
    QLabel* tableTitle = makelabel(this, u"The Ｔable of N7V Ｔyping Soft Ware"_s, 3360, 240);
    QFont large = font();
    large.setPointSizeF(14.25);
    large.setBold(true);
    tableTitle->setFont(large);
    // adjustSize after the font change so the larger bold title is not clipped to the size
    // computed for the default font.
    tableTitle->adjustSize();
    makelabel(this, u"運指表色選択"_s, 240, 900)->setFont(heading);

    buildlegend();
    buildkeys();
    buildboundarybuttons();

    txtmessage = new QLineEdit(this);
    txtmessage->setMaxLength(settingsTextLimit);
    placetwips(*txtmessage, 240, 5760, 9435, 375);
    makelabel(this, u"★注意★最後に必ず決定ボタンを押してください。"_s, 240, 6360);
    makelabel(this, u"運指表作成ソフトも兼ねています。ここの画像はご自由にお使いください"_s, 240, 6600);
    cmddesire = makebutton(this, u"決定(&O)"_s, 6000, 7080);
    cmdreturn = makebutton(this, u"キャンセル(&C)"_s, 7920, 7080);

    // Created last and raised so it draws above every key, taking the window's rect at this point;
    // its lambda reads chart_ through linekey() on each paint.
    boundaryview_ = new BoundaryView(this, [this] { return linekey(); });
    boundaryview_->setGeometry(rect());
    boundaryview_->raise();
}

// Every key and swatch becomes a clickable FillLabel stored in lblkey under its slot, and a click
// opens the colour dialog for that slot; QMap::insert replaces any earlier label of the same slot.
void frmkeygaido::addkey(int slot, const QString& caption, int left, int top, int width, int height)
{
    FillLabel* label = makekeylabel(this, GuideKey{slot, caption, left, top, width, height});
    label->setCursor(Qt::PointingHandCursor);
    onlabelclick(label, [this, slot] { lblkey_Click(slot); });
    lblkey.insert(slot, label);
}

void frmkeygaido::buildkeys()
{
    for (const GuideKey& key : KeyboardGuide::keytable())
        addkey(key.code, key.caption, key.left, key.top + keyboardShift, key.width, key.height);
    // The seam piece covers the borders where the two parts of the Enter key overlap.
    lblkey[26]->raise();
    // Esc takes slot 27 and F1 to F12 take slots 28 to 39.
    addkey(27, u"Esc"_s, 240, functionRowTop);
    for (int f = 1; f <= 12; ++f) {
        // F6 is group 1, position 1 in its group, so left = 1200 + 2160 + 480 = 3840.
        const int group = (f - 1) / 4;  // F1-F4, F5-F8, F9-F12 with a gap between groups
        addkey(27 + f, u"F%1"_s.arg(f), 1200 + 2160 * group + 480 * ((f - 1) % 4), functionRowTop);
    }
}

void frmkeygaido::buildlegend()
{
    makelabel(this, u"左手"_s, 240, legendRowTop[0] + 60);
    makelabel(this, u"右手"_s, 240, legendRowTop[1] + 60);
    // Column i holds the left-hand, right-hand and free swatch, columns 1800 twips apart: column 2
    // starts at 840 + 3600 = 4440, its caption at 4875.
    for (int i = 0; i < 5; ++i) {
        const int left = legendLeft + legendPitch * i;
        addkey(leftHand[i].slot, QString(), left, legendRowTop[0]);
        makelabel(this, QString::fromUtf16(leftHand[i].finger), left + 435, legendRowTop[0] + 60);
        addkey(rightHand[i].slot, QString(), left, legendRowTop[1]);
        makelabel(this, QString::fromUtf16(rightHand[i].finger), left + 435, legendRowTop[1] + 60);
        addkey(freeSwatches[i], QString(), left, legendRowTop[2]);
    }
    // The five caption boxes must exist before captionboxes() below reads the members.
    for (QLineEdit** box : {&txt1, &txt2, &txt3, &txt4, &txt5}) {
        *box = new QLineEdit(this);
        (*box)->setMaxLength(settingsTextLimit);
    }
    const auto boxes = captionboxes();
    // Box k sits beside free swatch k - 1, since captionboxes() leaves element 0 empty so the
    // boxes are numbered from 1 like gaidotext.
    for (int k = 1; k <= gaidoTextCount; ++k)
        placetwips(*boxes[k], legendLeft + legendPitch * (k - 1) + 435, legendRowTop[2] + 30, 1260, 315);
}

// Each lambda captures its row so the handlers know which boundary to move.
void frmkeygaido::buildboundarybuttons()
{
    for (int row = 1; row <= handRowCount; ++row) {
        // The left buttons have only the 225 twips left of the keyboard.
        cmdl[row] = makebutton(this, u"←"_s, 0, rowTop[row], 225, 375);
        fitbuttoncaption(*cmdl[row]);
        // The right arrows stand at 7440 twips, right of the keyboard.
        cmdr[row] = makebutton(this, u"→"_s, 7440, rowTop[row], 375, 375);
        connect(cmdl[row], &QPushButton::clicked, this, [this, row] { cmdl_Click(row); });
        connect(cmdr[row], &QPushButton::clicked, this, [this, row] { cmdr_Click(row); });
    }
}

std::array<QLineEdit*, gaidoTextCount + 1> frmkeygaido::captionboxes() const
{
    // Element 0 is nullptr so index k matches gaidotext[k]; every loop runs k from 1.
    return {nullptr, txt1, txt2, txt3, txt4, txt5};
}

void frmkeygaido::Form_Load()
{
    int problems = 0;
    // Replaces chart_ wholesale, discarding any unsaved clicks, then shows captions and message
    // and paints every key from it.
    chart_ = readkeyhairetu(&problems);
    showreadproblem(settingsPath::keyhairetu, problems);
    const auto boxes = captionboxes();
    for (int k = 1; k <= gaidoTextCount; ++k) boxes[k]->setText(chart_.gaidotext[k]);
    txtmessage->setText(chart_.gaidomessage);
    // A value other than 0 or 1 selects neither option and is saved as it was.
    opkeygaido1->setChecked(chart_.keyguide == 1);
    opkeygaido0->setChecked(chart_.keyguide == 0);
    paintkeys();
}

void frmkeygaido::paintkeys()
{
    for (auto it = lblkey.begin(); it != lblkey.end(); ++it) {
        // Each label, key or swatch, takes its colour from chart_.keycolor at its slot and is
        // marked filled.
        it.value()->setbackcolour(colourfromnumber(chart_.keycolor[it.key()]));
        it.value()->setfilled(true);
    }
    // The overlay is repainted too, since a reload may have moved the boundaries.
    boundaryview_->update();
}

QList<QLine> frmkeygaido::linekey() const
{
    QList<QLine> lines;
    for (int row = 1; row <= handRowCount; ++row) {
        // The cast truncates the stored x to whole twips; row 2 at x = 3000 gives the vertical
        // (3000, 3660) to (3000, 4140).
        const int x = static_cast<int>(chart_.linekeyx[row]);
        lines << QLine(x, segmentTop[row] - lineRaise, x, segmentBottom[row] - lineRaise);
    }
    // Connector r joins the bottoms of the verticals of rows r and r + 1, which are lines[r - 1]
    // and lines[r], at their shared y.
    for (int row = 1; row < handRowCount; ++row) {
        const int y = segmentBottom[row] - lineRaise;
        lines << QLine(lines[row - 1].x1(), y, lines[row].x1(), y);
    }
    return lines;
}

void frmkeygaido::opkeygaido1_Click() { chart_.keyguide = 1; }
void frmkeygaido::opkeygaido0_Click() { chart_.keyguide = 0; }

void frmkeygaido::lblkey_Click(int index)
{
    // choosecolour starts from the slot's current colour; nullopt leaves chart_ and the labels
    // unchanged.
    const std::optional<qint64> colour = appdialogs().choosecolour(this, chart_.keycolor[index]);
    if (!colour) return;
    setkeycolour(chart_, index, *colour);
    // All labels are repainted from chart_, not only the clicked one.
    paintkeys();
}

void frmkeygaido::cmdl_Click(int index)
{
    // Only the overlay is repainted here; the key labels are not.
    moveboundaryleft(chart_, index);
    boundaryview_->update();
}

void frmkeygaido::cmdr_Click(int index)
{
    moveboundaryright(chart_, index);
    boundaryview_->update();
}

void frmkeygaido::cmddesire_Click()
{
    // A copy, so a failed write leaves chart_ as it was; caption and message text are added here
    // because clicks never put them into chart_.
    KeyhairetuSettings chart = chart_;
    const auto boxes = captionboxes();
    for (int k = 1; k <= gaidoTextCount; ++k) chart.gaidotext[k] = boxes[k]->text();
    chart.gaidomessage = txtmessage->text();
    QString error;
    if (!writekeyhairetu(chart, &error)) return showwriteerror(error);
    closesaved();
}

}  // namespace n7v
