/*
 * Checks the ending window that the password screen's ending button opens: where it sits, how the
 * credits scroll against a fake clock, the closing label at 255 seconds, its tune and its keys.
 * The EndingWindow fixture saves speeds that enable the ending button, opens the title, then the
 * password screen, then the ending, and installs ScriptedPlayers that log each tune command into
 * `tune`. Tests move time by setting `clock` and calling Timer1_Timer directly instead of waiting
 * on the real timer. TearDown closes both windows and flushes deferred deletions before it unsets
 * the players.
 */
#include "core/common/passwords.h"
#include "platform/fileplayer.h"
#include "platform/scriptedplayer.h"
#include "platform/twips.h"
#include "shared/savedgames.h"
#include "titlefixture.h"
#include "ui/common/accesskeyclicks.h"
#include "ui/common/pictures.h"
#include "ui/title/frmending.h"
#include "ui/title/frmpassword.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;
using fixtures::savespeed;

// The two commands a started tune leaves in the log: opening the ending's MIDI file, then playing
// it.
const QStringList tuneStarted = {u"open data/data/gekkou.mid"_s, u"play"_s};

class EndingWindow : public TitleWindowTest {
protected:
    void SetUp() override
    {
        TitleWindowTest::SetUp();
        // Installed before the ending opens, so the tune it starts goes to the scripted log.
        setappmediaplayers(&players);
        // These three saved speeds are enough for cmdending to be enabled, which SetUp asserts
        // before clicking it.
        savespeed(u"data/tango/"_s, 250);
        savespeed(u"data/random/"_s, 150);
        savespeed(u"data/alphabet2/"_s, 120);
        opentitle();
        frame->show();
        title->cmdpasssetting->click();
        // The password screen and the ending both open inside the frame, so they are found as its
        // children.
        screen = frame->findChild<frmpassword*>();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->cmdending->isEnabled());
        screen->cmdending->click();
        ending = frame->findChild<frmending*>();
        ASSERT_TRUE(ending);
    }

    void TearDown() override
    {
        // A QPointer is null once a test has already closed and deleted its window, so only live
        // windows are closed here.
        if (ending) ending->close();
        if (screen) screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setappmediaplayers(nullptr);
        TitleWindowTest::TearDown();
    }

    // One second passes and the credits' timer fires.
    void second()
    {
        clock.advance(1000);
        ending->Timer1_Timer();
    }

    void unloaded()
    {
        // close only schedules deletion; flushing it is what makes `ending` null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(ending.isNull());
    }

    // Closes the ending and opens it again with its tune loading from `slow`.
    void reopenwith(FilePlayers& slow)
    {
        // The old ending is deleted before `slow` is installed, so only the reopened window gets a
        // player from it.
        ending->close();
        unloaded();
        setappmediaplayers(&slow);
        screen->cmdending->click();
        // Null if no ending opened; callers assert it.
        ending = frame->findChild<frmending*>();
    }

    QStringList tune;
    // Takes the address of `tune`, which is declared above it, and appends each command it
    // receives.
    ScriptedPlayers players{&tune};
    QPointer<frmpassword> screen;
    QPointer<frmending> ending;
};

TEST_F(EndingWindow, LiesOverThePasswordScreenAndLocksItWhileOpen)
{
    EXPECT_FALSE(screen->isEnabled());
    EXPECT_FALSE(title->isEnabled());
    EXPECT_EQ(ending->pos(), screen->pos());
    EXPECT_EQ(ending->windowTitle(), u"N7V v1.0β15.2　エンディング"_s);
    // Positions are given in twips through pxpoint; the credits start 2640 twips down.
    EXPECT_EQ(ending->Label1->pos(), pxpoint(1200, 2640));
    EXPECT_TRUE(ending->Label1->isVisible());
    EXPECT_FALSE(ending->Label2->isVisible());
    EXPECT_TRUE(ending->Timer1.isActive());
    EXPECT_EQ(ending->Timer1.interval(), 1000);
    // Command2 starts at or below the window's bottom edge, so it cannot be seen though it can
    // still be clicked.
    EXPECT_GE(ending->Command2->y(), ending->height()) << "the media buttons are out of view";
    ending->cmdreturn->click();
    unloaded();
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_FALSE(title->isEnabled()) << "the password screen still holds the title";
}

