// The result screen after a game played through the game window, key by key.
#include "platform/twips.h"
#include "ui/common/textfit.h"
#include "ui/game/frmbase.h"
#include "ui/game/gamewindowfixture.h"
#include "ui/records/frmscore.h"
#include "ui/records/speedgraphview.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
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

// The program has one result screen: the next game window shows the same screen, its
// typed-text counter carried on, and a second game window opens only after the first.
TEST_F(GameWindowTest, EveryGameWindowShowsTheOneResultScreen)
{
    usecustomwords("ねこ\r\n-\r\n\r\n", "2");
    QPointer<frmbase> first = &open("data/jisaku/");
    startgame();
    typewholegame();
    QPointer<frmscore> screen = qobject_cast<frmscore*>(first->resultwindow());
    ASSERT_TRUE(screen);
    QTest::mouseClick(screen->lbldakenkey, Qt::LeftButton);
    EXPECT_EQ(screen->dakenkeycount, 1);
    QTest::keyClick(screen, Qt::Key_Escape);
    title->playmode(first->modechoice());  // the first window is still there: nothing opens
    EXPECT_EQ(window, first);

    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(first);
    frmbase& second = open("data/jisaku/");
    startgame();
    typewholegame();
    EXPECT_EQ(second.resultwindow(), screen.data());
    EXPECT_EQ(screen->dakenkeycount, 1);
}

// The screen is designed taller than the frame's client area: it stops at the
// frame's edge, and its buttons stand inside the part in view, where the mouse
// reaches them without scrolling.
TEST_F(GameWindowTest, ResultScreenShowsItsButtonsInsideTheFrame)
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

    const QWidget* viewport = screen->scrollarea->viewport();
    for (QPushButton* button : {screen->Command1, screen->cmdreturn}) {
        const QRect inViewport(button->mapTo(viewport, QPoint(0, 0)), button->size());
        EXPECT_TRUE(viewport->rect().contains(inViewport)) << button->text().toStdString();
        EXPECT_EQ(frame->childAt(button->mapTo(frame.get(), button->rect().center())), button);
    }
    QTest::mouseClick(screen->cmdreturn, Qt::LeftButton);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.hasFocus(); }, 1000));

    // Shown again after the next game, the screen starts from its top.
    startgame();
    typewholegame();
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->scrollarea->verticalScrollBar()->value(), 0);
}

// A game of 107.623 s with a best stretch of 28 ms a keystroke (2142.86 a minute)
// and no miss: every label holds its whole figure, and the screen keeps its whole
// width inside the frame, scrolling only up and down.
TEST_F(GameWindowTest, ResultScreenFiguresFitTheirLabelsAndTheWholeWidthStaysInView)
{
    usecustomwords("か\r\n-\r\n\r\n", "40");
    frmbase& w = open("data/jisaku/");
    startgame();
    typewholegame();  // the first game tells how many keystrokes a game takes
    const qint64 keys = w.gamestate().records.rows[0].score;
    ASSERT_GT(keys, 45);
    w.resultwindow()->close();

    startgame();
    constexpr qint64 fast = 28;
    constexpr qint64 slow = 100;
    const qint64 slowKeys = 21;
    clock.advance(107623 - fast * (keys - 1 - slowKeys) - slow * slowKeys);
    for (qint64 key = 1; window->typinggame()->inplay(); ++key) {
        type(QChar(window->typinggame()->nextkey()));
        clock.advance(key < keys - slowKeys ? fast : slow);
    }
    waitforsave();
    auto* screen = qobject_cast<frmscore*>(w.resultwindow());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->lblsegettime->text(), "107.623");
    EXPECT_EQ(screen->seigoritu->text(), "100.00%");
    const int row = screen->rank->text().startsWith(" 1") ? 0 : 1;
    EXPECT_EQ(screen->lblsegettimerank[row]->text(), "107.623");
    EXPECT_EQ(screen->lblhitkanbyoutoprank[row]->text(), "2142.86");
    EXPECT_EQ(screen->lblseigoriturank[row]->text(), "100.00%");
    EXPECT_EQ(screen->framegraph->lblhitkanbyoutop->text(), "2142.86");

    EXPECT_EQ(crowdedtexts(*screen).join(u'\n').toStdString(), "");

    ASSERT_EQ(screen->window(), frame.get());
    EXPECT_TRUE(frame->rect().contains(screen->geometry()));
    // The scroll area shows its bar on a queued call once its range is set: when the
    // save ends in the same turn of the event loop as it lands, the bar is still to come.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->scrollarea->verticalScrollBar()->isVisible(); }));
    EXPECT_FALSE(screen->scrollarea->horizontalScrollBar()->isVisible());
    const QWidget* viewport = screen->scrollarea->viewport();
    EXPECT_GE(viewport->width(), px(frmscore::widthTwips));
    const QWidget* rightAxis = screen->framegraph->lblsegettime2;
    const QPoint rightEdge = rightAxis->mapTo(viewport, QPoint(rightAxis->width() - 1, 0));
    EXPECT_TRUE(viewport->rect().contains(rightEdge));
}

}  // namespace
}  // namespace n7v
