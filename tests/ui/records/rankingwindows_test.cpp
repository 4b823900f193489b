// The record chooser, the ranking window, the deletion and the ranked-game graph,
// opened from the title window inside the frame on record folders written with the
// record set's own writers and check numbers.
#include "core/game/recordsweeper.h"
#include "core/game/recordtransaction.h"
#include "core/game/resetstate.h"
#include "core/records/graphbox.h"
#include "platform/colours.h"
#include "platform/twips.h"
#include "shared/hugefiles.h"
#include "shared/rankedfolder.h"
#include "shared/resetfolder.h"
#include "ui/common/pictures.h"
#include "ui/common/windowstack.h"
#include "ui/records/frmall1rank.h"
#include "ui/records/frmhitkanbyou.h"
#include "ui/records/frmrankother.h"
#include "ui/records/frmrireki.h"
#include "ui/records/frmscore2.h"
#include "ui/records/frmscorechoose.h"
#include "ui/records/frmscorederite.h"
#include "ui/records/speedgraphview.h"
#include "ui/title/titlefixture.h"

#include <QDirIterator>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace n7v {
namespace {

// The full-width space that joins the parts of the window titles checked below, as in title + idsp
// + 日本語かな + idsp + 成績.
const QString idsp = QStringLiteral(u"　");

// Each test starts with the title window open in the shown frame. mode is the record-folder
// fixture that tests adjust and then write. chooser and ranking are QPointers, which turn null
// once their window is deleted, so EXPECT_FALSE(ranking) checks that a window has really gone.
class RankingWindows : public TitleWindowTest {
protected:
    // The frame must be shown last: a child window only counts as visible while the frame is, and
    // find() skips every window that is not visible.
    void SetUp() override
    {
        TitleWindowTest::SetUp();
        opentitle();
        frame->show();
    }

    // Returns the first visible window of the given type among the frame's descendants, or nullptr
    // when there is none. Hidden windows of the same type are passed over, so a window that was
    // hidden is not found again.
    template <typename Window> Window* find() const
    {
        for (Window* w : frame->findChildren<Window*>())
            if (w->isVisible()) return w;
        return nullptr;
    }

    // The chooser from the title's records button, then the ranking of `button`.
    frmscore2* openranking(QStringView button = u"cmdtango")
    {
        // Either step may fail to open its window, and a null result lets the caller stop with
        // ASSERT_TRUE(openranking()). The default button is the 日本語ローマ字 mode, whose caption
        // appears in the graph titles below.
        title->cmdscorechoose->click();
        chooser = find<frmscorechoose>();
        if (!chooser) return nullptr;
        chooser->modebutton(button)->click();
        ranking = find<frmscore2>();
        return ranking;
    }

    // Clicks the rank label of row index on the page shown, so on page 2 index 2 is rank 23. The
    // result is the ranking's graph window, which is null when that rank holds no game; lblranks
    // still records the clicked rank.
    frmhitkanbyou* clickrank(int index)
    {
        QTest::mouseClick(ranking->lblrank[index], Qt::LeftButton);
        return ranking->graphwindow;
    }

    // Reads one column's label texts from top to bottom, one entry for each of the rows cells, so
    // an empty cell gives an empty string.
    static QStringList column(const std::array<QLabel*, frmscore2::rows>& cells)
    {
        QStringList texts;
        for (QLabel* cell : cells) texts.append(cell->text());
        return texts;
    }

    // OK of the confirmation; the records are reset on a thread of their own.
    static void confirmdeletion(QPointer<frmscorederite> confirm)
    {
        confirm->cmddesire->click();
        // The wait ends when the confirmation is gone, which nulls the QPointer, or when it stays
        // open with deleting() finished, as after a failed write. The 10 s limit keeps a stuck
        // thread from hanging the test.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !confirm || !confirm->deleting(); }, 10000));
    }

