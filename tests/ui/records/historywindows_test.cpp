// The play history, the per-item rankings and the all-modes summary, opened on
// mode folders filled by playing games through the game core.
#include "core/game/datatree.h"
#include "core/game/gamefixture.h"
#include "core/game/recordset.h"
#include "platform/twips.h"
#include "shared/rankedfolder.h"
#include "ui/records/frmall1rank.h"
#include "ui/records/frmrankother.h"
#include "ui/records/frmrireki.h"
#include "ui/records/frmscore2.h"
#include "ui/records/kousinframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

namespace n7v::testing_game {
namespace {

// Plays games through the game core into the data tree, then opens the record windows on the tango
// mode. placeon_ is the 9915 by 7635 twip widget the windows are given.
class HistoryWindows : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        createmissingdatatree();
        placeon_.resize(pxsize(9915, 7635));
    }
    // Game i lasts 40000 + 1000·i ms: the first takes 40 s and each later game 1 s more, so the
    // first game is the fastest. Every game must be saved, or the test stops.
    void playgames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Play p;
            p.milliseconds = 40000 + 1000 * i;
            ASSERT_EQ(play(p).outcome, FinishResult::saved);
        }
    }
    ModeChoice tango() const
    {
        return ModeChoice{u"data/tango/"_s, u"104"_s, u"日本語ローマ字"_s, InputMethod::roma, u"8k"_s};
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    WindowContext context_;  // no frame: each window is a window of its own
    QWidget placeon_;
};

TEST_F(HistoryWindows, HistoryPagesNewestFirstAndKeepsTheChosenUnit)
{
    playgames(25);
    frmrireki window(context_, tango(), &placeon_);
    EXPECT_TRUE(window.windowTitle().endsWith(u"　日本語ローマ字　成績"_s));
    EXPECT_EQ(window.lblrireki[0]->text(), u"25"_s);
    EXPECT_FALSE(window.cmdx10b->isVisibleTo(&window));
    EXPECT_EQ(window.lblkeikenkaisuu->text(), u"25"_s);

    // The unit chosen here must survive paging: the later check still reads seconds per keystroke.
    click(window.lblsokudo);
    EXPECT_EQ(window.lblsokudo->text(), u"速度（秒／打）"_s);
    EXPECT_EQ(window.lblhitkanbyouhrireki[0]->text(), u"1.123"_s);  // 64 s for 57 keystrokes
    // Two pages of ten move the first row from game 25 to game 5, which took 44 s: 44/57 = 0.772.
    // Rows past game 1 stay empty, and the next-page button hides.
    window.cmdx10n_Click();
    window.cmdx10n_Click();
    EXPECT_EQ(window.lblrireki[0]->text(), u"5"_s);
    EXPECT_TRUE(window.lblrireki[5]->text().isEmpty());
    EXPECT_EQ(window.lblhitkanbyouhrireki[0]->text(), u"0.772"_s);  // 44 s; still seconds per keystroke
    EXPECT_FALSE(window.cmdx10n->isVisibleTo(&window));

    // The first click brings the update table into view at 4080 twips and relabels the button. The
    // second puts the table back out of view at 10000 twips.
    window.cmdkirikae_Click();
    EXPECT_EQ(window.framekousin->y(), px(4080));
    EXPECT_EQ(window.cmdkirikae->text(), u"履歴表示(&R)"_s);
    EXPECT_EQ(window.framekousin->lblkousin[0]->text(), u"1"_s);  // every later game was slower
    window.cmdkirikae_Click();
    EXPECT_EQ(window.framekousin->y(), px(10000));
}

TEST_F(HistoryWindows, AnEditedHistoryRowCoversTheWindow)
{
    playgames(3);
    QString history = file(u"allrireki.dat"_s);
    // Changing one field of a saved row, 57 keystrokes to 58, must be caught as an edit. The
    // notice then covers the window from its top and the rows stay empty.
    history.replace(u",57,43,"_s, u",58,43,"_s);
    writetext(u"data/tango/allrireki.dat"_s, history);
    frmrireki window(context_, tango(), &placeon_);
    EXPECT_TRUE(window.fuseiflag());
    EXPECT_EQ(window.lblfusei->y(), 0);
    EXPECT_FALSE(window.cmdkirikae->isVisibleTo(&window));
    EXPECT_TRUE(window.lblrireki[0]->text().isEmpty());
    EXPECT_TRUE(window.cmdreturn->isVisibleTo(&window));
}

