/*
 * Tests the result screen shown over a plain focusable QWidget that takes focus back when the
 * screen closes. A fixtures::ResultFolder writes the record files into data/tango/ inside a
 * temporary current directory, matching the folder of chosen_. Each test writes a folder or leaves
 * the default, calls Show and checks labels, click cycles and closing. Geometry is checked in
 * twips through px, pxsize and pxpoint. Setting files written before Show, such as the
 * small-window and background ones, change the caption, size and colours. Because Show on an open
 * screen keeps what it already shows, tests close the screen before showing it again with new
 * data.
 */
#include "core/common/settings.h"
#include "platform/colours.h"
#include "platform/twips.h"
#include "shared/resultfolder.h"
#include "ui/common/windowcontext.h"
#include "ui/records/frmscore.h"
#include "ui/records/speedgraphview.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace n7v;

namespace {

// A data tree in a temporary current directory, a stand-in game window and the mode
// it plays.
class ResultScreen : public ::testing::Test {
protected:
    // The screen reads relative paths such as data/tango/, so the temporary folder becomes the
    // current directory. The game widget takes strong focus so it can receive focus back when the
    // screen closes.
    void SetUp() override
    {
        previous_ = QDir::currentPath();
        ASSERT_TRUE(dir_.isValid());
        QDir::setCurrent(dir_.path());
        game_.resize(pxsize(9915, 7695));
        game_.setFocusPolicy(Qt::StrongFocus);
        game_.show();
    }
    // The old directory comes back before dir_ is destroyed along with the other members.
    void TearDown() override { QDir::setCurrent(previous_); }

