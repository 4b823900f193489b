/*
 * Builds the display-position window: a legend table, three font rows and six draggable line
 * labels, each with a hide check box. Form_Load places each line at lineAreaTop plus its stored
 * offset and shows each font face with its sample text. Dragging a line label, caught in
 * eventFilter, moves it within fixed limits and records its offset in lineoffsets; a font button
 * stores the chosen face through fontvalues_. OK fills a WindowsitiSettings from these through
 * member-pointer tables, writes it and closes only on success.
 */
#include "ui/settings/frmwindowsitisetting.h"

#include "core/common/settings.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "ui/common/controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace n7v {

namespace {

// A dragged line's top stays between 2450 twips and 7650 minus its height, 7650 being 8010 - 360.
constexpr double dragTopLimit = 2450;
constexpr double dragBottomLimit = 8010 - 360;
constexpr double lineLabelWidth = 5280;
constexpr double checkLeft = 5880;
constexpr double hiLeft = 6120;
// The check box and its caption sit 120 twips below the top of their line label.
constexpr double boxBelowLine = 120;

struct LineRow {
    const char16_t* caption;
    double height;
};
constexpr LineRow lineRows[] = {{u"①スクロール", 495}, {u"②スクロール", 495}, {u"③スクロール", 495}, {u"①固定", 735},
    {u"②固定", 735}, {u"③固定", 735}};

constexpr double fontRowTops[] = {360, 960, 1560};

// The file's fields of the six lines and the three font rows, in the windows' order.
using W = WindowsitiSettings;
// Element i of each table belongs to line i or font row i; Form_Load and cmdderire_Click walk them
// with the same indices, so their orders must match.
constexpr double W::*offsetFields[] = {&W::itienglishscroll, &W::itihiraganascroll, &W::itikanjiscroll,
    &W::itienglishkotei, &W::itihiraganakotei, &W::itikanjikotei};
constexpr qint64 W::*viewFields[] = {&W::viewenglishscroll, &W::viewhiraganascroll, &W::viewkanjiscroll,
    &W::viewenglishkotei, &W::viewhiraganakotei, &W::viewkanjikotei};
constexpr QString W::*fontFields[] = {&W::fontenglish, &W::fonthiragana, &W::fontkanji};
constexpr QString W::*sampleFields[] = {&W::sampleenglish, &W::samplehiragana, &W::samplekanji};

// The legend: what the three lines show in each kind of mode.
const char16_t* const legend[4][6] = {
    {u"", u"ローマ字入力", u"かな入力", u"英語", u"数字", u"自作"},
    {u"①", u"ローマ字", u"半角かな", u"半角小文字英語", u"半角数字", u"打鍵キー"},
    {u"②", u"平仮名", u"平仮名", u"全角小文字英語", u"全角数字", u"下の段"},
    {u"③", u"漢字", u"漢字", u"全角大文字英語", u"漢字", u"上の段"},
};
// Wide enough for each caption between the cell's lines, with a pixel to spare.
constexpr double legendColumnWidths[] = {420, 1080, 1080, 1380, 1020, 1020};
constexpr double legendRowHeight = 300;

}  // namespace

// Moves the top by how far the pointer went since the press, then clamps: top 3000, y 500, start
// 200 gives 3300; a proposed 2000 becomes 2450, and with height 495 a proposed 7500 becomes 7650 -
// 495 = 7155.
double draggedlinetop(double top, double y, double start, double height)
{
    const double proposed = top + y - start;
    if (proposed < dragTopLimit) return dragTopLimit;
    if (proposed + height > dragBottomLimit) return dragBottomLimit - height;
    return proposed;
}

frmwindowsitisetting::frmwindowsitisetting(WindowContext& context, QWidget* parent)
    : FramedWindow(context, frameof<frmwindowsitisetting>(), parent, nullptr, Qt::Window)
{
    // OK comes first in the tab order, so it holds the focus when the window opens.
    cmdderire = makebutton(this, QStringLiteral("決定(&O)"), 7920, 6600);
    cmdbreak = makebutton(this, QStringLiteral("キャンセル(&C)"), 7920, 7080);
    buildlegend();
    buildfontrows();
    buildlines();
    setcancelbutton(cmdbreak);
    connect(cmdbreak, &QPushButton::clicked, this, &FramedWindow::cancel);
    connect(cmdderire, &QPushButton::clicked, this, &frmwindowsitisetting::cmdderire_Click);
    // Needs the line labels, check boxes and font rows built above.
    Form_Load();
    setfirstfocus(cmdderire);
}

