/*
 * Tests the four small windows the title opens: input method, start countdown, small-window mode
 * and about. Each test presses a title button and then finds the new window among the visible
 * top-level widgets. The checks cover a title that is disabled only while a small window is open,
 * closes by Cancel, close box or Esc that delete the window and leave every setting file
 * byte-for-byte unchanged, and OK buttons that write exact bytes and relabel the title, the frame
 * and later windows. The SmallWindows fixture opens and shows the title before each test.
 */
#include "titlefixture.h"
#include "ui/common/programicons.h"
#include "ui/title/frmabout.h"
#include "ui/title/frmmini.h"
#include "ui/title/frmnyuuryokusetting.h"
#include "ui/title/frmtimesetting.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace n7v {
namespace {

// Returns the first visible top-level widget of the given type, or null; hidden windows of that
// type are skipped, so a window that was closed earlier is never returned.
template <typename Window> Window* openwindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(w); found && found->isVisible()) return found;
    return nullptr;
}

// Presses the title's button and returns the small window it opened.
template <typename Window> QPointer<Window> pressandfind(QPushButton* button)
{
    button->click();
    // The window is looked up right after the click, so the test relies on the button opening it
    // before click returns.
    return openwindow<Window>();
}

// Cancel and Esc press the window's cancel button; the about box has none, so it
// closes by its close box whatever the way.
void closeby(QWidget& window, const std::string& how)
{
    // The cancel button is found by its exact caption; a window without that caption, such as the
    // about box, falls through to close().
    QPushButton* cancel = nullptr;
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("キャンセル(&C)")) cancel = b;
    if (cancel && how == "Cancel") {
        cancel->click();
    } else if (cancel && how == "Escape") {
        // The window is activated first because Esc only presses the cancel button once the window
        // holds the keyboard.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
    } else {
        window.close();
    }
}

class SmallWindows : public TitleWindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the fixture is ready before the title is opened and shown.
        TitleWindowTest::SetUp();
        opentitle();
        frame->show();
    }
};

// Each small window holds its buttons whole and disables the title exactly while it
// is open, however it closes.
class SmallWindowClosing : public SmallWindows, public testing::WithParamInterface<const char*> { };

TEST_P(SmallWindowClosing, TitleIsDisabledExactlyWhileOpenAndNoFileChangesWithoutOk)
{
    // The three setting files are read before any window opens, so the end of the test can prove
    // that no closing path wrote to them.
    const QByteArray romakana = readbytes("data/setting/romakana.ini");
    const QByteArray timesetting = readbytes("data/setting/timesetting.ini");
    const QByteArray mini = readbytes("data/setting/mini.ini");
    const std::string how = GetParam();

    // Each entry pairs a title button with a lookup for the window type that button opens, so one
    // loop checks all four windows.
    QList<QPair<QPushButton*, std::function<QWidget*()>>> windows = {
        {title->cmdnyuuryokusetting, [] { return openwindow<frmnyuuryokusetting>(); }},
        {title->cmdtimesetting, [] { return openwindow<frmtimesetting>(); }},
        {title->cmdmini, [] { return openwindow<frmmini>(); }},
        {title->cmdabout, [] { return openwindow<frmabout>(); }},
    };
    for (auto& [button, find] : windows) {
        button->click();
        QPointer<QWidget> window = find();
        ASSERT_NE(window, nullptr) << button->objectName().toStdString();
        // Every push button must lie wholly inside the window's rectangle, so none is clipped by
        // the window's size.
        for (const QPushButton* control : window->findChildren<QPushButton*>())
            EXPECT_TRUE(window->rect().contains(control->geometry())) << control->text().toStdString();
        EXPECT_FALSE(title->isEnabled());
        EXPECT_TRUE(window->isEnabled());
        // The small window must not be a child of the title, so disabling the title does not
        // disable the window as well.
        EXPECT_NE(window->parentWidget(), title);
        closeby(*window, how);
        // Runs pending deferred deletions now, so the QPointer is already null if closing
        // scheduled the window for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "a closed window is unloaded";
        EXPECT_TRUE(title->isEnabled());
    }
    EXPECT_EQ(readbytes("data/setting/romakana.ini"), romakana);
    EXPECT_EQ(readbytes("data/setting/timesetting.ini"), timesetting);
    EXPECT_EQ(readbytes("data/setting/mini.ini"), mini);
}