    // The folder always goes to data/tango/, the folder chosen_ names, so Show reads exactly these
    // files.
    void open(const fixtures::ResultFolder& folder = {})
    {
        folder.write(QStringLiteral("data/tango/"));
        screen_.Show(game_, chosen_);
    }

    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void movemouse(QWidget* w, QPoint at)
    {
        // NoButton for both the button and the buttons held makes this a plain hover, as the
        // graph's tooltip needs.
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    QTemporaryDir dir_;
    QString previous_;
    QWidget game_;
    ModeChoice chosen_{QStringLiteral("data/tango/"), QStringLiteral("104"), QStringLiteral(u"日本語"),
        InputMethod::roma, QStringLiteral("8k")};
    WindowContext context_;
    // Declared after context_, so it is built after the context and destroyed before it.
    frmscore screen_{context_};
};

TEST_F(ResultScreen, ShowsTheGameTheTotalsAndTheMarkedRank)
{
    fixtures::ResultFolder folder;
    folder.keikenkaisuu = 25;
    folder.rank = 3;
    folder.score = 301;
    folder.segettime = 97;
    open(folder);
    EXPECT_TRUE(screen_.isVisible());
    EXPECT_EQ(screen_.rank->text(), QStringLiteral(u" 3位/ 25回中"));
    EXPECT_EQ(screen_.lblfunkanhith->text(), "186.18");
    EXPECT_EQ(screen_.hit->text(), "301");
    EXPECT_EQ(screen_.lblsegettime->text(), "97");
    EXPECT_EQ(screen_.level->text(), QStringLiteral(u"Ｃ級"));
    EXPECT_EQ(screen_.seigoritu->text(), "90.91%");
    EXPECT_EQ(screen_.lblkeikensec->text(), QStringLiteral(u" 1時間05分09秒"));
    EXPECT_EQ(screen_.lblkeikenros->text(), QStringLiteral(u" 0時間01分01秒"));
    EXPECT_EQ(screen_.lblkeikenhit->text(), QStringLiteral(u" 1200打"));
    EXPECT_EQ(screen_.lblesckaisuu->text(), QStringLiteral(u" 2回"));
    EXPECT_TRUE(screen_.Shapeview->isVisible());
    // Rank 3 moves the marker two 240-twip rows below the first row's 4860 twips.
    EXPECT_EQ(screen_.Shapeview->y(), px(4860 + 2 * 240));
    EXPECT_EQ(screen_.lblsegettimerank[9]->text(), "20.000");
    EXPECT_EQ(screen_.lblnowrank[0]->text(), "2026/01/16 21:03:44");
    EXPECT_FALSE(screen_.lblfusei->isVisible());
    EXPECT_TRUE(screen_.cmdreturn->hasFocus() || !QApplication::focusWidget());
    EXPECT_EQ(screen_.framegraph->graph().keystrokes(), 301);
    EXPECT_EQ(screen_.framegraph->lblbyoutikuseki6[0]->text(), QStringLiteral(u"打鍵数/秒"));
}

TEST_F(ResultScreen, RankBeyondTheTableLeavesTheMarkerHidden)
{
    fixtures::ResultFolder folder;
    folder.keikenkaisuu = 25;
    folder.rank = 12;
    open(folder);
    EXPECT_EQ(screen_.rank->text(), QStringLiteral(u" 12位/ 25回中"));
    // Rank 12 lies past the ranked rows the table shows, so no row gets the marker.
    EXPECT_FALSE(screen_.Shapeview->isVisible());
}

TEST_F(ResultScreen, TypedTextBoxCyclesThroughItsFourStates)
{
    open();
    struct Step {
        const char16_t* caption;
        const char16_t* text;
        double top;
    };
    // The fifth step repeats the first: after four clicks the box is back at its start. Only the
    // ranking state moves the box down, from 4320 to 8200 twips.
    const Step steps[] = {
        {u"打鍵文字", u"konnnitiha", 4320},
        {u"平仮名文字", u"こんにちは", 4320},
        {u"漢字文字", u"今日は", 4320},
        {u"ランキング", u"今日は", 8200},
        {u"打鍵文字", u"konnnitiha", 4320},
    };
    for (const Step& step : steps) {
        click(screen_.lbldakenkey);
        EXPECT_EQ(screen_.lbldakenkey->text(), QString::fromUtf16(step.caption));
        EXPECT_EQ(screen_.txtdakenkey->toPlainText(), QString::fromUtf16(step.text));
        EXPECT_EQ(screen_.txtdakenkey->y(), px(step.top));
    }
}

TEST_F(ResultScreen, ClickCountersCarryOverToTheNextShowing)
{
    open();
    click(screen_.lbldakenkey);
    // This click turns the graph's side labels from speeds to elapsed seconds.
    click(screen_.framegraph->lblbyoutikuseki6[3]);
    EXPECT_EQ(screen_.framegraph->lblbyoutikuseki6[0]->text(), QStringLiteral(u"時間(秒)"));
    EXPECT_EQ(screen_.framegraph->lblbyoutikuseki6[1]->text(), "2.5");  // 5 keystrokes of 0.5 s
    QTest::keyClick(&screen_, Qt::Key_Escape);
    EXPECT_FALSE(screen_.isVisible());

    fixtures::ResultFolder next;
    next.kana = QStringLiteral(u"つぎ");
    next.write(QStringLiteral("data/tango/"));
    // The screen was closed by Esc, so this Show reads the new folder rather than keeping the
    // earlier game.
    screen_.Show(game_, chosen_);
    // A new load shows the speeds again, and the next click shows them once more.
    EXPECT_EQ(screen_.framegraph->lblbyoutikuseki6[0]->text(), QStringLiteral(u"打鍵数/秒"));
    EXPECT_EQ(screen_.framegraph->lblbyoutikuseki6[1]->text(), "120");
    click(screen_.framegraph->lblbyoutikuseki6[0]);
    EXPECT_EQ(screen_.framegraph->lblbyoutikuseki6[0]->text(), QStringLiteral(u"打鍵数/秒"));
    // The typed-text view goes on at its second step: the kana, with the box still low.
    const int lowTop = screen_.txtdakenkey->y();
    click(screen_.lbldakenkey);
    EXPECT_EQ(screen_.lbldakenkey->text(), QStringLiteral(u"平仮名文字"));
    EXPECT_EQ(screen_.txtdakenkey->toPlainText(), QStringLiteral(u"つぎ"));
    EXPECT_EQ(screen_.txtdakenkey->y(), lowTop);
    EXPECT_EQ(lowTop, px(8760));
}

TEST_F(ResultScreen, EscEnterAndTheReturnLabelClose)
{
    open();
    // Each of the five ways is tried on a freshly shown screen, so one way closing it cannot hide
    // another that fails.
    for (auto close : std::initializer_list<std::function<void()>>{
             [&] { QTest::keyClick(&screen_, Qt::Key_Escape); },
             [&] { QTest::keyClick(&screen_, Qt::Key_Return); },
             [&] { QTest::keyClick(screen_.cmdreturn, Qt::Key_Enter); },
             [&] { click(screen_.lblreturn); },
             [&] { click(screen_.cmdreturn); },
         }) {
        screen_.Show(game_, chosen_);
        ASSERT_TRUE(screen_.isVisible());
        close();
        EXPECT_FALSE(screen_.isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return game_.hasFocus(); }, 1000));  // it takes the next Enter
    }
}

TEST_F(ResultScreen, ShowingAgainWhileOpenKeepsTheEarlierGame)
{
    open();
    fixtures::ResultFolder later;
    later.rank = 2;
    later.write(QStringLiteral("data/tango/"));
    // Shown while still open, the screen ignores the new folder's rank of 2 and keeps the first
    // folder's rank 1 of 3 games.
    screen_.Show(game_, chosen_);
    EXPECT_EQ(screen_.rank->text(), QStringLiteral(u" 1位/ 3回中"));
}