// A history cut after three of its six games: the window says so and shows those three,
// with no empty game of its own making at the top, in the count or on the graph.
TEST_F(HistoryWindows, AHistoryCutShortShowsTheGamesItHolds)
{
    playgames(6);
    const QString history = file(u"allrireki.dat"_s);
    qsizetype cut = 0;
    // cut ends just after the fourth line end, which leaves three of the six games, as the test
    // expects.
    for (int line = 0; line < 4; ++line) cut = history.indexOf(u"\r\n"_s, cut) + 2;
    writetext(u"data/tango/allrireki.dat"_s, history.left(cut));
    frmrireki window(context_, tango(), &placeon_);
    EXPECT_TRUE(window.lblmessage->text().contains(u"allrireki.dat"_s));
    EXPECT_EQ(window.lblrireki[0]->text(), u"3"_s);
    EXPECT_EQ(window.lblkeikenkaisuu->text(), u"3"_s);
    // The speed graph must show the games read: neither zero nor one flat value from top to
    // bottom.
    EXPECT_NE(window.lblfunkanmojibottom->text(), u"0.00"_s);
    EXPECT_NE(window.lblfunkanmojibottom->text(), window.lblfunkanmojitop->text());
}

TEST_F(HistoryWindows, AModeWithNoGamesOpensEmpty)
{
    frmrireki history(context_, tango(), &placeon_);
    EXPECT_TRUE(history.lblrireki[0]->text().isEmpty());
    // With no games the update rate shows 0.00%. The ranking still numbers all 20 of its rows.
    EXPECT_EQ(history.lblkousinkakuritu->text(), u"0.00%"_s);
    EXPECT_FALSE(history.cmdx10n->isVisibleTo(&history));
    frmrankother items(context_, tango(), &placeon_);
    EXPECT_EQ(items.lblrank[19]->text(), u"20"_s);
    EXPECT_TRUE(items.lblhitkanbyouhrank[0]->text().isEmpty());
    EXPECT_FALSE(items.cmdx20n->isVisibleTo(&items));
}

TEST_F(HistoryWindows, ItemRankingsPageAndAnEditedStatusHidesThem)
{
    playgames(21);
    frmrankother window(context_, tango(), &placeon_);
    EXPECT_TRUE(window.windowTitle().endsWith(u" 日本語ローマ字　項目別順位"_s));
    // 40 s for 57 keystrokes is 0.702 seconds per keystroke, or 57·60/40 = 85.50 keystrokes a
    // minute.
    EXPECT_EQ(window.lblhitkanbyouhrank[0]->text(), u"0.702"_s);  // 40 s for 57 keystrokes
    EXPECT_EQ(window.lblfunkanhithrank[0]->text(), u"85.50"_s);
    // 21 games fill one page of 20, so the next page holds only rank 21, and no page follows it.
    window.cmdx20n_Click();
    EXPECT_EQ(window.lblrank[0]->text(), u"21"_s);
    EXPECT_FALSE(window.lblhitkanbyouhrank[0]->text().isEmpty());
    EXPECT_TRUE(window.lblhitkanbyouhrank[1]->text().isEmpty());
    EXPECT_FALSE(window.cmdx20n->isVisibleTo(&window));

    QString status = file(u"statusnumber.dat"_s);
    // Flipping the second character between '1' and '2' changes the file whatever it held.
    status[1] = status.at(1) == u'1' ? u'2' : u'1';
    writetext(u"data/tango/statusnumber.dat"_s, status);
    frmrankother edited(context_, tango(), &placeon_);
    EXPECT_TRUE(edited.fuseiflag());
    EXPECT_EQ(edited.lblfusei->y(), 0);
    EXPECT_FALSE(edited.cmdx20b->isVisibleTo(&edited) || edited.cmdx20n->isVisibleTo(&edited));
}

TEST_F(HistoryWindows, AnEditedModeCoversTheSummaryTables)
{
    playgames(1);
    QString status = file(u"statusnumber.dat"_s);
    status[1] = status.at(1) == u'1' ? u'2' : u'1';
    writetext(u"data/tango/statusnumber.dat"_s, status);
    QWidget chooser;
    chooser.show();
    QPointer<frmall1rank> window = new frmall1rank(context_, &chooser);
    window->show();
    // What a player sees where the corner cells of the tables stand is the notice.
    const QWidget* corners[] = {window->lblfunkanmojisuufolder[0], window->lblnowfolder[0],
        window->lblfunkanmojisuufolder.last(), window->lblnowfolder.last(), window->lblallscorefolder};
    // The point at each corner cell's centre must hit the notice or a child of it, so none of the
    // table shows around it.
    for (const QWidget* cell : corners) {
        const QWidget* seen = window->childAt(cell->mapTo(window, cell->rect().center()));
        EXPECT_TRUE(seen == window->lblfusei || window->lblfusei->isAncestorOf(seen))
            << cell->objectName().toStdString() << " shows through";
    }
    EXPECT_FALSE(window->cmdallstatus->isVisible());
    EXPECT_TRUE(window->cmdreturn->isVisible());
    window->close();
}

// A mode of thousands of games: the windows show at once and their rows follow
// from a thread of their own.
class LongRecords : public HistoryWindows {
protected:
    static constexpr qint64 games = 4000;