INSTANTIATE_TEST_SUITE_P(Ways, SmallWindowClosing, testing::Values("Cancel", "CloseBox", "Escape"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The title names the input method alike right after OK and after a restart.
TEST_F(SmallWindows, InputMethodOkWritesTheChoiceAndRelabelsTheTitleAsAStartDoes)
{
    // The window opens with roma checked; after kana and OK the file holds the quoted value with a
    // CRLF ending, and reopening the title gives the same label.
    QPointer<frmnyuuryokusetting> w = pressandfind<frmnyuuryokusetting>(title->cmdnyuuryokusetting);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("N7V v1.0β15.2　入力方式の設定"));
    EXPECT_TRUE(w->oproma->isChecked());
    w->opkana->click();
    w->cmddesire->click();
    EXPECT_EQ(readbytes("data/setting/romakana.ini"), QByteArray("\"kana\"\r\n"));
    EXPECT_EQ(title->lblnyuuryoku->text(), QStringLiteral("カナ入力"));
    EXPECT_TRUE(title->isEnabled());
    opentitle();
    EXPECT_EQ(title->lblnyuuryoku->text(), QStringLiteral("カナ入力"));
}

// An unrecognised "ROMA" is shown with roma checked; OK writes the value back unchanged except for
// a CRLF ending, and the title's label stays the same.
TEST_F(SmallWindows, InputMethodOkKeepsAnUnknownValueAndTheLabel)
{
    writebytes("data/setting/romakana.ini", "\"ROMA\"\n");
    const QString label = title->lblnyuuryoku->text();
    QPointer<frmnyuuryokusetting> w = pressandfind<frmnyuuryokusetting>(title->cmdnyuuryokusetting);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->oproma->isChecked());
    w->cmddesire->click();
    EXPECT_EQ(readbytes("data/setting/romakana.ini"), QByteArray("\"ROMA\"\r\n"));
    EXPECT_EQ(title->lblnyuuryoku->text(), label);
}

// Cancel after choosing roma leaves the kana file and the カナ入力 label as they were.
TEST_F(SmallWindows, InputMethodCancelKeepsFileAndLabel)
{
    writebytes("data/setting/romakana.ini", "\"kana\"\r\n");
    QPointer<frmnyuuryokusetting> w = pressandfind<frmnyuuryokusetting>(title->cmdnyuuryokusetting);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->opkana->isChecked());
    w->oproma->click();
    w->cmdreturn->click();
    EXPECT_EQ(readbytes("data/setting/romakana.ini"), QByteArray("\"kana\"\r\n"));
    EXPECT_EQ(title->lblnyuuryoku->text(), QStringLiteral("ローマ字入力"));
}

// typed is the text entered in the countdown field, and saved is the exact content of
// timesetting.ini expected after OK.
struct CountdownCase {
    const char* name;
    const char16_t* typed;
    QByteArray saved;
};

class CountdownOk : public SmallWindows, public testing::WithParamInterface<CountdownCase> { };

TEST_P(CountdownOk, SavesTheClampedWholeSeconds)
{
    QPointer<frmtimesetting> w = pressandfind<frmtimesetting>(title->cmdtimesetting);
    ASSERT_TRUE(w);
    w->txtstarttimekankaku->setText(QString::fromUtf16(GetParam().typed));
    w->cmddesire->click();
    EXPECT_EQ(readbytes("data/setting/timesetting.ini"), GetParam().saved);
    EXPECT_TRUE(title->isEnabled());
}