TEST_F(EndingWindow, Tick255ShowsTheClosingLabelAndNoStepFollows)
{
    // After 254 seconds the label has moved 254 steps of 100 twips: 2640 − 25400 = −22760.
    for (int t = 1; t < 255; ++t) second();
    EXPECT_EQ(ending->Label1->pos(), pxpoint(1200, 2640 - 25400));
    EXPECT_TRUE(ending->Label1->isVisible());
    second();
    // The 255th step moves it once more, to 2640 − 25500 = −22860, and then hides it, shows Label2
    // and stops the timer.
    EXPECT_EQ(ending->Label1->pos(), pxpoint(1200, -22860));
    EXPECT_FALSE(ending->Label1->isVisible());
    EXPECT_TRUE(ending->Label2->isVisible());
    EXPECT_FALSE(ending->Timer1.isActive());
    // With the timer stopped, another handler call moves nothing.
    second();
    EXPECT_EQ(ending->Label1->pos(), pxpoint(1200, -22860));
    // Reaching the end records no pause or close.
    EXPECT_EQ(tune, tuneStarted) << "the tune plays on by itself";
}

// The credits keep time with the clock, not with how often their timer fires: a tick
// that comes early moves nothing, a late one catches up, the next tick is due at the
// next whole second, and the closing label shows at 255 seconds exactly.
TEST_F(EndingWindow, StepsFollowTheSecondsElapsedSinceOpening)
{
    EXPECT_EQ(ending->Timer1.timerType(), Qt::PreciseTimer);
    // Every row below is measured from this reading.
    const qint64 opened = clock.milliseconds();
    struct Tick {
        qint64 elapsed;
        int steps;
        int nextdue;  // ms until the next tick
    };
    // Each row gives ms since opening, the whole seconds reached, and the next interval, 1000 −
    // elapsed % 1000. For example, 4500 ms gives 4 steps and a 500 ms wait; 950 gives no step and
    // 50 ms; 1999 gives 1 step and 1 ms.
    for (const Tick& t : {Tick{950, 0, 50}, Tick{1000, 1, 1000}, Tick{1999, 1, 1}, Tick{4500, 4, 500},
             Tick{254999, 254, 1}, Tick{255000, 255, 0}}) {
        clock.setmilliseconds(opened + t.elapsed);
        ending->Timer1_Timer();
        EXPECT_EQ(ending->scroll.ticks, t.steps) << t.elapsed;
        // Each step lifts Label1 by 100 twips.
        EXPECT_EQ(ending->Label1->pos(), pxpoint(1200, 2640 - 100 * t.steps)) << t.elapsed;
        EXPECT_EQ(ending->Label2->isVisible(), t.steps == 255) << t.elapsed;
        // At 255000 the timer has stopped, so no interval is checked.
        if (t.nextdue > 0) {
            EXPECT_EQ(ending->Timer1.interval(), t.nextdue) << t.elapsed;
        }
    }
    EXPECT_FALSE(ending->Timer1.isActive());
}

// The credits' clock starts when the window first shows, however long it took to
// appear, and each second after that moves them by one step.
TEST_F(EndingWindow, TheCreditsStartAtTheFirstShowingAndStepOneASecond)
{
    ending->close();
    unloaded();
    // Built directly and not yet shown, so the five seconds that pass before show must not count
    // as scrolling time.
    ending = new frmending(context, *screen);
    EXPECT_FALSE(ending->Timer1.isActive());
    clock.advance(5000);
    ending->show();
    EXPECT_TRUE(ending->Timer1.isActive());
    for (int step = 1; step <= 5; ++step) {
        second();
        EXPECT_EQ(ending->scroll.ticks, step);
        EXPECT_EQ(ending->Label1->pos(), pxpoint(1200, 2640 - 100 * step));
    }
    // Hiding and showing again keeps the count: the start time is taken only at the first show.
    ending->hide();
    ending->show();
    second();
    EXPECT_EQ(ending->scroll.ticks, 6) << "showing again does not start again";
}

