/*
 * Checks the line layout window: draggedlinetop's clamping, where rows stand for the offsets read
 * from the file, dragging by mouse and through the handlers, the hide boxes, the font dialog and
 * the sample texts. Each window test writes settings, opens the window from the title, acts on it
 * and reads back what OK saved.
 */
#include "core/common/settings.h"
#include "platform/twips.h"
#include "settingsfixture.h"
#include "ui/settings/frmwindowsitisetting.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace n7v {
namespace {

struct DragCase {
    const char* name;
    // The line's top, the pointer's y, the y where the drag began and the line's height, in the
    // same units as the expected top.
    double top, y, start, height;
    double expected;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class LineDrag : public testing::TestWithParam<DragCase> { };

TEST_P(LineDrag, FollowsThePointerWithinTheLimits)
{
    const DragCase& c = GetParam();
    EXPECT_EQ(draggedlinetop(c.top, c.y, c.start, c.height), c.expected);
}

// The rows fit new top = top + y - start, kept between 2450 and 7650 - height. For example, 3000 +
// 300 - 100 = 3200 stands, while 2400 + 0 - 200 = 2200 rises to 2450. A row 735 high far down
// stops at 6915, because 6915 + 735 = 7650.
INSTANTIATE_TEST_SUITE_P(Rows, LineDrag,
    testing::Values(DragCase{"GrabbedPointFollows", 3000, 300, 100, 495, 3200},
        DragCase{"AboveTheThickLineStopsJustBelowIt", 2400, 0, 200, 495, 2450},
        DragCase{"ExactlyAtTheUpperLimit", 2500, 100, 150, 495, 2450},
        DragCase{"ScrollingLineFarDown", 5000, 9000, 0, 495, 7155},
        DragCase{"FixedRowFarDown", 5000, 9000, 0, 735, 6915},
        DragCase{"BottomExactlyAtTheLowerLimit", 7000, 155, 0, 495, 7155}),
    [](const testing::TestParamInfo<DragCase>& info) { return info.param.name; });

class LayoutWindow : public SettingsWindowTest {
protected:
    // Uses EXPECT rather than ASSERT because gtest's ASSERT needs a void function; callers check
    // the pointer again.
    QPointer<frmwindowsitisetting> open()
    {
        QPointer<frmwindowsitisetting> w = press<frmwindowsitisetting>(title->cmdwindowitisetting);
        EXPECT_TRUE(w);
        return w;
    }
    // lineoffsets are relative to 2400, so an offset of -300 puts the row at 2100. The label
    // stands at that top and the hide box 120 lower, both turned to pixels by px.
    static void expectrowat(frmwindowsitisetting& w, int line, double top)
    {
        EXPECT_EQ(w.lineoffsets[line] + 2400, top) << line;
        EXPECT_EQ(w.linelabels()[line]->y(), px(top)) << line;
        EXPECT_EQ(w.unviewboxes()[line]->y(), px(top + 120)) << line;
    }
};

// Saved offsets are top minus 2400: row 1 clamped to 2450 saves 50, and row 5 stopped at 6915
// saves 4515. Rows never dragged keep the values read, even -300 and 2160.1.
TEST_F(LayoutWindow, LabelsStandAtTheirOffsetsAsReadAndDraggedOnesAreKeptWithinTheThickLines)
{
    WindowsitiSettings s;
    s.itienglishscroll = -300;  // only a file can hold an offset above the thick line
    s.itikanjikotei = 2880;
    s.itihiraganakotei = 2160.1;  // kept exactly while not dragged
    ASSERT_TRUE(writewindowsiti(s));
    QPointer<frmwindowsitisetting> w = open();
    ASSERT_TRUE(w);
    expectrowat(*w, 0, 2100);
    expectrowat(*w, 5, 5280);

    // A real drag of ③固定 far down, by the mouse.
    QLabel* kotei = w->lblitikanjikotei;
    QTest::mousePress(kotei, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(kotei, QPoint(10, 400));
    QTest::mouseRelease(kotei, Qt::LeftButton, {}, QPoint(10, 400));
    expectrowat(*w, 5, 6915);
    // ②スクロール dragged above the thick line through the handlers.
    w->lblline_MouseDown(1, 100);
    // Moving 2100 above the grab point sends the row past the upper limit, so it stops at 2450.
    w->lblline_MouseMove(1, -2000);
    w->lblline_MouseUp(1);
    expectrowat(*w, 1, 2450);
    w->lblline_MouseMove(1, 3000);  // released: nothing moves
    expectrowat(*w, 1, 2450);

    w->cmdderire->click();
    const WindowsitiSettings saved = readwindowsiti();
    EXPECT_EQ(saved.itienglishscroll, -300);
    EXPECT_EQ(saved.itihiraganascroll, 50);
    EXPECT_EQ(saved.itikanjikotei, 4515);
    EXPECT_EQ(saved.itihiraganakotei, 2160.1);
}

// A file value of 1 shows the row with its box clear, while 0 and 2 both tick it. OK writes ticked
// boxes as 0, so the 2 read for the kanji scroll row is saved as 0, and the hiragana fixed row,
// ticked by the click, becomes 0.
TEST_F(LayoutWindow, TickedBoxesAreHiddenLinesAndOnlyAOneReadsAsShown)
{
    WindowsitiSettings s;
    s.viewenglishscroll = 1;
    s.viewhiraganascroll = 0;
    s.viewkanjiscroll = 2;
    ASSERT_TRUE(writewindowsiti(s));
    QPointer<frmwindowsitisetting> w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->chkenglishscrollunview->isChecked());
    EXPECT_TRUE(w->chkhiraganascrollunview->isChecked());
    EXPECT_TRUE(w->chkkanjiscrollunview->isChecked());
    w->chkhiraganakoteiunview->click();
    w->cmdderire->click();
    const WindowsitiSettings saved = readwindowsiti();
    EXPECT_EQ((std::array<qint64, 6>{saved.viewenglishscroll, saved.viewhiraganascroll, saved.viewkanjiscroll,
                  saved.viewenglishkotei, saved.viewhiraganakotei, saved.viewkanjikotei}),
        (std::array<qint64, 6>{1, 0, 0, 1, 0, 1}));
}

TEST_F(LayoutWindow, AFontChosenInTheDialogIsShownAndSavedByFaceAlone)
{
    // Queued answers for two font dialogs: the first returns IPAMincho, the second nullopt, which
    // acts as a cancel. The log shows each dialog opened at defaultLineFont.
    dialogs.fonts << QStringLiteral("IPAMincho") << std::nullopt;
    QPointer<frmwindowsitisetting> w = open();
    ASSERT_TRUE(w);
    w->cmdfonthiragana->click();
    EXPECT_EQ(w->lblfonthiragana->text(), "IPAMincho");
    EXPECT_EQ(w->txtfonthiragana->font().family(), "IPAMincho");
    w->cmdfontkanji->click();  // cancelled
    EXPECT_EQ(w->lblfontkanji->text(), defaultLineFont);
    EXPECT_EQ(dialogs.log, (QStringList{"font " + defaultLineFont, "font " + defaultLineFont}));
    w->cmdderire->click();
    const WindowsitiSettings saved = readwindowsiti();
    EXPECT_EQ(saved.fonthiragana, "IPAMincho");
    EXPECT_EQ(saved.fontkanji, defaultLineFont);
}

TEST_F(LayoutWindow, AFontChoiceCancelledWithTheWindowLeavesTheFile)
{
    const QByteArray before = readbytes(settingsPath::windowsiti);
    // The picked font stays in the window only; the cancel button must leave the file's bytes as
    // they were.
    dialogs.fonts << QStringLiteral("IPAMincho");
    QPointer<frmwindowsitisetting> w = open();
    ASSERT_TRUE(w);
    w->cmdfontenglish->click();
    w->cmdbreak->click();
    EXPECT_EQ(readbytes(settingsPath::windowsiti), before);
}

// Sample texts with a comma, quotes and an empty string must survive a read and an OK byte for
// byte.
TEST_F(LayoutWindow, SampleTextsWithCommasAndQuotesComeBackWhole)
{
    WindowsitiSettings s;
    s.sampleenglish = "a,b";
    s.samplehiragana = "\"かな\"";
    s.samplekanji = "";
    ASSERT_TRUE(writewindowsiti(s));
    const QByteArray before = readbytes(settingsPath::windowsiti);
    QPointer<frmwindowsitisetting> w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtfontenglish->text(), "a,b");
    EXPECT_EQ(w->txtfonthiragana->text(), "\"かな\"");
    EXPECT_EQ(w->txtfontkanji->text(), "");
    w->cmdderire->click();
    EXPECT_EQ(readbytes(settingsPath::windowsiti), before);
}

}  // namespace
}  // namespace n7v