    // Written with its defaults, the folder holds 45 games. In the ranks checked below, rank r has
    // r + 20 keystrokes over (r + 20) / 2 seconds and 30 kana, so rank 1 is 21 keystrokes in 10.5
    // s. Tests change games or withCopies before calling write().
    fixtures::RankedFolder mode;
    QPointer<frmscorechoose> chooser;
    QPointer<frmscore2> ranking;
};

// The chooser's buttons are made from the mode table: each stands where the layout
// puts it, with its caption and access key, in the layout's tab order.
TEST_F(RankingWindows, ChooserButtonsStandAsLaidOut)
{
    struct Placed {
        const char* name;
        const char16_t* caption;
        int left, top;
    };
    // Positions are in twips, and each button is 2535 × 375 twips. The left column stands at 2400
    // and the second at 4920, so a row such as top 600 holds two buttons. The table's order is
    // that of modebuttons() and of the tab chain.
    const Placed layout[] = {{"cmdtango", u"日本語ローマ字(&A)", 2400, 600},
        {"cmdkanatango", u"日本語かな(&B)", 4920, 600}, {"cmdenglish", u"英語(&C)", 2400, 960},
        {"cmdrandom", u"日本語ランダムローマ字(&D)", 2400, 1440},
        {"cmdkanarandom", u"日本語ランダムかな(&E)", 4920, 1440}, {"cmdalphabet", u"アルファベット(&F)", 2400, 1800},
        {"cmdnumber", u"最上段数字(&G)", 2400, 2160}, {"cmdtenkey", u"テンキー数字(&H)", 2400, 2520},
        {"cmdalphabetsuuji", u"アルファベット数字(&I)", 2400, 2880}, {"cmdkigou", u"記号(&J)", 2400, 3240},
        {"cmdalphabet2", u"大小アルファベット(&K)", 2400, 3600}, {"cmdjisaku", u"自作ワードローマ字(&L)", 2400, 3960},
        {"cmdkanajisaku", u"自作ワードかな(&M)", 4920, 3960}, {"cmdplace", u"日本国地名ローマ字(&N)", 2400, 4440},
        {"cmdkanaplace", u"日本国地名かな(&O)", 4920, 4440}, {"cmdallkey", u"全てのキー(&P)", 2400, 4800},
        {"cmdallrandom", u"日本語allランダムローマ字(&Q)", 2400, 5160},
        {"cmdkanaallrandom", u"日本語ランダムａｌｌかな(&R)", 4920, 5160},
        {"cmdrightalphabet", u"右手アルファベット(&S)", 2400, 5640},
        {"cmdleftalphabet", u"左手アルファベット(&T)", 4920, 5640}};
    title->cmdscorechoose->click();
    chooser = find<frmscorechoose>();
    ASSERT_TRUE(chooser);
    const QList<QPushButton*> buttons = chooser->modebuttons();
    // The count is checked first so that the loop never reads past either list.
    ASSERT_EQ(buttons.size(), std::size(layout));
    for (std::size_t i = 0; i < std::size(layout); ++i) {
        const QPushButton* button = buttons.at(qsizetype(i));
        EXPECT_EQ(button->objectName(), layout[i].name);
        EXPECT_EQ(button->text(), QString::fromUtf16(layout[i].caption)) << layout[i].name;
        EXPECT_EQ(button->geometry(), pxrect(layout[i].left, layout[i].top, 2535, 375)) << layout[i].name;
        // Each button's successor in the focus chain must be the next row of the table, which
        // checks the tab order pair by pair.
        if (i > 0) {
            EXPECT_EQ(buttons.at(qsizetype(i) - 1)->nextInFocusChain(), button) << layout[i].name;
        }
    }
    // modebutton() finds a button by its object name and gives the same object the list holds;
    // cmdkanaplace is the fifteenth row of the table.
    EXPECT_EQ(chooser->modebutton(u"cmdkanaplace"), buttons.at(14));
}

TEST_F(RankingWindows, ChooserOffersEveryModeAndHandsTheChosenOneToTheRanking)
{
    title->cmdscorechoose->click();
    chooser = find<frmscorechoose>();
    ASSERT_TRUE(chooser);
    // The title stays disabled for as long as the chooser is open, and it is enabled again only
    // after the chooser closes at the end.
    EXPECT_FALSE(title->isEnabled());
    EXPECT_EQ(chooser->windowTitle(), title->windowTitle() + idsp + QStringLiteral(u"成績表示選択"));
    // Twenty buttons, one for each row of the layout table above, are all shown at once.
    EXPECT_EQ(chooser->modebuttons().size(), 20);
    for (QPushButton* button : chooser->modebuttons())
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
    EXPECT_TRUE(chooser->cmdall1rank->isVisible());
    // The spy counts the chooser's own signal, so a single click must both emit allrequested once
    // and open the summary.
    QSignalSpy all(chooser, &frmscorechoose::allrequested);
    chooser->cmdall1rank->click();
    EXPECT_EQ(all.count(), 1);
    // The all-modes summary locks the chooser until it closes.
    auto* summary = find<frmall1rank>();
    ASSERT_TRUE(summary);
    EXPECT_FALSE(chooser->isEnabled());
    summary->close();
    EXPECT_TRUE(chooser->isEnabled());

    chooser->modebutton(u"cmdkanatango")->click();
    ranking = find<frmscore2>();
    ASSERT_TRUE(ranking);
    // The ranking receives the chosen mode's folder, folder number and caption. The caption also
    // goes into the ranking's title, which the frame's title then matches.
    EXPECT_EQ(ranking->choice.lblfolder, "data/kanatango/");
    EXPECT_EQ(ranking->choice.lblfoldernumber, "145");
    EXPECT_EQ(ranking->choice.lblcmdcaption, QStringLiteral(u"日本語かな"));
    EXPECT_EQ(ranking->windowTitle(),
        title->windowTitle() + idsp + QStringLiteral(u"日本語かな") + idsp + QStringLiteral(u"成績"));
    EXPECT_EQ(frame->windowTitle(), ranking->windowTitle());
    EXPECT_TRUE(iswindowcovered(*chooser));  // not locked: only covered by the window in front
    // The ranking opens at the chooser's position and so covers it exactly.
    EXPECT_EQ(ranking->pos(), chooser->pos());

    // The per-item rankings and the history open over the ranking window, on its mode.
    ranking->cmdrankother->click();
    auto* items = find<frmrankother>();
    ASSERT_TRUE(items);
    EXPECT_TRUE(items->windowTitle().endsWith(QStringLiteral(u"日本語かな　項目別順位")));
    items->cmdreturn->click();
    settle();
    ranking->cmdrireki->click();
    auto* history = find<frmrireki>();
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->windowTitle().endsWith(QStringLiteral(u"日本語かな　成績")));
    history->cmdreturn->click();
    settle();