    void SetUp() override
    {
        HistoryWindows::SetUp();
        fixtures::RankedFolder mode;
        mode.games = games;
        mode.withCopies = false;
        mode.write();
        // The history file opens with a line end, then one row per game. Each row is built from
        // the same ranked row the mode folder holds for that game.
        QByteArray history = "\r\n";
        for (qint64 game = 1; game <= games; ++game) {
            history += rirekibytes(rirekirowof(fixtures::RankedFolder::row(game), game, game, 104));
        }
        QFile file(u"data/tango/allrireki.dat"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(history);
        ASSERT_TRUE(recordsreadslowly(u"data/tango/"_s));
    }

    template <typename Window> static void waitloaded(const Window& window)
    {
        // Polls up to 10 s for the window's rows to arrive from its reading thread.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.loaded(); }, 10000));
    }
};

TEST_F(LongRecords, TheRankingShowsAtOnceAndFillsInWhenTheRowsAreIn)
{
    frmscore2 window(context_, tango(), &placeon_);
    // Just after construction the rows are not in. The first cell is empty and paging is hidden
    // until they arrive.
    EXPECT_FALSE(window.loaded());
    EXPECT_TRUE(window.lblfunkanmojirank[0]->text().isEmpty());
    EXPECT_FALSE(window.cmdx20n->isVisibleTo(&window));
    waitloaded(window);
    EXPECT_EQ(window.lblkeikenkaisuu->text(), u" 4000回"_s);
    EXPECT_EQ(window.lbllevelrank[0]->text(), u"Ｌ1"_s);
    EXPECT_TRUE(window.cmdx20n->isVisibleTo(&window));
}

TEST_F(LongRecords, TheHistoryAndTheItemRankingsShowAtOnceAndFillIn)
{
    frmrireki history(context_, tango(), &placeon_);
    frmrankother items(context_, tango(), &placeon_);
    EXPECT_FALSE(history.loaded());
    EXPECT_FALSE(items.loaded());
    EXPECT_TRUE(history.lblrireki[0]->text().isEmpty());
    waitloaded(history);
    waitloaded(items);
    EXPECT_EQ(history.lblrireki[0]->text(), u"4000"_s);  // the newest game first
    EXPECT_EQ(history.lblkeikenkaisuu->text(), u"4000"_s);
    EXPECT_FALSE(history.fuseiflag());
    EXPECT_TRUE(history.cmdx10n->isVisibleTo(&history));
    EXPECT_EQ(items.lblhitkanbyouhrank[0]->text(), u"0.500"_s);
    EXPECT_TRUE(items.cmdx20n->isVisibleTo(&items));
}

// Closed before its rows are in, a window never hears of them.
TEST_F(LongRecords, AWindowClosedWhileReadingDropsItsRows)
{
    // Each window is deleted right after it starts reading. Waiting for the pool and then
    // processing events delivers any late results, which must reach no deleted window.
    for (QWidget* window : std::initializer_list<QWidget*>{new frmscore2(context_, tango(), &placeon_),
             new frmrireki(context_, tango(), &placeon_), new frmrankother(context_, tango(), &placeon_)})
        delete window;
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

TEST_F(HistoryWindows, SummaryLocksTheChooserSwitchesViewsAndUnitsAndEscReturns)
{
    playgames(1);
    QWidget chooser;
    chooser.show();
    // While the summary is open its parent chooser is disabled; it comes back when the summary
    // closes.
    QPointer<frmall1rank> window = new frmall1rank(context_, &chooser);
    window->show();
    EXPECT_FALSE(chooser.isEnabled());
    EXPECT_TRUE(window->windowTitle().endsWith(u"全成績一覧"_s));
    EXPECT_EQ(window->lblhitkanbyouhfolder[11]->text(), u"85.50"_s);  // 日本語単語, 57 keystrokes in 40 s
    window->lblsokudo_Click();
    EXPECT_EQ(window->lblhitkanbyouhfolder[11]->text(), u"0.702"_s);
    window->lblsokudo_Click();
    // The second click converts the shown 0.702 back: 60/0.702 = 85.47, not the exact 85.50.
    EXPECT_EQ(window->lblhitkanbyouhfolder[11]->text(), u"85.47"_s);  // converted from the shown text

    // The status table slides over the result tables at x 0, and switching back moves it out to
    // 11000 twips.
    window->cmdallstatus_Click();
    EXPECT_EQ(window->framestatus->x(), 0);
    EXPECT_TRUE(window->windowTitle().endsWith(u"全実績一覧"_s));
    EXPECT_EQ(window->lblkeikenkaisuu[11]->text(), u"1"_s);
    EXPECT_EQ(window->txtstatusnumber[0]->text(), u"0"_s);
    window->cmdallseiseki_Click();
    EXPECT_EQ(window->framestatus->x(), px(11000));

    // The window must be active for the Esc click to reach it. Esc closes it with a deferred
    // delete, which sendPostedEvents runs, so the QPointer turns null.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(chooser.isEnabled());
}

}  // namespace
}  // namespace n7v::testing_game