// The saved count is whole seconds kept between 1 and 9: 3.9 becomes 3, 12 and 1e300 become 9, 0,
// -0.5, text and blank become 1, and 5秒 keeps its leading 5.
INSTANTIATE_TEST_SUITE_P(Texts, CountdownOk,
    testing::Values(CountdownCase{"Fraction", u"3.9", "3\r\n"}, CountdownCase{"TooLarge", u"12", "9\r\n"},
        CountdownCase{"Zero", u"0", "1\r\n"}, CountdownCase{"NegativeFraction", u"-0.5", "1\r\n"},
        CountdownCase{"NotANumber", u"abc", "1\r\n"}, CountdownCase{"NumberThenText", u"5秒", "5\r\n"},
        CountdownCase{"Huge", u"1e300", "9\r\n"}, CountdownCase{"Blank", u"", "1\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallWindows, CountdownShowsTheSavedValueAsStrAndOkKeepsIt)
{
    writebytes("data/setting/timesetting.ini", "7\r\n");
    QPointer<frmtimesetting> w = pressandfind<frmtimesetting>(title->cmdtimesetting);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("N7V v1.0β15.2　開始カウント設定"));
    // The saved 7 is shown with a leading space, as " 7", and OK writes it back as the original 7
    // with CRLF.
    EXPECT_EQ(w->txtstarttimekankaku->text(), QStringLiteral(" 7"));
    w->cmddesire->click();
    EXPECT_EQ(readbytes("data/setting/timesetting.ini"), QByteArray("7\r\n"));
}

TEST_F(SmallWindows, SmallWindowModeChangesIconAndCaptionOfTitleFrameAndNextWindows)
{
    QPointer<frmmini> w = pressandfind<frmmini>(title->cmdmini);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->chkminiari->isChecked());
    w->chkminiari->click();
    w->txtminicaption->setText(QStringLiteral("abc"));
    w->cmddecide->click();
    // mini.ini holds the on/off flag padded with spaces, then the caption; with the flag on, the
    // title and the frame take the caption "abc" and an icon other than icon8k.
    EXPECT_EQ(readbytes("data/setting/mini.ini"), QByteArray(" 1 \r\nabc\r\n"));
    EXPECT_EQ(title->windowTitle(), QStringLiteral("abc"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("abc"));
    EXPECT_NE(title->windowIcon().cacheKey(), title->icon8k.cacheKey());
    EXPECT_EQ(frame->windowIcon().cacheKey(), title->windowIcon().cacheKey());
    const qint64 miniIconKey = title->windowIcon().cacheKey();

    QPointer<frmnyuuryokusetting> next = pressandfind<frmnyuuryokusetting>(title->cmdnyuuryokusetting);
    ASSERT_TRUE(next);
    // Windows opened afterwards start their caption with the saved caption and use the same icon;
    // the about box shows that icon at 48×48.
    EXPECT_EQ(next->windowTitle(), QStringLiteral("abc　入力方式の設定"));
    EXPECT_EQ(next->windowIcon().cacheKey(), miniIconKey);
    next->close();

    QPointer<frmabout> about = pressandfind<frmabout>(title->cmdabout);
    ASSERT_TRUE(about);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about->imgicon->pixmap().toImage(), title->windowIcon().pixmap(48, 48).toImage());
    about->close();

    w = pressandfind<frmmini>(title->cmdmini);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->chkminiari->isChecked());
    EXPECT_EQ(w->txtminicaption->text(), QStringLiteral("abc"));
    w->chkminiari->click();
    w->cmddecide->click();
    // Turning the mode off writes " 0 " and restores icon8k, but the title keeps the caption
    // "abc".
    EXPECT_EQ(readbytes("data/setting/mini.ini"), QByteArray(" 0 \r\nabc\r\n"));
    EXPECT_EQ(title->windowIcon().cacheKey(), title->icon8k.cacheKey());
    EXPECT_EQ(title->windowTitle(), QStringLiteral("abc"));
}

// A caption containing a comma is written whole, but the field shows only the text before the
// comma when the window opens again.
TEST_F(SmallWindows, CaptionWithACommaIsSavedWholeAndReadBackCut)
{
    QPointer<frmmini> w = pressandfind<frmmini>(title->cmdmini);
    ASSERT_TRUE(w);
    w->txtminicaption->setText(QStringLiteral("a,b"));
    w->cmddecide->click();
    EXPECT_EQ(readbytes("data/setting/mini.ini"), QByteArray(" 0 \r\na,b\r\n"));
    w = pressandfind<frmmini>(title->cmdmini);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtminicaption->text(), QStringLiteral("a"));
}

}  // namespace
}  // namespace n7v

namespace n7v {
namespace {

TEST_F(SmallWindows, OkThatCannotSaveSaysSoAndKeepsTheWindowOpen)
{
    QFile::remove("data/setting/timesetting.ini");
    // A folder in the file's place makes the rewrite fail, and the field shows " 3" when no file
    // can be read.
    QDir().mkpath("data/setting/timesetting.ini");  // a folder in the file's place: the rewrite fails
    QPointer<frmtimesetting> w = pressandfind<frmtimesetting>(title->cmdtimesetting);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtstarttimekankaku->text(), QStringLiteral(" 3"));
    w->cmddesire->click();
    // After a failed OK the window stays open with lblwriteerror shown and the title still
    // disabled, until Cancel closes it.
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->lblwriteerror->isVisible());
    EXPECT_FALSE(title->isEnabled());
    w->cmdreturn->click();
    EXPECT_TRUE(title->isEnabled());
}

}  // namespace
}  // namespace n7v