    // Esc reaches only the window in front: first the ranking, then the chooser.
    QTest::keyClick(ranking->cmdreturn, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(ranking);
    ASSERT_TRUE(chooser && chooser->isVisible());
    EXPECT_TRUE(chooser->isEnabled());
    chooser->modebutton(u"cmdallrandom")->click();
    ranking = find<frmscore2>();
    ASSERT_TRUE(ranking);
    // Another mode gives another folder with the same folder number, 145.
    EXPECT_EQ(ranking->choice.lblfoldernumber, "145");
    EXPECT_EQ(ranking->choice.lblfolder, "data/allrandom/");
    ranking->cmdreturn->click();
    // Return closes the ranking and then Esc closes the chooser; once both are gone the title is
    // enabled again.
    QTest::keyClick(chooser->cmdreturn, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(chooser);
    EXPECT_TRUE(title->isEnabled());
}

// The chooser under the ranking window has its own Alt+N (日本国地名ローマ字) and Alt+B;
// an access key animates its button's click, which lands a moment later.
TEST_F(RankingWindows, AccessKeysReachOnlyTheWindowInFront)
{
    mode.write();
    ASSERT_TRUE(openranking());
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QSignalSpy chosen(chooser.data(), &frmscorechoose::modechosen);
    // Alt+N and Alt+B act here on the ranking's page buttons, so the first rank goes from 1 to 21
    // and back to 1. The zero count of modechosen proves that the chooser's buttons with the same
    // keys were not clicked. qWaitFor covers the delay of the animated click.
    QTest::keySequence(frame->windowHandle(), QKeySequence(QStringLiteral("Alt+N")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ranking->lblrank[0]->text() == "21"; }, 2000));
    QTest::keySequence(frame->windowHandle(), QKeySequence(QStringLiteral("Alt+B")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ranking->lblrank[0]->text() == "1"; }, 2000));
    EXPECT_EQ(chosen.count(), 0);
}

// One row for each count of games written; ranks are shown twenty to a page.
struct PagingCase {
    const char* name;
    qint64 games;
    int pages;  // pages reached with "next"
    QString lastPageFirstRank;
    int lastPageGames;  // rows of the last page holding a game
};

class RankingPages : public RankingWindows, public ::testing::WithParamInterface<PagingCase> { };

TEST_P(RankingPages, NextAndPreviousShowEveryRankAndStopAtTheRules)
{
    const PagingCase& c = GetParam();
    mode.games = c.games;
    // Only the count of games matters here, so the fixture's copies are not written.
    mode.withCopies = false;
    mode.write();
    ASSERT_TRUE(openranking());
    // The previous button is hidden on the first page.
    EXPECT_FALSE(ranking->cmdx20b->isVisible());
    int pages = 1;
    // Clicks next for as long as it is shown, and the cap of 10 pages ends the loop if the button
    // never hides. A full page still offers next: 20 games give a second page that starts at 21
    // and holds no game.
    while (ranking->cmdx20n->isVisible() && pages < 10) {
        ranking->cmdx20n->click();
        ++pages;
        EXPECT_TRUE(ranking->cmdx20b->isVisible());
    }
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(ranking->lblrank[0]->text(), c.lastPageFirstRank);
    EXPECT_EQ(
        ranking->lblrank[0]->toolTip(), QStringLiteral(" %1位の秒間打鍵速度グラフを表示").arg(c.lastPageFirstRank));
    const QStringList scores = column(ranking->lblscorerank);
    // The empty score cells of the last page are its rows without a game. For 45 games the third
    // page holds ranks 41–45, so 15 of its 20 cells are empty.
    EXPECT_EQ(scores.count(QString()), frmscore2::rows - c.lastPageGames);
    // pages − 1 clicks of previous lead back to the first page, where the previous button hides
    // again.
    for (int k = 1; k < pages; ++k) ranking->cmdx20b->click();
    EXPECT_EQ(ranking->lblrank[0]->text(), "1");
    EXPECT_FALSE(ranking->cmdx20b->isVisible());
}