// A tune whose player takes long to load holds nothing up: the window opens and
// its credits move; the tune starts once its player is ready.
TEST_F(EndingWindow, TheCreditsDoNotWaitForTheirTune)
{
    HeldLoad held;
    FilePlayers slowPlayers(held.load());
    reopenwith(slowPlayers);
    ASSERT_TRUE(ending);
    EXPECT_TRUE(ending->isVisible());
    second();
    second();
    EXPECT_EQ(ending->scroll.ticks, 2);
    // Until held.release() nothing reaches held.log, so the tune has not started while the credits
    // moved two steps.
    EXPECT_TRUE(held.log.isEmpty());
    held.release();
    // After release, the open and the play arrive on their own; qWaitFor spins the event loop
    // until they do.
    EXPECT_TRUE(QTest::qWaitFor([&] { return held.log == tuneStarted; }));
    ending->cmdreturn->click();
    unloaded();
    // Restores the scripted players that TearDown expects to replace.
    setappmediaplayers(&players);
}

TEST_F(EndingWindow, ATuneReadyAfterTheWindowClosedNeverPlays)
{
    HeldLoad held;
    FilePlayers slowPlayers(held.load());
    reopenwith(slowPlayers);
    ASSERT_TRUE(ending);
    // The ending closes while its tune is still held.
    ending->cmdreturn->click();
    unloaded();
    held.release();
    // A player made now comes after the ending's in the queue of the back-end.
    const std::unique_ptr<MediaPlayer> later = slowPlayers.make();
    later->open(u"data/data/gekkou.mid"_s);
    // Once the later player exists (made reaches 1), the ending's earlier request has been dealt
    // with. The log holds only the later player's open, with no play.
    EXPECT_TRUE(QTest::qWaitFor([&] { return held.made == 1; }));
    EXPECT_EQ(held.log, QStringList{u"open data/data/gekkou.mid"_s});
    setappmediaplayers(&players);
}

TEST_F(EndingWindow, TuneOpensPlaysPausesAndClosesOnReturn)
{
    EXPECT_EQ(tune, tuneStarted);
    // Command2 pauses the tune.
    ending->Command2->click();
    EXPECT_EQ(tune, tuneStarted + QStringList{u"pause"_s});
    ending->cmdreturn->click();
    unloaded();
    // Return closes the tune after the pause.
    EXPECT_EQ(tune, (tuneStarted + QStringList{u"pause"_s, u"close"_s}));
}

TEST_F(EndingWindow, ClosingWhilePausedStillClosesTheTune)
{
    ending->Command2->click();
    ending->close();
    unloaded();
    EXPECT_EQ(tune, (tuneStarted + QStringList{u"pause"_s, u"close"_s}));
    EXPECT_TRUE(screen->isEnabled());
}

TEST_F(EndingWindow, StopClosesTheTuneAndReturnClosesNothingMore)
{
    // Command3 closes the tune; the following Return adds no second close.
    ending->Command3->click();
    ending->cmdreturn->click();
    unloaded();
    EXPECT_EQ(tune, tuneStarted + QStringList{u"close"_s});
}

TEST_F(EndingWindow, EnterPausesAndEscCloses)
{
    ending->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ending->window()));
    // Command2 has focus at opening, so Return goes to the pause button.
    EXPECT_EQ(QApplication::focusWidget(), ending->Command2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(tune, tuneStarted + QStringList{u"pause"_s});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    unloaded();
    EXPECT_EQ(tune, (tuneStarted + QStringList{u"pause"_s, u"close"_s}));
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_TRUE(screen->isVisible()) << "Esc reached the ending only";
}

TEST_F(EndingWindow, OnlyTheEndingTakesAccessKeys)
{
    // A file content that a reset by Alt+D would change, so the check below shows whether the
    // reset ran.
    writebytes("data/setting/password.ini", (QStringLiteral("\r\n").repeated(6) + u"x\r\n"_s).toLatin1());
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);  // the password screen's reset
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);  // its ending button
    EXPECT_TRUE(accesskeyclicksdone());
    // The file is unchanged and only one ending exists, so neither key reached the password screen
    // behind the ending.
    EXPECT_EQ(readbytes("data/setting/password.ini"), QByteArray("\r\n\r\n\r\n\r\n\r\n\r\nx\r\n"));
    EXPECT_EQ(frame->findChildren<frmending*>().size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);  // 戻る(&R)
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ending || !ending->isVisible(); }));  // an access key clicks animated
    unloaded();
    EXPECT_TRUE(screen->isEnabled());
}

TEST_F(EndingWindow, OpeningAgainStartsFromTheTop)
{
    // Ten seconds of scrolling before closing, so the checks below show that reopening starts
    // over.
    for (int t = 0; t < 10; ++t) second();
    ending->cmdreturn->click();
    unloaded();
    // Cleared so the check sees only the new ending's commands.
    tune.clear();
    screen->cmdending->click();
    ending = frame->findChild<frmending*>();
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->Label1->pos(), pxpoint(1200, 2640));
    EXPECT_EQ(ending->scroll.ticks, 0);
    EXPECT_EQ(tune, tuneStarted);
}

