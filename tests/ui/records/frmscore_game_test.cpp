// The result screen after a game played through the game window, key by key.
#include "platform/twips.h"
#include "ui/game/frmbase.h"
#include "ui/game/gamewindowfixture.h"
#include "ui/records/frmscore.h"
#include "ui/records/speedgraphview.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace n7v {
namespace {

TEST_F(GameWindowTest, ResultScreenShowsTheGameJustPlayed)
{
    usecustomwords("日本\r\nに/ほん\r\nねこ\r\n-\r\n\r\n", "30");
    frmbase& w = open("data/jisaku/");
    startgame();
    typewholegame();
    auto* screen = qobject_cast<frmscore*>(w.resultwindow());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isVisible());

    const QString caption = title->windowTitle() + QChar(0x3000) + QStringLiteral(u"自作ワード スコア");
    EXPECT_EQ(screen->windowTitle(), caption);
    EXPECT_EQ(frame->windowTitle(), caption);
    EXPECT_EQ(screen->pos(), w.pos());
    EXPECT_EQ(screen->rank->text(), QStringLiteral(u" 1位/ 1回中"));
    EXPECT_TRUE(screen->Shapeview->isVisible());
    EXPECT_EQ(screen->Shapeview->y(), px(4860));
    const qint64 keys = w.gamestate().records.rows[0].score;
    EXPECT_GT(keys, 30);
    EXPECT_EQ(screen->hit->text(), QString::number(keys));
    EXPECT_EQ(screen->lblhiraganahit->text(), "30");
    EXPECT_EQ(screen->miss->text(), "0");
    EXPECT_EQ(screen->lblscorerank[0]->text(), QString::number(keys));
    EXPECT_EQ(screen->lblscorerank[1]->text(), "");
    EXPECT_EQ(screen->framegraph->graph().keystrokes(), keys);
    EXPECT_FALSE(screen->lblfusei->isVisible());

    QTest::mouseClick(screen->lbldakenkey, Qt::LeftButton);
    EXPECT_TRUE(screen->txtdakenkey->toPlainText().startsWith(QStringLiteral("nihon")));

    // Esc closes the screen; the game window takes Enter for its next game.
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.hasFocus(); }, 1000));
}

// The screen is designed taller than the frame's client area: it stops at the
// frame's edge and scrolls down to its lower buttons, which the mouse then reaches.
TEST_F(GameWindowTest, ResultScreenScrollsToItsLowerButtonsInsideTheFrame)
{
    usecustomwords("ねこ\r\n-\r\n\r\n", "2");
    frmbase& w = open("data/jisaku/");
    startgame();
    typewholegame();
    auto* screen = qobject_cast<frmscore*>(w.resultwindow());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->window(), frame.get());
    EXPECT_TRUE(frame->rect().contains(screen->geometry()));
    EXPECT_EQ(screen->geometry().bottom(), frame->rect().bottom());
    ASSERT_TRUE(screen->scrollarea->verticalScrollBar()->isVisible());

    QWidget* button = screen->cmdreturn;
    const auto buttonCentre = [&] { return button->mapTo(frame.get(), button->rect().center()); };
    const auto inViewport = [&] {
        const QWidget* viewport = screen->scrollarea->viewport();
        return viewport->rect().contains(QRect(button->mapTo(viewport, QPoint(0, 0)), button->size()));
    };
    EXPECT_EQ(button->y(), px(7680));
    EXPECT_FALSE(inViewport());
    EXPECT_FALSE(frame->rect().contains(buttonCentre()));

    screen->scrollarea->ensureWidgetVisible(button);
    EXPECT_TRUE(inViewport());
    EXPECT_EQ(button->y(), px(7680));  // the layout itself stays put; only the view moves
    ASSERT_EQ(frame->childAt(buttonCentre()), button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.hasFocus(); }, 1000));

    // Shown again after the next game, the screen starts from its top.
    startgame();
    typewholegame();
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->scrollarea->verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace n7v