// Cells run row by row from (120, 120), each row 300 twips tall and each column as wide as
// legendColumnWidths: the fourth column starts at 120 + 420 + 1080 + 1080 = 2700.
void frmwindowsitisetting::buildlegend()
{
    double top = 120;
    for (const auto& row : legend) {
        double left = 120;
        for (int column = 0; column < 6; ++column) {
            QLabel* cell = makelabel(
                this, QString::fromUtf16(row[column]), left, top, legendColumnWidths[column], legendRowHeight);
            cell->setFrameStyle(QFrame::Box | QFrame::Plain);
            cell->setAlignment(Qt::AlignCenter);
            // Neighbouring cells share their one-pixel line.
            cell->resize(cell->width() + 1, cell->height() + 1);
            left += legendColumnWidths[column];
        }
        top += legendRowHeight;
    }
}

void frmwindowsitisetting::buildfontrows()
{
    // The note stands on its own line, in a smaller type between the heading and the
    // first font row: beside the heading it would run off the window.
    makelabel(this, QStringLiteral("フォント変更設定"), 6480, 0);
    QLabel* note = makelabel(this, QStringLiteral("(デフォルト　ＭＳ　ゴシック)"), 7080, 195);
    QFont small = note->font();
    // 0.85 of the label's own point size.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note->setFont(small);
    note->adjustSize();
    QLabel** labels[] = {&lblfontenglish, &lblfonthiragana, &lblfontkanji};
    QLineEdit** boxes[] = {&txtfontenglish, &txtfonthiragana, &txtfontkanji};
    QPushButton** buttons[] = {&cmdfontenglish, &cmdfonthiragana, &cmdfontkanji};
    // Points at the three font members, so showfont and cmdfont_Click write them by row.
    fontvalues_ = {&fontenglish, &fonthiragana, &fontkanji};
    const char16_t* const captions[] = {u"①", u"②", u"③"};
    for (int row = 0; row < 3; ++row) {
        const double top = fontRowTops[row];
        makelabel(this, QString::fromUtf16(captions[row]), 6480, top);
        // The framed label shows the face name; the text box below it holds sample text in that
        // face.
        auto* label = makelabel(this, QString(), 6840, top, 2040, 240);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Base);
        auto* box = new QLineEdit(this);
        box->setMaxLength(settingsTextLimit);
        placetwips(*box, 6840, top + 240, 2040, 315);
        // The caption takes the row number as its mnemonic, &1 to &3.
        auto* button = makebutton(this, QStringLiteral("変更(&%1)").arg(row + 1), 9000, top, 795, 375);
        connect(button, &QPushButton::clicked, this, [this, row] { cmdfont_Click(row); });
        *labels[row] = fontlabels_[row] = label;
        *boxes[row] = sampleboxes_[row] = box;
        *buttons[row] = button;
    }
}

void frmwindowsitisetting::buildlines()
{
    makelabel(this, QStringLiteral("表示位置設定"), 120, 2160);
    makelabel(this, QStringLiteral("非表示設定"), checkLeft - 120, 2160);
    makelabel(this, QStringLiteral("★注意★"), 6840, 3000);
    QLabel* note = makelabel(this,
        QStringLiteral("運指表を表示設定し、文字表示位置を太線外に配置すると、その文字表示は非表示になります。"), 6840,
        3240, 2880, 960);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLabel** labels[] = {&lblitienglishscroll, &lblitihiraganascroll, &lblitikanjiscroll, &lblitienglishkotei,
        &lblitihiraganakotei, &lblitikanjikotei};
    QCheckBox** boxes[] = {&chkenglishscrollunview, &chkhiraganascrollunview, &chkkanjiscrollunview,
        &chkenglishkoteiunview, &chkhiraganakoteiunview, &chkkanjikoteiunview};
    QLabel** his[] = {&lblitienglishscrollhi, &lblitihiraganascrollhi, &lblitikanjiscrollhi, &lblitienglishkoteihi,
        &lblitihiraganakoteihi, &lblitikanjikoteihi};
    // All six line labels share this 15.75-point font built from defaultLineFont.
    QFont lineFont(defaultLineFont);
    lineFont.setPointSizeF(15.75);
    for (int line = 0; line < 6; ++line) {
        // Created at top 0; placeline moves it when Form_Load runs.
        auto* label = makelabel(
            this, QString::fromUtf16(lineRows[line].caption), 120, 0, lineLabelWidth, lineRows[line].height);
        label->setFont(lineFont);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setCursor(Qt::SizeVerCursor);
        // The window catches the label's mouse events in eventFilter to drag it.
        label->installEventFilter(this);
        auto* box = new QCheckBox(this);
        placetwips(*box, checkLeft, 0, 240, 240);
        auto* hi = makelabel(this, QStringLiteral("非表示"), hiLeft, 0);
        *labels[line] = label;
        *boxes[line] = box;
        *his[line] = hi;
        linelabels_ << label;
        unviewboxes_ << box;
        hilabels_ << hi;
    }
    // Lines are drawn behind every other control.
    for (QFrame** line : {&lineupper, &linelower}) {
        *line = new QFrame(this);
        (*line)->setFrameStyle(QFrame::NoFrame);
        (*line)->setAutoFillBackground(true);
        QPalette black = (*line)->palette();
        black.setColor(QPalette::Window, Qt::black);
        (*line)->setPalette(black);
        (*line)->lower();
    }
    // The upper rule stands at lineAreaTop and the lower at 6000 twips, both 5520 twips wide and 5
    // pixels thick.
    lineupper->setGeometry(0, px(lineAreaTop), px(5520), 5);
    linelower->setGeometry(0, px(6000), px(5520), 5);
    // The background goes behind even the two rules lowered above.
    imghaikei->lower();
}