TEST_F(ResultScreen, TooltipFollowsTheMouseOverTheGraph)
{
    open();  // 30 keystrokes: 280 twips each
    SpeedGraphView* graph = screen_.framegraph;
    // The point lies 20 twips past ten 280-twip steps from 840 twips, so the tooltip reads
    // keystroke 10. The point at 600 twips lies left of 840, where both the tooltip and the marker
    // hide.
    movemouse(graph, pxpoint(840 + 10 * 280 + 20, 1000));
    ASSERT_TRUE(graph->lbltooltip->isVisible());
    EXPECT_TRUE(graph->lbltooltip->text().startsWith(QStringLiteral(u"打鍵数　　      ：10\n")));
    EXPECT_TRUE(graph->markers[3]->isVisible());  // the elapsed series is drawn everywhere
    movemouse(graph, pxpoint(600, 1000));
    EXPECT_FALSE(graph->lbltooltip->isVisible());
    EXPECT_FALSE(graph->markers[3]->isVisible());
}

TEST_F(ResultScreen, DamagedFilesShowWhatWasReadAndAMessage)
{
    fixtures::ResultFolder folder;
    folder.write(QStringLiteral("data/tango/"));
    // Only one file is removed: the rank still comes from the others, while the graph stays empty
    // and the message names the missing file.
    QFile::remove(QStringLiteral("data/tango/seimituhitkanbyou.dat"));
    screen_.Show(game_, chosen_);
    EXPECT_EQ(screen_.rank->text(), QStringLiteral(u" 1位/ 3回中"));
    EXPECT_TRUE(screen_.framegraph->graph().isempty());
    EXPECT_TRUE(screen_.lblfusei->isVisible());
    EXPECT_TRUE(screen_.lblfusei->text().contains(QStringLiteral("seimituhitkanbyou.dat")));
}

TEST_F(ResultScreen, SmallWindowModeCaptionAndTheEnlargeLabel)
{
    QDir().mkpath(QStringLiteral("data/setting"));
    // Mode 1 switches small-window mode on, and "abc" becomes the caption.
    ASSERT_TRUE(writemini({1, QStringLiteral("abc")}));
    game_.move(pxpoint(300, 450));
    open();
    EXPECT_EQ(screen_.windowTitle(), "abc");
    EXPECT_TRUE(screen_.lblookiku->isVisible());
    EXPECT_TRUE(screen_.lbltiisaku->isVisible());
    EXPECT_EQ(screen_.size(), pxsize(9915, 9600));  // the design size until ">>"
    // At the design size the shrink label changes nothing. Only the enlarge label resizes, to
    // 10005 by 8010 twips, and the screen keeps the game's x.
    click(screen_.lbltiisaku);
    EXPECT_EQ(screen_.size(), pxsize(9915, 9600));
    click(screen_.lblookiku);
    EXPECT_EQ(screen_.size(), pxsize(10005, 8010));
    EXPECT_EQ(screen_.x(), game_.x());

    // Small-window mode off: the labels stay hidden and the caption names the screen.
    ASSERT_TRUE(writemini({0, QStringLiteral("abc")}));
    // Closing first makes Show read the changed setting; on an open screen it would keep its
    // earlier state.
    screen_.close();
    screen_.Show(game_, chosen_);
    EXPECT_FALSE(screen_.lblookiku->isVisible());
    EXPECT_TRUE(screen_.windowTitle().endsWith(QStringLiteral(u" スコア")));
    EXPECT_EQ(screen_.size(), pxsize(9915, 9600));
}

TEST_F(ResultScreen, BackgroundColourAndPicture)
{
    QDir().mkpath(QStringLiteral("data/setting"));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(QStringLiteral("data/back.png")));
    HaikeiSettings haikei;
    // The low byte holds red, so 0x0000FF must show as Qt::red on the screen, the graph and the
    // text box.
    haikei.backcolor = 0x0000FF;  // red
    haikei.haikeiimage = QStringLiteral("data/back.png");
    haikei.haikeiimagenasi = 0;
    haikei.haikeiautosize = 0;
    haikei.haikeitop = 150;
    haikei.haikeileft = 300;
    ASSERT_TRUE(writehaikei(haikei));
    open();
    for (QWidget* w : std::initializer_list<QWidget*>{&screen_, screen_.framegraph})
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(screen_.txtdakenkey->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_TRUE(screen_.imghaikei->isVisible());
    // Here 300 and 150 twips come out as 20 and 10 pixels, so the picture sits at its left and top
    // setting with its own 20 by 10 size.
    EXPECT_EQ(screen_.imghaikei->geometry(), QRect(20, 10, 20, 10));  // its own size at its place

    // With automatic size on, the picture stretches to the screen's design size instead.
    haikei.haikeiautosize = 1;
    ASSERT_TRUE(writehaikei(haikei));
    screen_.close();
    screen_.Show(game_, chosen_);
    EXPECT_EQ(screen_.imghaikei->size(), pxsize(9915, 7695));  // stretched to the design size

    // Turning the picture off hides it even though the file and the other settings stay.
    haikei.haikeiimagenasi = 1;
    ASSERT_TRUE(writehaikei(haikei));
    screen_.close();
    screen_.Show(game_, chosen_);
    EXPECT_FALSE(screen_.imghaikei->isVisible());
}

}  // namespace
