// Only the window in front takes keys: the title's access keys and mode buttons do
// nothing while a game window lies over it, the game window's own access key
// returns to the title, and a settings window's Esc and Enter reach only it.
#include "ui/game/gamewindowfixture.h"
#include "ui/title/frmnyuuryokusetting.h"
#include "ui/title/frmtimesetting.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace n7v {
namespace {

int openwindows(const QWidget& frame) { return frame.findChildren<frmbase*>().size(); }

bool inputmethodwindowopen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmnyuuryokusetting*>(w) && w->isVisible()) return true;
    return false;
}

class FrontWindow : public GameWindowTest {
protected:
    // A game opened by the title's mode button, with the frame active so that
    // access keys are dispatched as the player's keyboard would.
    frmbase& openbybutton()
    {
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        title->modebutton(u"cmdtango")->click();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    static void altkey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }
};

TEST_F(FrontWindow, TitleKeysAndButtonsOpenNothingDuringAGame)
{
    frmbase& game = openbybutton();
    ASSERT_EQ(openwindows(*frame), 1);
    EXPECT_TRUE(game.hasFocus());
    EXPECT_FALSE(title->isEnabled());

    altkey(Qt::Key_G);  // 英語(&G) on the title
    altkey(Qt::Key_1);  // 入力方式設定(&1) on the title
    title->modebutton(u"cmdenglish")->click();
    title->modebutton(u"cmdtango")->click();
    QTest::mouseClick(title->modebutton(u"cmdenglish"), Qt::LeftButton);
    title->handover(QStringLiteral("cmdenglish"));  // even a hand-over from code opens no second game
    QCoreApplication::processEvents();

    EXPECT_EQ(openwindows(*frame), 1);
    EXPECT_FALSE(inputmethodwindowopen());
    EXPECT_EQ(window.data(), &game);
    EXPECT_EQ(game.gamestate().folder, QStringLiteral("data/tango/"));
}

TEST_F(FrontWindow, GameWindowsAccessKeyReturnsToTheTitleAndRestartsTheTicker)
{
    openbybutton();
    EXPECT_FALSE(title->timermessage.isActive());
    altkey(Qt::Key_E);  // 終了(&E) on the game window, not 左手アルファベット(&E) on the title
    // The button shows its press for a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 2000));
    EXPECT_EQ(openwindows(*frame), 0);
    EXPECT_TRUE(title->isEnabled());
    EXPECT_TRUE(title->timermessage.isActive());

    // In front again, the title takes its keys: Alt+G opens the English game.
    altkey(Qt::Key_G);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isNull(); }, 2000));
    EXPECT_EQ(window->gamestate().folder, QStringLiteral("data/english/"));
}

TEST_F(FrontWindow, SettingsWindowTakesEscAndEnterAlone)
{
    title->cmdtimesetting->click();
    QPointer<frmtimesetting> settings;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmtimesetting*>(w)) settings = found;
    ASSERT_TRUE(settings);
    settings->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    EXPECT_FALSE(title->isEnabled());

    settings->txtstarttimekankaku->setText(QStringLiteral("7"));
    settings->cmddesire->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // presses 決定, the button with the focus
    EXPECT_EQ(readtimesetting().starttimekankaku, 7);
    EXPECT_FALSE(settings && settings->isVisible());
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(title->isEnabled());

    title->cmdtimesetting->click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmtimesetting*>(w); found && found->isVisible()) settings = found;
    ASSERT_TRUE(settings);
    settings->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    settings->txtstarttimekankaku->setText(QStringLiteral("2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(settings && settings->isVisible());
    EXPECT_EQ(readtimesetting().starttimekankaku, 7);
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(title->isEnabled());
}

}  // namespace
}  // namespace n7v
