// Where every control of the game window stands, in twips.
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/game/frmbase.h"
#include "ui/game/playsurface.h"

namespace n7v {
namespace {

// Top, in twips, of row 0 of the figures column and the base added to every question line's
// offsets in the normal window; placequestionlines uses 0 instead for the small window.
constexpr int linesTop = 1080;

// Creates a label through makelabel with geometry in twips, then gives it the proportional gothic
// font at `pointSize`, bold on request, left-aligned and centred vertically; the default height of
// 285 twips is the row height most labels here use.
QLabel* makegamelabel(QWidget* parent, const QString& text, int left, int top, int width, int height = 285,
    double pointSize = 11.25, bool bold = false)
{
    QLabel* label = makelabel(parent, text, left, top, width, height);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton* makegamebutton(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    QPushButton* button = makebutton(parent, caption, left, top, width, height);
    button->setFocusPolicy(Qt::NoFocus);  // keys belong to the game, never to a button
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Builds every control of the game window; the window font set first is the fixed-width gothic at
// the question point size, which children without a font of their own inherit.
void frmbase::buildcontrols()
{
    QFont designFont(QStringLiteral("ＭＳ ゴシック"));
    designFont.setPointSizeF(questionPointSize);
    setFont(designFont);

    imghaikei = new QLabel(this);
    imghaikei->hide();
    lines_ = std::make_unique<QuestionLines>(this);
    guide_ = std::make_unique<KeyboardGuide>(this);
    // The surface is given references to *lines_ and *guide_, so both are created before it; it is
    // as wide as the small window and as high as the full one.
    surface_ = new PlaySurface(this, *lines_, *guide_);
    surface_->setGeometry(0, 0, px(smallWidthTwips), px(heightTwips));
    // Without a canvas, drawscrolling still records its text but asks no widget to repaint.
    lines_->setcanvas(surface_);
    // Picture at the bottom, the drawing layer over it, every label above both.
    surface_->lower();
    // Lowered after the surface so the picture ends up beneath it; in the other order the surface
    // would sink below the picture and be hidden by it.
    imghaikei->lower();

    cmdstart = makegamebutton(this, QStringLiteral("スタート"), 0, 8000, 1215, 375);
    cmdbreak = makegamebutton(this, QStringLiteral("中止(Esc)"), 1320, 8000, 1215, 375);
    cmdbreak->setEnabled(false);
    cmdreturn = makegamebutton(this, QStringLiteral("終了(&E)"), 8520, 7140, 1215, 435);
    Label1 = makegamelabel(this, QStringLiteral("スタート(Enter)　やり直し(Esc)"), 240, 7200, 4800, 315, 11.25);

    // Right- and top-aligned 72-point text inside 1815 x 1560 twips at x 8040, so wide figures
    // grow leftward from the window's right side; the label starts hidden.
    lbltimestart = makegamelabel(this, QString(), 8040, 0, 1815, 1560, 72, true);
    lbltimestart->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbltimestart->hide();

    buildfigures();
    buildtotals();

    // Why a mode cannot be played or its records cannot be saved: in the band between
    // the totals and the question lines, its type shrinking where the text needs more.
    lblmessage = makegamelabel(this, QString(), 2880, 780, 6960, 300, 9);
    // With word wrap a long reason takes a second line; the label's top at 780 plus its 300 twips
    // ends exactly at linesTop (1080), so it stays clear of the first figure row.
    lblmessage->setWordWrap(true);
    lblmessage->setStyleSheet(QStringLiteral("color: #ffff80;"));
    txtfusei = new QPlainTextEdit(this);
    txtfusei->setGeometry(pxrect(0, 8000, 9855, 7695));
    txtfusei->setReadOnly(true);
    txtfusei->setFocusPolicy(Qt::NoFocus);

    timestart.setInterval(1000);
}

// The live figures of the game, in a column left of the question lines.
void frmbase::buildfigures()
{
    constexpr int captionLeft = 120;
    constexpr int valueLeft = 1380;
    constexpr int step = 300;
    // Row i sits 300 twips below row i-1, starting at linesTop: row(0) is 1080, row(9) is 3780 and
    // row(10) is 4080.
    auto row = [](int i) { return linesTop + step * i; };
    Label6 = makegamelabel(this, QStringLiteral("クリア文字数"), captionLeft, row(0), 1260, 285, 9);
    lblclearmojisuu = makegamelabel(this, QString(), valueLeft, row(0), 1380);
    Label20 = makegamelabel(this, QStringLiteral("文字数"), captionLeft, row(1), 1260, 285, 9);
    lblhiraganahit = makegamelabel(this, QStringLiteral("0"), valueLeft, row(1), 600);
    Label = makegamelabel(this, QStringLiteral("打鍵数"), captionLeft, row(2), 1260, 285, 9);
    lblhits = makegamelabel(this, QStringLiteral("0"), valueLeft, row(2), 1380);
    Label19 = makegamelabel(this, QStringLiteral("ミス数"), captionLeft, row(3), 1260, 285, 9);
    lblmiss = makegamelabel(this, QStringLiteral("0"), valueLeft, row(3), 600);
    Label2 = makegamelabel(this, QStringLiteral("正誤率"), captionLeft, row(4), 1260, 285, 9);
    lblseigoritu = makegamelabel(this, QStringLiteral("-"), valueLeft, row(4), 1380);
    lbltimecaption = makegamelabel(this, QStringLiteral("時間(秒)"), captionLeft, row(5), 1260, 285, 9);
    lbltime = makegamelabel(this, QStringLiteral("60"), valueLeft, row(5), 1380);
    Label24 = makegamelabel(this, QStringLiteral("平仮名、数字英語"), captionLeft, row(6), 2640, 285, 9);
    // Row 7 reads as "value ( value )": lblsokudohiragana at 120, "(" at 780, lblsokudo at 960 and
    // ")" at 1620 twips.
    lblsokudohiragana = makegamelabel(this, QStringLiteral("0"), captionLeft, row(7), 660);
    Label25 = makegamelabel(this, QStringLiteral("("), 780, row(7), 180);
    lblsokudo = makegamelabel(this, QStringLiteral("0"), 960, row(7), 660);
    Label26 = makegamelabel(this, QStringLiteral(")"), 1620, row(7), 180);
    lblhitkanbyoucaption = makegamelabel(this, QStringLiteral("秒/打鍵"), captionLeft, row(8), 1260, 285, 9);
    lblhitkanbyou = makegamelabel(this, QStringLiteral("0"), valueLeft, row(8), 1380);
    lblnexttypecaption = makegamelabel(this, QStringLiteral("次のキー"), captionLeft, row(9), 1260, 285, 9);
    lblnexttype = makegamelabel(this, QString(), valueLeft, row(9), 840, 285, 11.25, true);
    lblnexttype->setObjectName(QStringLiteral("lblnexttype"));  // what a driver of the built program types next
    lblnexttype2 = makegamelabel(this, QString(), 2220, row(9), 360, 285, 11.25, true);
    lblnexttypen = makegamelabel(this, QString(), 2580, row(9), 300, 285, 11.25, true);
    lblhitmiss = makegamelabel(this, QString(), captionLeft, row(10), 1800, 375, 15.75, true);
}

// The totals of the mode, in a row above the question lines.
void frmbase::buildtotals()
{
    // Two rows, at 120 and 480 twips, both above lblmessage (780) and the question lines (1080).
    constexpr int top = 120;
    constexpr int lower = 480;
    Label15 = makegamelabel(this, QStringLiteral("打ち切り回数"), 120, top, 1140, 285, 9);
    lblkeikenkaisuu = makegamelabel(this, QString(), 1260, top, 1020);
    Label3 = makegamelabel(this, QStringLiteral("Esc回数"), 2400, top, 780, 285, 9);
    lblesckaisuu = makegamelabel(this, QString(), 3180, top, 1020);
    Label14 = makegamelabel(this, QStringLiteral("累積時間"), 4320, top, 900, 285, 9);
    lblkeikensec = makegamelabel(this, QString(), 5220, top, 1500);
    Label16 = makegamelabel(this, QStringLiteral("累積ロス時間"), 120, lower, 1140, 285, 9);
    lblkeikenros = makegamelabel(this, QString(), 1260, lower, 1500);
    Label9 = makegamelabel(this, QStringLiteral("総合打鍵数"), 2880, lower, 1020, 285, 9);
    lblkeikenhit = makegamelabel(this, QString(), 3900, lower, 1800);
}

// For each question line i, the band and marker go to base + scrollOffsets[i] and the two cell
// rows to base + fixedOffsets[i]; a scroll offset of 300 gives 1380 twips in the normal window and
// 300 in the small one.
void frmbase::placequestionlines(
    const std::array<int, 3>& scrollOffsets, const std::array<int, 3>& fixedOffsets, bool smallWindow)
{
    const int base = smallWindow ? 0 : linesTop;
    for (QuestionLine line : allQuestionLines) {
        const auto i = static_cast<size_t>(line);
        lines_->setband(line, scrollingband(line, base + scrollOffsets[i]));
        lines_->place(line, base + scrollOffsets[i], base + fixedOffsets[i]);
        // Only the row-1 arrow is blanked; the row-0 arrow keeps whatever text it has.
        lines_->arrow(line, 1)->setText(QString());
    }
}

void frmbase::applysmallwindow(const QString& caption)
{
    // Four figures move into one line at the window's top, at x 0, 600, 1330 and 2000 twips.
    lblmiss->move(pxpoint(0, 0));
    lblhiraganahit->move(pxpoint(600, 0));
    lblsokudo->move(pxpoint(1330, 0));
    lblsokudohiragana->move(pxpoint(2000, 0));
    // The 22 captions and values listed keep their x and move down to 2000 twips, converted by px.
    for (QLabel* label : {Label15, lblkeikenkaisuu, Label3, lblesckaisuu, Label16, lblkeikenros, Label9, lblkeikenhit,
             Label14, Label20, Label24, Label25, Label26, Label2, Label19, Label, lblseigoritu, lbltime, lblhits,
             lblclearmojisuu, Label6, lblkeikensec})
        label->move(label->x(), px(2000));
    setFixedSize(pxsize(smallWidthTwips, smallHeightTwips));
    setWindowTitle(caption);
}

void frmbase::setbackcolour(const QColor& colour)
{
    // The Window role plus autoFillBackground makes the window paint the colour itself; the
    // surface needs the colour too because it fills erased bands with it.
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
    surface_->setbackcolour(colour);
    // The seam piece of the keyboard guide takes the same colour; key() may return null, and then
    // the seam is skipped.
    if (FillLabel* seam = guide_->key(26)) seam->setbackcolour(colour);
}

}  // namespace n7v
