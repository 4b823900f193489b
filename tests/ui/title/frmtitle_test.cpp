/*
 * Tests of the title window opened through the TitleWindowTest fixture: which of its fifteen mode
 * buttons are enabled with and without password entries, its caption, icon, counters and ticker at
 * start, the title picture read under the intro, the events that end the intro, the label that
 * names the saved input method, and a frame that keeps its size. Each test opens the title with
 * opentitle or openintro. It runs the timer slots by calling them directly instead of waiting, and
 * it checks widgets through the window's public members. Parameterised suites repeat one check
 * over password entries, input-method files, intro-ending events and the timing of the picture
 * read.
 */
#include "ui/title/frmtitle.h"

#include "core/common/passwords.h"
#include "platform/movieplayer.h"
#include "platform/twips.h"
#include "titlefixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace n7v {
namespace {

// Collects the object names of the enabled mode buttons into a set, so a test compares the whole
// set at once and button order plays no part.
QSet<QString> enabledmodebuttons(const frmtitle& t)
{
    QSet<QString> names;
    for (QPushButton* b : t.modebuttons())
        if (b->isEnabled()) names.insert(b->objectName());
    return names;
}

using TitleWindow = TitleWindowTest;

// With no password file written, only the four base modes are enabled; the other eleven of the
// fifteen buttons stay shown but disabled, and the custom-word settings button is shown too.
TEST_F(TitleWindow, WithoutPasswordsOnlyFourModesAreEnabledAndAllFifteenShown)
{
    frmtitle& t = opentitle();
    EXPECT_EQ(t.modebuttons().size(), 15);
    for (QPushButton* b : t.modebuttons()) EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(enabledmodebuttons(t), (QSet<QString>{"cmdtango", "cmdenglish", "cmdrightalphabet", "cmdleftalphabet"}));
    EXPECT_FALSE(t.cmdjisakusetting->isHidden());
}

// The start-time label is compared with one fixed text, so the test depends on the time the
// fixture makes the title see.
TEST_F(TitleWindow, StartsWithCaptionIconTimeAndRunningTicker)
{
    frmtitle& t = opentitle();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("N7V v1.0β15.2"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("N7V v1.0β15.2"));
    EXPECT_EQ(frame->windowIcon().cacheKey(), t.icon8k.cacheKey());
    EXPECT_EQ(t.lbl8k->text(), QStringLiteral("1"));
    EXPECT_EQ(t.lbl2ch->text(), QStringLiteral("0"));
    EXPECT_EQ(t.lbltimestart->text(), QStringLiteral("2026/01/01 12:00:00"));
    EXPECT_EQ(t.imghaikei->size(), pxsize(9975, 7695));
    EXPECT_TRUE(t.timermessage.isActive());
    EXPECT_EQ(t.timermessage.interval(), 300);
    // Calling the slot runs one ticker step at once instead of waiting the 300 ms interval; after
    // one step the message field holds 50 characters.
    t.timermessage_Timer();
    EXPECT_EQ(t.txtmessage->text().size(), 50);
}

// With title.gif removed before the title opens, ending the intro leaves the background with a
// null pixmap and nothing else.
TEST_F(TitleWindow, MissingTitlePictureLeavesTheWindowWithoutOne)
{
    QFile::remove("data/data/title.gif");
    frmtitle& t = opentitle();
    t.timerflash_Timer();
    EXPECT_TRUE(t.imghaikei->pixmap().isNull());
}

// The title picture lies under the intro, which covers it whole, and is in place when
// the intro ends: whether the intro ends before the picture's read has begun on its
// thread, or after.
class TitlePicture : public TitleWindowTest, public testing::WithParamInterface<bool> { };

// What `widget` shows of `area`, as the screen would show it.
QImage shown(QWidget& widget, const QRect& area)
{
    // Both grabs are converted to one format so that the comparison in the test looks at pixels
    // only.
    return widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// With the parameter true the test waits a second after showing, so the picture's read has
// started; with false the intro ends at once.
TEST_P(TitlePicture, IsInPlaceWhenTheIntroEnds)
{
    frmtitle& t = opentitle();
    frame->show();
    const QRect picture = t.imghaikei->geometry() & t.rect();
    // The picture area must be larger than 600×500 pixels, so the pixel comparison covers a real
    // area and not an empty or clipped rectangle.
    ASSERT_GT(picture.width() * picture.height(), 600 * 500);
    // Translating by minus the movie's position maps title coordinates into the movie's own, so
    // equal pixels mean the intro covers the picture completely.
    EXPECT_EQ(shown(t, picture), shown(*t.ShockwaveFlash1, picture.translated(-t.ShockwaveFlash1->pos())));
    if (GetParam()) QTest::qWait(1000);  // the read has begun behind the intro
    t.timerflash_Timer();
    // Once the intro ends, the shown pixmap must equal the file read directly, whichever parameter
    // ran.
    EXPECT_EQ(t.imghaikei->pixmap().toImage(), QImage("data/data/title.gif"));
}

INSTANTIATE_TEST_SUITE_P(ReadBehindTheIntro, TitlePicture, testing::Bool(),
    [](const auto& info) { return std::string(info.param ? "Begun" : "NotBegun"); });

// The title goes on screen with its intro alone and loads the rest under it: the
// player sees the same pixels before the load as after it, and every control of
// the layout shows once the intro ends, whether it ends before the load or after.
// Each control the layout shows is on top where it lies once the intro has ended.
void expectlayoutshown(frmtitle& t)
{
    // Every direct child must be visible except lbl8k and lbl2ch, which must be hidden;
    // isVisibleTo judges relative to the title, not the screen.
    for (QWidget* control : t.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool holdsavalue = control == t.lbl8k || control == t.lbl2ch;
        EXPECT_NE(control->isVisibleTo(&t), holdsavalue) << control->objectName().toStdString();
    }
    for (QWidget* control : QList<QWidget*>{t.modebutton(u"cmdtango"), t.cmdjisakusetting, t.txtmessage, t.Label4}) {
        // childAt at the control's centre must return the control or one of its children, so
        // nothing else overlaps it there.
        QWidget* ontop = t.childAt(control->geometry().center());
        EXPECT_TRUE(ontop == control || control->isAncestorOf(ontop)) << control->objectName().toStdString();
    }
}

// openintro puts only the intro on screen; the test waits up to 5 s for introonscreen, then checks
// that Form_Load changes no visible pixel and that the signal is not sent a second time.
TEST_F(TitleWindowTest, GoesOnScreenWithTheIntroAloneAndLoadsUnderIt)
{
    frmtitle& t = openintro();
    QSignalSpy onscreen(&t, &frmtitle::introonscreen);
    frame->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return onscreen.count() == 1; }, 5000));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("N7V v1.0β15.2"));
    EXPECT_EQ(frame->windowIcon().cacheKey(), t.icon8k.cacheKey());
    EXPECT_TRUE(t.modebuttons().isEmpty());
    EXPECT_TRUE(t.ShockwaveFlash1->isplaying());
    const QImage intro = shown(t, t.rect());

    t.Form_Load();
    EXPECT_EQ(shown(t, t.rect()), intro);
    EXPECT_TRUE(t.timermessage.isActive());
    t.timerflash_Timer();
    expectlayoutshown(t);
    EXPECT_EQ(onscreen.count(), 1);
}