TEST_F(EndingWindow, WithoutItsTuneTheCreditsScrollSilently)
{
    ending->close();
    unloaded();
    // No players are installed and the tune file is removed, so the ending has no tune at all.
    setappmediaplayers(nullptr);
    ASSERT_TRUE(QFile::remove(u"data/data/gekkou.mid"_s));
    screen->cmdending->click();
    ending = frame->findChild<frmending*>();
    ASSERT_TRUE(ending);
    // The credits still reach the closing label after 255 seconds.
    for (int t = 0; t < 255; ++t) second();
    EXPECT_TRUE(ending->Label2->isVisible());
    ending->cmdreturn->click();
    unloaded();
    EXPECT_TRUE(screen->isEnabled());
}

// The two windows as a player sees them: the credits scroll and give way to the
// closing words alone; an edited record covers the password conditions. Pictures:
//   N7V_SCREENSHOT_DIR=/tmp/shots build/tests/ui_tests --gtest_filter='*Screenshot*'
TEST_F(EndingWindow, ScreenshotsOfThePasswordScreenAndTheEnding)
{
    const QString folder = qEnvironmentVariable("N7V_SCREENSHOT_DIR");
    // Writes a grab of the whole frame only when the variable names a folder; otherwise the same
    // checks run without files.
    auto shoot = [&](const char* name) {
        if (!folder.isEmpty()) {
            EXPECT_TRUE(frame->grab().save(folder + u'/' + QLatin1String(name)));
        }
    };
    // The text of the window outside its return button, and the part of it in `area`.
    const auto text = [this](const QWidget* area) {
        const QImage shot = ending->grab().toImage();
        const QRect button(ending->cmdreturn->mapTo(ending, QPoint(0, 0)), ending->cmdreturn->size());
        const QRect inside(area->mapTo(ending, QPoint(0, 0)), area->size());
        // First value is the pixelswhere count over the whole grab minus the count over the return
        // button, which drops the button's caption. Second is the count inside `area`, clipped to
        // the window. The two are equal when all other text lies in `area`.
        return std::pair(pixelswhere(shot, shot.rect(), darktext) - pixelswhere(shot, button, darktext),
            pixelswhere(shot, inside & ending->rect(), darktext));
    };
    for (int t = 0; t < 20; ++t) second();
    const auto [scrolling, credits] = text(ending->Label1);
    EXPECT_GT(credits, 1000) << "no credits in view";
    // Twenty seconds in, every bit of text outside the return button belongs to Label1.
    EXPECT_EQ(scrolling, credits);
    shoot("ending-scrolling.png");
    for (int t = 20; t < 255; ++t) second();
    const auto [closing, closingWords] = text(ending->Label2);
    EXPECT_GT(closingWords, 100) << "no closing words";
    // At 255 seconds only Label2 carries text.
    EXPECT_EQ(closing, closingWords) << "text beside the closing words";
    shoot("ending-closing.png");
    ending->cmdreturn->click();
    unloaded();
    // Enters password 9, clicks the row 7 cell to fill the box, and presses OK again, so the
    // screenshot shows both results.
    screen->txtpassword->setText(password(9));
    screen->cmdok->click();
    QTest::mouseClick(screen->lblpassword[7], Qt::LeftButton);
    screen->cmdok->click();
    shoot("password-screen.png");
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An edited tango status record, so the reopened screen shows its notice lblfusei.
    writebytes("data/tango/statusnumber.dat", "\"1\"\r\n\"1\"\r\n");
    title->cmdpasssetting->click();
    screen = frame->findChild<frmpassword*>();
    ASSERT_TRUE(screen);
    // Checks the first and last rows: the widget at each condition's centre is lblfusei or inside
    // it.
    for (const int row : {1, passwordCount}) {
        const QLabel* condition = screen->lblpassword[row];
        const QWidget* seen = screen->childAt(condition->mapTo(screen, condition->rect().center()));
        EXPECT_TRUE(seen == screen->lblfusei || screen->lblfusei->isAncestorOf(seen)) << "row " << row << " shows";
    }
    shoot("password-screen-tampered.png");
}

}  // namespace
}  // namespace n7v