// Each test is named after its row.
INSTANTIATE_TEST_SUITE_P(Counts, RankingPages,
    ::testing::Values(PagingCase{"None", 0, 1, "1", 0}, PagingCase{"OnePageFull", 20, 2, "21", 0},
        PagingCase{"OneOver", 21, 2, "21", 1}, PagingCase{"TwoPagesFull", 40, 3, "41", 0},
        PagingCase{"PartOfThirdPage", 45, 3, "41", 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Without mode.write() the folder holds no games. The totals are zero and no damage message shows,
// yet the ranks are still numbered 1–20. A rank click opens no graph, though lblranks records rank
// 1, and the delete button opens no confirmation.
TEST_F(RankingWindows, NoGameShowsZeroTotalsAndOpensNothing)
{
    ASSERT_TRUE(openranking());
    EXPECT_EQ(ranking->lblkeikenkaisuu->text(), QStringLiteral(u" 0回"));
    EXPECT_EQ(ranking->lblkeikenhit->text(), QStringLiteral(u" 0打"));
    EXPECT_EQ(ranking->lblkeikensec->text(), QStringLiteral(u" 0時間00分00秒"));
    EXPECT_FALSE(ranking->lbldamaged->isVisible());
    EXPECT_EQ(column(ranking->lblrank).join(','), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    EXPECT_FALSE(clickrank(0));
    EXPECT_EQ(ranking->lblranks, 1);
    ranking->cmdderite->click();
    EXPECT_FALSE(find<frmscorederite>());
}

TEST_F(RankingWindows, SpeedHeaderTogglesTheUnitOfThisAndLaterPages)
{
    mode.write();
    ASSERT_TRUE(openranking());
    EXPECT_EQ(ranking->lblsokudo->text(), QStringLiteral(u"速度（打／分）"));
    EXPECT_EQ(ranking->lblfunkanmojirank[0]->text(), "171.43");  // 30 kana in 10.5 s
    EXPECT_EQ(ranking->lblsegettimerank[0]->text(), "10.500");
    // Rank 1 has 21 keystrokes in 10.5 s, which is 2 a second or 120 a minute. Its fastest
    // interval gives 240 and its slowest 120.
    EXPECT_EQ(ranking->lblhitkanbyouhrank[0]->text(), "120.00");
    EXPECT_EQ(ranking->lblhitkanbyoutoprank[0]->text(), "240.00");
    EXPECT_EQ(ranking->lblhitkanbyoubottomrank[0]->text(), "120.00");
    EXPECT_EQ(ranking->lbllevelrank[0]->text(), QStringLiteral(u"Ｌ1"));
    EXPECT_EQ(ranking->lblnowrank[0]->text(), "2026/01/02 12:00:00");

    // Clicking the header switches to seconds per keystroke: 60 / 120 = 0.500 and 60 / 240 =
    // 0.250. The kana-per-minute column does not change.
    QTest::mouseClick(ranking->lblsokudo, Qt::LeftButton);
    EXPECT_EQ(ranking->lblsokudo->text(), QStringLiteral(u"速度（秒／打）"));
    EXPECT_EQ(ranking->lblhitkanbyouhrank[0]->text(), "0.500");
    EXPECT_EQ(ranking->lblhitkanbyoutoprank[0]->text(), "0.250");
    EXPECT_EQ(ranking->lblhitkanbyoubottomrank[0]->text(), "0.500");
    // The unit stays switched on the next page. Rank 21 is 41 keystrokes in 20.5 s, again 0.500 s
    // each, and 30 kana in 20.5 s give 87.80 a minute.
    ranking->cmdx20n->click();
    EXPECT_EQ(ranking->lblhitkanbyouhrank[0]->text(), "0.500");  // rank 21: 20.5 s, 41 keystrokes
    EXPECT_EQ(ranking->lblfunkanmojirank[0]->text(), "87.80");

    // A second click on the header returns to keystrokes per minute.
    QTest::mouseClick(ranking->lblsokudo, Qt::LeftButton);
    EXPECT_EQ(ranking->lblsokudo->text(), QStringLiteral(u"速度（打／分）"));
    EXPECT_EQ(ranking->lblhitkanbyouhrank[0]->text(), "120.00");
}

TEST_F(RankingWindows, OneChangedStatusDigitShowsFuseiHidesButtonsAndStillDeletes)
{
    mode.write();
    const QString status = mode.folder + "statusnumber.dat";
    // Byte 1 becomes '1' or '2', whichever it is not, so the file always differs from the one
    // written.
    fixtures::changecharacter(status, 1, readbytes(status)[1] == '1' ? '2' : '1');
    ASSERT_TRUE(openranking());
    // The totals and every cell of every column show 不正, and the paging, item-ranking and history
    // buttons hide; only delete and return stay.
    for (QLabel* total : {ranking->lblkeikenkaisuu, ranking->lblkeikenhit, ranking->lblesckaisuu, ranking->lblkeikensec,
             ranking->lblkeikenros})
        EXPECT_EQ(total->text(), QStringLiteral(u"不正"));
    const QStringList fusei(frmscore2::rows, QStringLiteral(u"不正"));
    for (const auto* cells :
        {&ranking->lblrank, &ranking->lblfunkanmojirank, &ranking->lblsegettimerank, &ranking->lbllevelrank,
            &ranking->lblhitkanbyouhrank, &ranking->lblhitkanbyoutoprank, &ranking->lblhitkanbyoubottomrank,
            &ranking->lblscorerank, &ranking->lblmissrank, &ranking->lblseigoriturank, &ranking->lblnowrank})
        EXPECT_EQ(column(*cells), fusei);
    for (QPushButton* hidden : {ranking->cmdx20b, ranking->cmdx20n, ranking->cmdrankother, ranking->cmdrireki})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(ranking->cmdderite->isVisible());
    EXPECT_TRUE(ranking->cmdreturn->isVisible());

    // The header still toggles its unit, but the cells keep showing 不正 and no rank opens a graph.
    QTest::mouseClick(ranking->lblsokudo, Qt::LeftButton);
    EXPECT_EQ(ranking->lblsokudo->text(), QStringLiteral(u"速度（秒／打）"));
    EXPECT_EQ(ranking->lblhitkanbyouhrank[0]->text(), QStringLiteral(u"不正"));
    EXPECT_FALSE(clickrank(0));

    ranking->cmdderite->click();
    frmscorederite* confirm = find<frmscorederite>();
    ASSERT_TRUE(confirm);
    confirmdeletion(confirm);
    // Deletion still works on the edited folder and writes allkeiken.ini back as five zero lines,
    // each ending in CRLF.
    EXPECT_EQ(readbytes(mode.folder + "allkeiken.ini"), "0\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST_F(RankingWindows, DeletionWritesTheResetStateRemovesTheCopiesAndWipesTheTable)
{
    mode.write();
    ASSERT_TRUE(openranking());
    // The deletion starts on page 2, so the wipe below can be seen reaching rows that show ranks
    // 21–40.
    ranking->cmdx20n->click();
    ranking->cmdderite->click();
    QPointer<frmscorederite> confirm = find<frmscorederite>();
    ASSERT_TRUE(confirm);
    // The ranking stays disabled while the confirmation is open.
    EXPECT_FALSE(ranking->isEnabled());
    EXPECT_EQ(confirm->windowTitle(), QStringLiteral(u"成績削除確認"));
    EXPECT_EQ(confirm->Label1->text(), QStringLiteral(u"本当に成績を削除しますか？"));

    // Enter right away presses the focused Cancel: nothing is deleted.
    const QByteArray before = readbytes(mode.folder + "score.dat");
    // Cancel holds the focus when the confirmation opens, so Return closes it and score.dat keeps
    // its bytes.
    QTest::keyClick(confirm->cmdreturn, Qt::Key_Return);
    settle();
    EXPECT_FALSE(confirm);
    EXPECT_TRUE(ranking->isEnabled());
    EXPECT_EQ(readbytes(mode.folder + "score.dat"), before);

    ranking->cmdderite->click();
    confirm = find<frmscorederite>();
    ASSERT_TRUE(confirm);
    // The wipe starts with the deletion, one row a tick; its timer is stopped as it
    // starts, so that no tick comes while the test waits, and the test runs the ticks.
    bool wipestarted = false;
    QObject::connect(confirm, &frmscorederite::deleted, ranking, [this, &wipestarted] {
        wipestarted = ranking->timederite.isActive();
        ranking->timederite.stop();
    });
    confirmdeletion(confirm);
    settle();
    EXPECT_FALSE(confirm);
    EXPECT_TRUE(ranking->isEnabled());

    // Each file of the expected reset folder must match byte for byte, and a failure prints the
    // file's name.
    const auto& reset = fixtures::expectedresetfolder();
    for (auto file = reset.begin(); file != reset.end(); ++file)
        EXPECT_EQ(readbytes(mode.folder + file.key()), file.value()) << file.key().toStdString();
    // Each rank-copy folder is left with a single copy, numbered 1.
    EXPECT_EQ(
        QDir(mode.folder + "seimituhitkanbyourank").entryList(QDir::Files), QStringList{"seimituhitkanbyou 1.dat"});
    EXPECT_EQ(QDir(mode.folder + "dakenkeyrank").entryList(QDir::Files), QStringList{"dakenkey 1.dat"});
    RecordSweeper::instance().waitidle();  // the old copies are removed behind the deletion
    EXPECT_EQ(setasidefolders(mode.folder), QStringList());

    // The counter label appears at 0, before the first tick.
    EXPECT_TRUE(ranking->lbltimederitei->isVisible());
    EXPECT_EQ(ranking->lbltimederitei->text(), "0");
    EXPECT_TRUE(wipestarted);
    // Each tick wipes one row. After the first tick the counter reads 1, the totals read zero and
    // the paging buttons hide.
    ranking->timederite_Timer();
    EXPECT_EQ(ranking->lbltimederitei->text(), "1");
    EXPECT_EQ(ranking->lblkeikenkaisuu->text(), QStringLiteral(u" 0回"));
    EXPECT_EQ(ranking->lblkeikenhit->text(), QStringLiteral(u" 0打"));
    EXPECT_EQ(ranking->lblesckaisuu->text(), QStringLiteral(u" 0回"));
    EXPECT_EQ(ranking->lblkeikensec->text(), QStringLiteral(u" 0時間00分00秒"));
    EXPECT_EQ(ranking->lblkeikenros->text(), QStringLiteral(u" 0時間00分00秒"));
    EXPECT_FALSE(ranking->cmdx20b->isVisible());
    EXPECT_FALSE(ranking->cmdx20n->isVisible());
    EXPECT_EQ(ranking->lblrank[1]->text(), "22");  // the wipe has not reached row 2 yet
    // Ticks 2 to 20 finish the 20 rows. The counter then reads 削除終了, the timer is stopped, and the
    // page shows ranks 1–20 with empty cells.
    for (int tick = 2; tick <= 20; ++tick) ranking->timederite_Timer();
    EXPECT_EQ(ranking->lbltimederitei->text(), QStringLiteral(u"削除終了"));
    EXPECT_FALSE(ranking->timederite.isActive());
    EXPECT_EQ(column(ranking->lblrank).join(','), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    EXPECT_EQ(column(ranking->lblscorerank), QStringList(frmscore2::rows, QString()));
    EXPECT_EQ(column(ranking->lblsegettimerank), QStringList(frmscore2::rows, QString()));
}

TEST_F(RankingWindows, DeletionThatCannotWriteSaysSoAndReportsNothing)
{
    mode.games = 3;
    mode.write();
    ASSERT_TRUE(openranking());
    // allkeiken.ini is replaced by a folder of the same name, so writing the reset file must fail.
    QFile::remove(mode.folder + "allkeiken.ini");
    QDir().mkpath(mode.folder + "allkeiken.ini");  // a folder where the file must go
    ranking->cmdderite->click();
    QPointer<frmscorederite> confirm = find<frmscorederite>();
    ASSERT_TRUE(confirm);
    QSignalSpy deleted(confirm.data(), &frmscorederite::deleted);
    confirmdeletion(confirm);
    // A failed write emits no deleted signal. The confirmation stays open with the failure text,
    // the wipe counter never appears, and Cancel enables the ranking again.
    EXPECT_EQ(deleted.count(), 0);
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_TRUE(confirm->Label1->text().startsWith(QStringLiteral(u"成績を削除できませんでした。")));
    EXPECT_FALSE(ranking->lbltimederitei->isVisible());
    confirm->cmdreturn->click();
    EXPECT_TRUE(ranking->isEnabled());
}

TEST_F(RankingWindows, MissingModeFolderShowsAMessageAndDeletionRebuildsIt)
{
    // With the whole mode folder gone, the ranking names allkeiken.ini in its damage message and
    // shows zero totals.
    QDir(mode.folder).removeRecursively();
    ASSERT_TRUE(openranking());
    EXPECT_TRUE(ranking->lbldamaged->isVisible());
    EXPECT_TRUE(ranking->lbldamaged->text().contains("allkeiken.ini"));
    EXPECT_EQ(ranking->lblkeikenkaisuu->text(), QStringLiteral(u" 0回"));
    ranking->cmdderite->click();
    frmscorederite* confirm = find<frmscorederite>();
    ASSERT_TRUE(confirm);
    confirmdeletion(confirm);
    // Deletion rebuilds the folder, and the keystroke copy for rank 1 holds just CRLF. After the
    // wipe's 20 ticks the damage message is hidden.
    EXPECT_EQ(readbytes(mode.folder + "dakenkeyrank/dakenkey 1.dat"), "\r\n");
    for (int tick = 1; tick <= 20; ++tick) ranking->timederite_Timer();
    EXPECT_FALSE(ranking->lbldamaged->isVisible());
}

// A gigabyte of zero bytes where a ranking file stands: the ranking opens on the
// damaged-file message instead of reading it through.
TEST_F(RankingWindows, AHugeRankingFileShowsItsDamageMessage)
{
    mode.write();
    // 1 << 30 bytes, one gibibyte, are written over score.dat.
    fixtures::makehuge(mode.folder + "score.dat", qint64(1) << 30);
    ASSERT_TRUE(openranking());
    EXPECT_TRUE(ranking->lbldamaged->isVisible());
    EXPECT_TRUE(
        ranking->lbldamaged->text().contains(QStringLiteral(u"記録ファイル「score.dat」が読めないか壊れています。")))
        << ranking->lbldamaged->text().toStdString();
}

TEST_F(RankingWindows, RankClickOpensTheGraphOfThatRankFromItsCopies)
{
    mode.write();
    ASSERT_TRUE(openranking());
    // Page 2, third row: rank 23, which has 43 keystrokes in 21.5 s as the games are written.
    ranking->cmdx20n->click();
    QPointer<frmhitkanbyou> graph = clickrank(2);
    ASSERT_TRUE(graph);
    EXPECT_EQ(ranking->lblranks, 23);
    EXPECT_EQ(graph->r, 23);
    // The ranking stays disabled while the graph is open and is enabled again once the graph
    // closes.
    EXPECT_FALSE(ranking->isEnabled());
    EXPECT_EQ(
        graph->windowTitle(), title->windowTitle() + idsp + QStringLiteral(u"日本語ローマ字 23位の打鍵速度グラフ"));
    EXPECT_EQ(graph->graph->graph().keystrokes(), 43);
    EXPECT_EQ(graph->graph->lblsegettime2->text(), "21.5");
    EXPECT_FALSE(graph->lblfusei->isVisible());
    EXPECT_TRUE(graph->cmdrankb->isVisible());
    EXPECT_TRUE(graph->cmdrankn->isVisible());
    EXPECT_EQ(graph->height(), px(frmhitkanbyou::heightTwips));
    EXPECT_TRUE(graph->isWindow());  // a small window with a border and a close box
    // The graph opens 3300 twips below the ranking's top-left corner on screen.
    EXPECT_EQ(graph->pos(), ranking->mapToGlobal(QPoint(0, 0)) + QPoint(0, px(3300)));

    // The typed-text view opens on the keys, and its counter carries on across ranks.
    QTest::mouseClick(graph->lbldakenkey, Qt::LeftButton);
    // Each click on lbldakenkey moves to the next view in the order keys, kana, kanji, closed. The
    // window grows to openHeightTwips while a view is open.
    EXPECT_EQ(graph->txtdakenkey->toPlainText(), "keys23");
    EXPECT_EQ(graph->lbldakenkey->text(), QStringLiteral(u"打鍵文字"));
    EXPECT_EQ(graph->height(), px(frmhitkanbyou::openHeightTwips));
    // Moving to rank 24 closes the view and sets the height back. The next click still shows the
    // kana view, so the view count carries on from rank 23.
    graph->cmdrankn->click();
    EXPECT_EQ(graph->r, 24);
    EXPECT_EQ(graph->height(), px(frmhitkanbyou::heightTwips));
    EXPECT_EQ(graph->graph->graph().keystrokes(), 44);
    QTest::mouseClick(graph->lbldakenkey, Qt::LeftButton);
    EXPECT_EQ(graph->txtdakenkey->toPlainText(), QStringLiteral(u"かな24"));
    EXPECT_EQ(graph->lbldakenkey->text(), QStringLiteral(u"平仮名文字"));

    graph->close();
    settle();
    EXPECT_FALSE(graph);
    EXPECT_TRUE(ranking->isEnabled());
    ranking->cmdx20b->click();
    // A new graph for rank 1 goes on with the same count: its first click shows the kanji view,
    // and the next click closes the view with the caption 打鍵文字表示. Rank 1 has no previous button.
    graph = clickrank(0);
    ASSERT_TRUE(graph);
    EXPECT_FALSE(graph->cmdrankb->isVisible());
    QTest::mouseClick(graph->lbldakenkey, Qt::LeftButton);
    EXPECT_EQ(graph->txtdakenkey->toPlainText(), QStringLiteral(u"漢字1"));
    QTest::mouseClick(graph->lbldakenkey, Qt::LeftButton);
    EXPECT_EQ(graph->lbldakenkey->text(), QStringLiteral(u"打鍵文字表示"));
    EXPECT_EQ(graph->height(), px(frmhitkanbyou::heightTwips));
    // Esc closes the graph window itself.
    QTest::keyClick(graph, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(graph);
    EXPECT_TRUE(ranking->isEnabled());

    // Two clicks of next from page 1 reach page 3. Row 5 is rank 45, the last game, so its graph
    // offers no next until previous has moved to rank 44.
    ranking->cmdx20n->click();
    ranking->cmdx20n->click();
    graph = clickrank(4);
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->r, 45);
    EXPECT_FALSE(graph->cmdrankn->isVisible());
    graph->cmdrankb->click();
    EXPECT_TRUE(graph->cmdrankn->isVisible());
    graph->close();
    settle();
    // Row 6 is rank 46, which holds no game: no graph opens, yet lblranks records 46.
    EXPECT_FALSE(clickrank(5));  // rank 46 holds no game
    EXPECT_EQ(ranking->lblranks, 46);
}

TEST_F(RankingWindows, EditedOrDamagedCopyShowsAMessageUntilAGoodRank)
{
    mode.write();
    // In rank 3's copy, the character just before the last quote becomes '7' or '8', whichever it
    // is not. Rank 5's copy is removed.
    const QString copy = seimituhitkanbyoucopy(mode.folder, 3);
    const QByteArray bytes = readbytes(copy);
    const qsizetype digit = bytes.lastIndexOf('"') - 1;
    fixtures::changecharacter(copy, digit, bytes[digit] == '7' ? '8' : '7');
    QFile::remove(seimituhitkanbyoucopy(mode.folder, 5));
    ASSERT_TRUE(openranking());
    // Rank 2's copy is intact, so no message shows, and a mouse move over the box shows the box's
    // tooltip.
    QPointer<frmhitkanbyou> graph = clickrank(1);
    ASSERT_TRUE(graph);
    EXPECT_FALSE(graph->lblfusei->isVisible());
    const QPoint overBox = pxpoint(5040, 1200);  // inside the graph box, on the window itself
    QMouseEvent move(
        QEvent::MouseMove, overBox, graph->mapToGlobal(overBox), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(graph->graph, &move);
    EXPECT_TRUE(graph->graph->tooltipshown());
    EXPECT_TRUE(graph->graph->lbltooltip->text().startsWith(QStringLiteral(u"打鍵数")));
    // Rank 3 shows its message over rank 2's curve, and next stays available, so rank 4 can still
    // be reached.
    graph->cmdrankn->click();
    EXPECT_EQ(graph->r, 3);
    EXPECT_TRUE(graph->lblfusei->isVisible());
    EXPECT_EQ(graph->lblfusei->text(), QStringLiteral(u"不正な処理がされているため表示できません"));
    EXPECT_EQ(graph->graph->graph().keystrokes(), 22);  // rank 2 stays under the message
    EXPECT_TRUE(graph->cmdrankn->isVisible());
    // Rank 4 draws again, with its 24 keystrokes.
    graph->cmdrankn->click();
    EXPECT_FALSE(graph->lblfusei->isVisible());
    EXPECT_EQ(graph->graph->graph().keystrokes(), 24);
    // Rank 5's message names its removed copy, and rank 6 then draws again.
    graph->cmdrankn->click();
    EXPECT_TRUE(graph->lblfusei->isVisible());
    EXPECT_TRUE(graph->lblfusei->text().contains("seimituhitkanbyou 5.dat"));
    graph->cmdrankn->click();
    EXPECT_FALSE(graph->lblfusei->isVisible());
}

// The four windows as a player sees them: the ranked game's graph draws each of
// its curves. Pictures of the windows:
//   N7V_SCREENSHOT_DIR=/tmp/shots build/tests/ui_tests --gtest_filter='*Screenshot*'
TEST_F(RankingWindows, ScreenshotsOfTheFourWindows)
{
    mode.write();
    QList<double> varied = {0};
    // The first interval is 0, and the 21 that follow, one for each of rank 1's keystrokes, lie
    // between 0.30 and 0.70 s. For example, k = 1 gives 7 % 9 = 7 and so 0.65, while k = 2 gives
    // 14 % 9 = 5 and so 0.55.
    for (int k = 1; k <= 21; ++k) varied.append(.3 + .05 * (k * 7 % 9));
    // Rank 1's copy is rewritten with these intervals and the check number made from them and the
    // folder number, so its graph draws varied curves.
    writebytes(
        seimituhitkanbyoucopy(mode.folder, 1), intervalbytes(varied, seimitunumberof(varied, mode.foldernumber)));
    const QString folder = qEnvironmentVariable("N7V_SCREENSHOT_DIR");
    auto save = [&](QWidget& w, const char* name) {
        // Pictures are saved only when N7V_SCREENSHOT_DIR is set; otherwise the windows are still
        // opened and the curves still checked.
        if (!folder.isEmpty()) {
            EXPECT_TRUE(w.grab().save(folder + "/" + name));
        }
    };
    title->cmdscorechoose->click();
    chooser = find<frmscorechoose>();
    ASSERT_TRUE(chooser);
    save(*frame, "record-chooser.png");
    chooser->modebutton(u"cmdtango")->click();
    ranking = find<frmscore2>();
    ASSERT_TRUE(ranking);
    save(*frame, "ranking-window.png");
    QPointer<frmhitkanbyou> graph = clickrank(0);
    ASSERT_TRUE(graph);
    QTest::mouseClick(graph->lbldakenkey, Qt::LeftButton);
    const QImage drawn = graph->graph->grab().toImage();
    // Each of the four curve colours must cover more than 20 pixels of the grabbed graph box.
    for (const int curve : {graphbox::colour::interval, graphbox::colour::cumulativemean, graphbox::colour::elapsed,
             graphbox::colour::sixthSpeed}) {
        EXPECT_GT(pixelswhere(drawn, drawn.rect(), samecolour(colourfromnumber(curve))), 20)
            << "no curve of colour " << curve;
    }
    save(*graph, "ranked-game-graph.png");
    graph->close();
    // The confirmation is opened and grabbed but never confirmed, so nothing is deleted.
    ranking->cmdderite->click();
    frmscorederite* confirm = find<frmscorederite>();
    ASSERT_TRUE(confirm);
    save(*confirm, "record-deletion.png");
}

}  // namespace
}  // namespace n7v