// Clicking cmdflash before anything is painted still sends introonscreen once, and a Form_Load run
// after the intro has ended still shows the full layout.
TEST_F(TitleWindowTest, IntroEndedBeforeTheLoadStillLetsTheTitleLoadWhole)
{
    frmtitle& t = openintro();
    QSignalSpy onscreen(&t, &frmtitle::introonscreen);
    t.cmdflash->click();  // never painted: the window was covered all along
    EXPECT_EQ(onscreen.count(), 1);
    t.Form_Load();
    frame->show();
    expectlayoutshown(t);
}

// name becomes the test's suffix, entry is the passentry index set to its right password, and
// enables lists the buttons that entry adds to the four base modes.
struct PasswordCase {
    const char* name;
    int entry;
    QSet<QString> enables;
};

class TitlePasswords : public TitleWindowTest, public testing::WithParamInterface<PasswordCase> { };

TEST_P(TitlePasswords, EachEntryEnablesExactlyItsButtons)
{
    PasswordEntries entries;
    entries.passentry[GetParam().entry] = password(GetParam().entry);
    ASSERT_TRUE(writepasswordini(entries));
    frmtitle& t = opentitle();
    QSet<QString> expected{"cmdtango", "cmdenglish", "cmdrightalphabet", "cmdleftalphabet"};
    expected.unite(GetParam().enables);
    EXPECT_EQ(enabledmodebuttons(t), expected);
}