void frmwindowsitisetting::placeline(int line, double offset)
{
    // Recorded before moving, so the next drag and OK use it; an offset of 500 puts the label at
    // lineAreaTop + 500, its box and caption 120 twips lower.
    lineoffsets[line] = offset;
    const double top = lineAreaTop + offset;
    movetwips(*linelabels_[line], 120, top);
    movetwips(*unviewboxes_[line], checkLeft, top + boxBelowLine);
    movetwips(*hilabels_[line], hiLeft, top + boxBelowLine);
}

void frmwindowsitisetting::showfont(int row, const QString& face)
{
    *fontvalues_[row] = face;
    // Stores the face first, then shows its name fitted to the label and sets the sample box to
    // that face at 12 points.
    setfittedtext(*fontlabels_[row], face);
    QFont sample(face);
    sample.setPointSize(12);
    sampleboxes_[row]->setFont(sample);
}

void frmwindowsitisetting::Form_Load()
{
    int problems = 0;
    const WindowsitiSettings s = readwindowsiti(&problems);
    showreadproblem(settingsPath::windowsiti, problems);
    for (int line = 0; line < 6; ++line) {
        placeline(line, s.*offsetFields[line]);
        // Checked whenever the stored view value is not 1; OK saves a checked box as 0, so any
        // other stored value becomes 0 unless the box is unchecked.
        unviewboxes_[line]->setChecked(s.*viewFields[line] != 1);
    }
    for (int row = 0; row < 3; ++row) {
        showfont(row, s.*fontFields[row]);
        sampleboxes_[row]->setText(s.*sampleFields[row]);
    }
}

void frmwindowsitisetting::lblline_MouseDown(int line, double y)
{
    // Each line has its own drag flag, while dragstart_ is shared by all lines.
    dragging_[line] = true;
    dragstart_ = y;
}

void frmwindowsitisetting::lblline_MouseMove(int line, double y)
{
    if (!dragging_[line]) return;
    // y and the start are both in the label's own coordinates, and the label follows the pointer,
    // so y minus the start is the movement since the last event.
    const double top = draggedlinetop(lineAreaTop + lineoffsets[line], y, dragstart_, lineRows[line].height);
    placeline(line, top - lineAreaTop);
}

void frmwindowsitisetting::lblline_MouseUp(int line) { dragging_[line] = false; }

bool frmwindowsitisetting::eventFilter(QObject* watched, QEvent* event)
{
    // indexOf gives -1 for any object that is not one of the six line labels, including when the
    // cast yields null.
    const int line = linelabels_.indexOf(qobject_cast<QLabel*>(watched));
    if (line < 0) return FramedWindow::eventFilter(watched, event);
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);  // read in the mouse cases only
    switch (event->type()) {
    // Positions are rounded to whole pixels and turned into twips; returning true keeps the label
    // from handling the event itself.
    case QEvent::MouseButtonPress: lblline_MouseDown(line, twips(qRound(mouse->position().y()))); return true;
    case QEvent::MouseMove: lblline_MouseMove(line, twips(qRound(mouse->position().y()))); return true;
    case QEvent::MouseButtonRelease: lblline_MouseUp(line); return true;
    default: return FramedWindow::eventFilter(watched, event);
    }
}

void frmwindowsitisetting::cmdfont_Click(int row)
{
    // A face is stored and shown only when choosefont returns one.
    if (const auto face = appdialogs().choosefont(this, *fontvalues_[row])) showfont(row, *face);
}

void frmwindowsitisetting::cmdderire_Click()
{
    // Starts from a default-constructed WindowsitiSettings, not from the settings read in
    // Form_Load.
    WindowsitiSettings s;
    for (int line = 0; line < 6; ++line) {
        s.*offsetFields[line] = lineoffsets[line];
        // A checked hide box saves 0, an unchecked one 1.
        s.*viewFields[line] = unviewboxes_[line]->isChecked() ? 0 : 1;
    }
    for (int row = 0; row < 3; ++row) {
        s.*fontFields[row] = *fontvalues_[row];
        s.*sampleFields[row] = sampleboxes_[row]->text();
    }
    QString error;
    // A failed write shows the error and keeps the window open with its edits.
    if (!writewindowsiti(s, &error)) return showwriteerror(error);
    closesaved();
}

}  // namespace n7v