// Entry 3 enables two buttons at once, while entries 9 and 12 enable none, so the set stays at the
// four base modes.
INSTANTIATE_TEST_SUITE_P(Entries, TitlePasswords,
    testing::Values(PasswordCase{"Random", 1, {"cmdrandom"}}, PasswordCase{"Alphabet", 2, {"cmdalphabet"}},
        PasswordCase{"BothDigitModes", 3, {"cmdnumber", "cmdtenkey"}},
        PasswordCase{"AlphabetDigits", 4, {"cmdalphabetsuuji"}}, PasswordCase{"Symbols", 5, {"cmdkigou"}},
        PasswordCase{"Alphabet2", 6, {"cmdalphabet2"}}, PasswordCase{"Custom", 7, {"cmdjisaku"}},
        PasswordCase{"Places", 8, {"cmdplace"}}, PasswordCase{"NineEnablesNothing", 9, {}},
        PasswordCase{"AllKeys", 10, {"cmdallkey"}}, PasswordCase{"AllRandom", 11, {"cmdallrandom"}},
        PasswordCase{"TwelveIsNotAMode", 12, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// file is the raw content written to romakana.ini, with an empty value meaning the file is
// removed; label is the text lblnyuuryoku must show.
struct InputMethodCase {
    const char* name;
    QByteArray file;
    const char16_t* label;
};

class TitleInputMethod : public TitleWindowTest, public testing::WithParamInterface<InputMethodCase> { };

TEST_P(TitleInputMethod, LabelShowsTheSavedMethod)
{
    if (GetParam().file.isEmpty())
        QFile::remove("data/setting/romakana.ini");
    else
        writebytes("data/setting/romakana.ini", GetParam().file);
    EXPECT_EQ(opentitle().lblnyuuryoku->text(), QString::fromUtf16(GetParam().label));
}

// Lower-case quoted values are recognised with CRLF or LF endings; "ROMA" in capitals gives the
// generic 入力方式 label; a missing file gives the romaji label.
INSTANTIATE_TEST_SUITE_P(Files, TitleInputMethod,
    testing::Values(InputMethodCase{"Roma", "\"roma\"\r\n", u"ローマ字入力"},
        InputMethodCase{"Kana", "\"kana\"\n", u"カナ入力"}, InputMethodCase{"Capitals", "\"ROMA\"\r\n", u"入力方式"},
        InputMethodCase{"Missing", "", u"ローマ字入力"}),
    [](const auto& info) { return std::string(info.param.name); });

// The intro ends on its timer, on a click on the movie and on Enter, which lands on
// the out-of-view dummy button rather than on a mode button.
class TitleIntro : public TitleWindowTest, public testing::WithParamInterface<const char*> { };

TEST_P(TitleIntro, EndsOnEachOfItsEvents)
{
    frmtitle& t = opentitle();
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    EXPECT_TRUE(t.ShockwaveFlash1->isplaying());
    EXPECT_EQ(t.ShockwaveFlash1->y(), 0);
    EXPECT_TRUE(t.ShockwaveFlash1->movie().endsWith(QStringLiteral("\\data\\data\\titleflash.swf")));
    EXPECT_TRUE(t.timerflash.isActive());
    // The intro ends by itself after 2500 ms unless a click or Enter ends it first; the focus
    // starts on the dummy cmdflash button.
    EXPECT_EQ(t.timerflash.interval(), 2500);
    EXPECT_EQ(QApplication::focusWidget(), t.cmdflash);

    const std::string event = GetParam();
    if (event == "Timer") t.timerflash_Timer();
    if (event == "Click") QTest::mouseClick(t.ShockwaveFlash1, Qt::LeftButton);
    if (event == "Enter") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // Whichever event ran, the movie has stopped, moved to px(20000), and the intro timer is off,
    // with no game opened.
    EXPECT_FALSE(t.ShockwaveFlash1->isplaying());
    EXPECT_EQ(t.ShockwaveFlash1->y(), px(20000));
    EXPECT_FALSE(t.timerflash.isActive());
    EXPECT_EQ(gamesOpened, 0);
    // A later Enter still lands on the focused button but must neither open a game nor bring the
    // movie back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // later Enter: no visible effect
    EXPECT_EQ(gamesOpened, 0);
    EXPECT_EQ(t.ShockwaveFlash1->y(), px(20000));
}

INSTANTIATE_TEST_SUITE_P(Events, TitleIntro, testing::Values("Timer", "Click", "Enter"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(TitleWindow, IntroTimerEndsTheIntroByItself)
{
    frmtitle& t = opentitle();
    // Emitting timeout directly shows that the timer's own connection ends the intro and stops the
    // timer, without any call to the slot.
    QMetaObject::invokeMethod(&t.timerflash, "timeout");  // the timer's signal, fired at once
    EXPECT_FALSE(t.timerflash.isActive());
    EXPECT_FALSE(t.ShockwaveFlash1->isplaying());
    EXPECT_EQ(t.ShockwaveFlash1->y(), px(20000));
}

}  // namespace
}  // namespace n7v

namespace n7v {
namespace {

// After a resize or a maximise, the frame must return within a second to the normal state and its
// fixed size, and the title's geometry must stay unchanged.
TEST_F(TitleWindowTest, FrameWithTheTitleInsideKeepsItsSize)
{
    frmtitle& t = opentitle();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    EXPECT_EQ(t.geometry(), QRect(QPoint(0, 0), pxsize(9975, 7695)));
    const auto backToNormal = [this] {
        return QTest::qWaitFor(
            [this] { return frame->windowState() == Qt::WindowNoState && frame->size() == pxsize(9975, 7695); }, 1000);
    };
    frame->resize(300, 200);
    EXPECT_TRUE(backToNormal()) << "resized";
    frame->showMaximized();
    EXPECT_TRUE(backToNormal()) << "maximised";
    EXPECT_EQ(t.geometry(), QRect(QPoint(0, 0), pxsize(9975, 7695)));
}

}  // namespace
}  // namespace n7v

namespace n7v {
namespace {

TEST_F(TitleWindowTest, LabelsKeepDarkTextInsideTheFrame)
{
    frmtitle& t = opentitle();
    EXPECT_EQ(t.lblnyuuryoku->foregroundRole(), QPalette::WindowText);
    // The title's background is mid grey (0x80 in each channel), and the label uses the
    // window-text role against it.
    EXPECT_EQ(t.palette().color(t.backgroundRole()), QColor(0x80, 0x80, 0x80));
}

}  // namespace
}  // namespace n7v
