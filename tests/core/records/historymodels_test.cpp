// The window-free models of the per-item rankings, the play history, the growth
// statistics and the history graphs, on small hand-made histories.
#include "core/game/checknumber.h"
#include "core/records/growth.h"
#include "core/records/historygraph.h"
#include "core/records/itemranking.h"
#include "core/records/playhistory.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

// The same folder number is used to sign each history row and to check it, so the rows built below
// pass their check unless edited.
constexpr int foldernumber = 104;

// Fills only the time, score and stored intervals that ItemRanking reads.
SeisekiRow rankingrow(double segettime, qint64 score, double top, double bottom)
{
    SeisekiRow row;
    row.segettime = segettime;
    row.score = score;
    row.hitkanbyoutop = top;
    row.hitkanbyoubottom = bottom;
    return row;
}

// A history row of a game of 60 s whose kana per minute is `speed`, signed as the game signs it.
RirekiRow historyrow(qint64 kaisuu, double speed)
{
    RirekiRow row;
    row.kaisuu = kaisuu;
    row.segettime = 60;
    row.hiraganahit = qint64(speed);
    // Over 60 s, kana per minute equal the kana count, so the speed is truncated to a whole kana
    // count. The score is twice that count.
    row.score = 2 * row.hiraganahit;
    row.hitkanbyoutop = 0.125;
    row.hitkanbyoubottom = 0.5;
    row.level = u"レベル"_s;
    row.rank = 1;
    // The check number is computed after every other field is set. Changing any field afterwards
    // without re-signing makes the row fail, which the edit tests rely on.
    row.rirekinumber = rirekinumberof(row, foldernumber);
    return row;
}

QList<RirekiRow> historyof(const QList<double>& speeds)
{
    QList<RirekiRow> rows;
    // Game numbers run from 1 in list order, so the last speed is the newest game.
    for (qsizetype i = 0; i < speeds.size(); ++i) rows.append(historyrow(i + 1, speeds.at(i)));
    return rows;
}

TEST(ItemRanking, SortsEachItemApartStablyAndShowsBothUnits)
{
    const ItemRanking ranking(
        {rankingrow(30, 60, 0.3, 0.9), rankingrow(20, 40, 0.2, 0.7), rankingrow(10, 100, 0.3, 1)});
    // Each item is sorted on its own. Seconds per key are time over score: 10 / 100 = 0.1, 30 / 60
    // = 0.5 and 20 / 40 = 0.5. Tops and bottoms sort separately from these.
    EXPECT_EQ(ranking.averages(), (QList<double>{0.1, 0.5, 0.5}));
    EXPECT_EQ(ranking.tops(), (QList<double>{0.2, 0.3, 0.3}));
    EXPECT_EQ(ranking.bottoms(), (QList<double>{0.7, 0.9, 1}));

    const auto page = ranking.page(0);
    EXPECT_EQ(page[1].rank, u"2"_s);
    EXPECT_EQ(page[1].hitkanbyouhrank, u"0.500"_s);
    // A mean of 0.5 s per key shows as 60 / 0.5 = 120.00 keys per minute.
    EXPECT_EQ(page[1].funkanhithrank, u"120.00"_s);
    // The best interval, 0.2 s, gives 60 / 0.2 = 300.00.
    EXPECT_EQ(page[0].funkanhittoprank, u"300.00"_s);
    EXPECT_EQ(page[3].rank, u"4"_s);  // past the last game: the number alone
    EXPECT_TRUE(page[3].hitkanbyouhrank.isEmpty() && page[3].funkanhitbottomrank.isEmpty());
}

TEST(ItemRanking, AGameOfNoKeystrokesGoesLastWithEmptyCells)
{
    // A score of 0 has no seconds per key, so that game sorts after every game that has one.
    const ItemRanking ranking({rankingrow(10, 0, 0, 0.5), rankingrow(10, 20, 0.25, 0.5)});
    const auto page = ranking.page(0);
    EXPECT_EQ(page[0].hitkanbyouhrank, u"0.500"_s);
    EXPECT_TRUE(page[1].hitkanbyouhrank.isEmpty());
    // A stored top interval of 0 still prints 0.000 in seconds, but its per-minute cell stays
    // empty.
    EXPECT_EQ(page[0].hitkanbyoutoprank, u"0.000"_s);
    EXPECT_TRUE(page[0].funkanhittoprank.isEmpty());  // no division by zero
}

struct PagingCase {
    const char* name;
    qint64 count;
    int perPage;
    qint64 page;
    bool previous;
    bool next;
};
// Makes gtest print a parameter as its case name.
void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

class ScorePaging : public ::testing::TestWithParam<PagingCase> { };

TEST_P(ScorePaging, ShowsTheButtonsOfThePage)
{
    const PagingCase& c = GetParam();
    const PageButtons b = pagebuttons(c.page, c.count, c.perPage);
    EXPECT_EQ(b.previous, c.previous);
    EXPECT_EQ(b.next, c.next);
}

// Previous shows on any page after the first. Next shows when the following page starts at or
// before the count: 20 games on page 0 gives 20 ≤ 20, so next leads to an empty page; 45 games on
// page 2 gives 60 > 45, so there is no next.
INSTANTIATE_TEST_SUITE_P(Pages, ScorePaging,
    ::testing::Values(PagingCase{"NoGames", 0, 20, 0, false, false},
        PagingCase{"TwentyGamesFirstPage", 20, 20, 0, false, true},
        PagingCase{"TwentyGamesEmptySecondPage", 20, 20, 1, true, false},
        PagingCase{"FortyFiveGamesMiddle", 45, 20, 1, true, true},
        PagingCase{"FortyFiveGamesLast", 45, 20, 2, true, false},
        PagingCase{"TwentyFiveHistoryLast", 25, 10, 2, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayHistory, PagesNewestFirstWithAPartlyFilledLastPage)
{
    QList<double> speeds;
    for (int i = 1; i <= 25; ++i) speeds.append(100 + i);
    const PlayHistory history(historyof(speeds), foldernumber);
    ASSERT_FALSE(history.fuseiflag());
    // With ten rows per page, pages begin at games 25, 15 and 5. The last page holds games 5 to 1
    // and leaves its sixth row empty.
    EXPECT_EQ(history.page(0, SpeedUnit::KeysPerMinute)[0].rireki, u"25"_s);
    EXPECT_EQ(history.page(1, SpeedUnit::KeysPerMinute)[0].rireki, u"15"_s);
    const auto last = history.page(2, SpeedUnit::KeysPerMinute);
    EXPECT_EQ(last[4].rireki, u"1"_s);
    EXPECT_TRUE(last[5].rireki.isEmpty());
    EXPECT_FALSE(history.buttons(2).next);
    EXPECT_TRUE(history.buttons(1).next);
}

TEST(PlayHistory, ShowsSpeedsInTheChosenUnitAndFractionsWithoutLeadingZero)
{
    // Truncating 0.5 would give no kana, so the row is rebuilt by hand with 1 kana in 0.5 s and a
    // score of 1, then re-signed.
    RirekiRow row = historyrow(1, 0.5);  // no kana: 0 per minute
    row.hiraganahit = 1;
    row.segettime = 0.5;
    row.score = 1;
    row.rirekinumber = rirekinumberof(row, foldernumber);
    const PlayHistory history({row}, foldernumber);
    const HistoryRow perMinute = history.page(0, SpeedUnit::KeysPerMinute)[0];
    EXPECT_EQ(perMinute.segettimerireki, u".500"_s);
    // 1 kana in 0.5 s gives 120.00 per minute. The mean interval, 0.5 / 1 = 0.5 s, also gives
    // 120.00.
    EXPECT_EQ(perMinute.funkanmojirireki, u"120.00"_s);
    EXPECT_EQ(perMinute.hitkanbyouhrireki, u"120.00"_s);
    // The stored top interval of 0.125 s gives 60 / 0.125 = 480.00.
    EXPECT_EQ(perMinute.hitkanbyoutoprireki, u"480.00"_s);
    const HistoryRow seconds = history.page(0, SpeedUnit::SecondsPerKey)[0];
    EXPECT_EQ(seconds.hitkanbyouhrireki, u"0.500"_s);
    EXPECT_EQ(seconds.hitkanbyoutoprireki, u"0.125"_s);
    EXPECT_EQ(formatnoleadingzero(0.5, u".00"_s), u".50"_s);
    EXPECT_EQ(formatnoleadingzero(-0.5, u".00"_s), u"-.50"_s);
}

TEST(PlayHistory, ARowChangedByHandFailsItsCheck)
{
    QList<RirekiRow> rows = historyof({150, 180, 170});
    // The score of game 2 changes without re-signing, so the history is flagged and game 2 is the
    // first failure.
    rows[1].score += 1;
    const PlayHistory history(rows, foldernumber);
    EXPECT_TRUE(history.fuseiflag());
    EXPECT_EQ(history.firstfailedgame(), 2);
}

// The rows at both ends of a history, as readrireki hands them ahead.
RirekiEnds endsof(const QList<RirekiRow>& rows)
{
    RirekiEnds ends;
    // With fewer rows than a page, both ends hold the whole history.
    ends.oldest = rows.first(std::min<qsizetype>(rows.size(), historyRowsPerPage));
    ends.newest = rows.last(std::min<qsizetype>(rows.size(), historyRowsPerPage));
    ends.read = true;
    return ends;
}

// The first page made from only the rows at both ends is the whole history's
// first page, for histories shorter and longer than a page, and with a game
// without time among the oldest (its row of the page stays empty).
TEST(PlayHistory, TheFirstPageFromBothEndsIsTheWholeHistorysFirstPage)
{
    // The counts sit around the ten-row page: under it, on it, just over it and past two pages.
    for (const qint64 games : {1, 9, 10, 11, 19, 25}) {
        for (const bool untimed : {false, true}) {
            QList<double> speeds;
            for (qint64 i = 1; i <= games; ++i) speeds.append(double(100 + i % 7));
            QList<RirekiRow> rows = historyof(speeds);
            if (untimed) {
                // The untimed row is re-signed, so it passes its check but has no time to show.
                rows[0].segettime = 0;
                rows[0].rirekinumber = rirekinumberof(rows[0], foldernumber);
            }
            const PlayHistory history(rows, foldernumber);
            for (const SpeedUnit unit : {SpeedUnit::KeysPerMinute, SpeedUnit::SecondsPerKey}) {
                const auto first = firsthistorypage(endsof(rows), games, foldernumber, unit);
                ASSERT_TRUE(first) << games;
                for (int r = 0; r < historyRowsPerPage; ++r) {
                    EXPECT_EQ(first->at(r).rireki, history.page(0, unit)[r].rireki) << games << " row " << r;
                    EXPECT_EQ(first->at(r).hitkanbyouhrireki, history.page(0, unit)[r].hitkanbyouhrireki);
                }
            }
        }
    }
}

// A row of the first page changed by hand leaves the page to the whole reading;
// a row changed elsewhere is not looked at here.
TEST(PlayHistory, TheFirstPageIsNotMadeFromAnEditedRow)
{
    QList<double> speeds(30, 150);
    // Games 1 and 30 lie among the ten oldest or ten newest rows, so their edit stops the quick
    // page. Game 15 is in neither end, so the page is still made.
    for (const auto& [changed, made] : {std::pair{1, false}, {30, false}, {15, true}}) {
        QList<RirekiRow> rows = historyof(speeds);
        rows[changed - 1].score += 1;
        EXPECT_EQ(firsthistorypage(endsof(rows), 30, foldernumber, SpeedUnit::KeysPerMinute).has_value(), made)
            << changed;
    }
    RirekiEnds unread = endsof(historyof(speeds));
    unread.read = false;
    // Ends that were not read never yield a page.
    EXPECT_FALSE(firsthistorypage(unread, 30, foldernumber, SpeedUnit::KeysPerMinute));
}

// A history longer than the blocks it is checked in (8,192 rows): every game is
// kept, and a row changed by hand is found in whichever block it lies.
struct LongHistoryCase {
    const char* name;
    qint64 changed;  // the game changed by hand, 0 for none
};

class LongHistory : public testing::TestWithParam<LongHistoryCase> {
public:
    // Two full blocks of 8192 rows plus a newest row alone in a third block.
    static constexpr qint64 games = 2 * 8192 + 1;
};

TEST_P(LongHistory, IsReadWholeAndJudgedRowByRow)
{
    QList<RirekiRow> rows;
    rows.reserve(games);
    for (qint64 game = 1; game <= games; ++game) rows.append(historyrow(game, double(100 + game % 50)));
    // Only the score changes, so only the chosen game's check can fail.
    if (const qint64 changed = GetParam().changed; changed > 0) rows[changed - 1].score += 1;
    const PlayHistory history(std::move(rows), foldernumber);
    EXPECT_EQ(history.games(), games);
    EXPECT_EQ(history.list().last().kaisuu, games);
    EXPECT_EQ(history.fuseiflag(), GetParam().changed > 0);
    EXPECT_EQ(history.firstfailedgame(), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(Rows, LongHistory,
    testing::Values(LongHistoryCase{"NoneChanged", 0}, LongHistoryCase{"LastOfTheFirstBlock", 8192},
        LongHistoryCase{"FirstOfTheSecondBlock", 8193}, LongHistoryCase{"TheNewestAloneInTheLastBlock", 2 * 8192 + 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Growth, WorkedSpeedsGiveTheUpdatesMeansAndPredictions)
{
    const PlayHistory history(historyof({150, 180, 170, 200, 200, 260}), foldernumber);
    const Growth growth(history);
    // Speeds 150, 180, 170, 200, 200, 260 set a new best at games 1, 2, 4 and 6. The second 200
    // only equals the best, so it is not an update.
    ASSERT_EQ(growth.kousinkaisuu(), 4);
    QList<qint64> games;
    for (const Update& u : growth.updates()) games.append(u.kaisuu);
    EXPECT_EQ(games, (QList<qint64>{1, 2, 4, 6}));

    const auto page = growth.page(0);
    EXPECT_EQ(page[0].kousin, u"4"_s);
    // Pages list updates newest first. The latest gain is 260 − 200 = 60, and the previous gain
    // was 200 − 180 = 20, so the change in gain is 60 − 20 = 40.
    EXPECT_EQ(page[0].funkanmojibskousin, u"60.00"_s);
    EXPECT_EQ(page[0].funkanmojibsskousin, u"40.00"_s);
    // Update 3 came 4 − 2 = 2 games after update 2, and that came 1 game after update 1, so the
    // change is 1.
    EXPECT_EQ(page[1].kaisuubsskousin, u"1"_s);
    // The second update has a gain but no earlier gain to compare with, and the first update has
    // no gain at all; both show a dash.
    EXPECT_EQ(page[2].funkanmojibsskousin, u"-"_s);
    EXPECT_EQ(page[3].funkanmojibskousin, u"-"_s);
    EXPECT_TRUE(page[4].kousin.isEmpty());

    const GrowthTexts t = growth.texts();
    // The mean gain is (30 + 20 + 60) / 3 = 36.67, and the mean games between updates is (1 + 2 +
    // 2) / 3 = 1.67. Their changes average (−10 + 40) / 2 = 15 and (1 + 0) / 2 = 0.5.
    EXPECT_EQ(t.funkanmojibshkousin, u"36.67"_s);
    EXPECT_EQ(t.kaisuubshkousin, u"1.67"_s);
    EXPECT_EQ(t.funkanmojibsshkousin, u"15.00"_s);
    EXPECT_EQ(t.kaisuubsshkousin, u"0.50"_s);
    // Growth per game is (36.67 + 15) / (1.67 + 0.5) = 23.85. The predicted update game is 6 +
    // 2.17 rounded, which is 8. The next speed is 260 + 36.67 + 15 = 311.67. The probability is 1
    // / 2.17 = 46.15%.
    EXPECT_EQ(t.seityou1da, u"23.85"_s);
    EXPECT_EQ(t.kousinyoteikaisuu, u"8"_s);
    EXPECT_EQ(t.nextfunkanmoji, u"311.67"_s);
    EXPECT_EQ(t.kousinkakuritu, u"46.15%"_s);
}

TEST(Growth, FewUpdatesLeaveThePredictionsAtZero)
{
    const Growth single(PlayHistory(historyof({300, 200, 300}), foldernumber));
    EXPECT_EQ(single.kousinkaisuu(), 1);
    EXPECT_EQ(single.texts().kousinkakuritu, u"0.00%"_s);
    EXPECT_EQ(single.texts().kousinyoteikaisuu, u"0"_s);

    const PlayHistory twoHistory(historyof({100, 200}), foldernumber);
    const Growth two(twoHistory);
    // Two updates give one gain of 100, with no change in gain, so the growth per game stays at 0.
    EXPECT_EQ(two.texts().funkanmojibshkousin, u"100.00"_s);
    EXPECT_EQ(two.texts().seityou1da, u"0.00"_s);

    const Growth none(PlayHistory({}, foldernumber));
    EXPECT_EQ(none.kousinkaisuu(), 0);
    EXPECT_TRUE(none.page(0)[0].kousin.isEmpty());
}

// Mean games between updates 2 plus their change −2 gives 0, so growth and probability show a
// dash. The predicted game is still 5 + 2 − 2 = 5.
TEST(Growth, NoGamesBetweenUpdatesOnAverageShowsADash)
{
    // Updates at games 1, 4 and 5: the games between them (3, 1) and their change (-2) add up to 0.
    const PlayHistory history(historyof({100, 50, 50, 200, 300}), foldernumber);
    const Growth growth(history);
    ASSERT_EQ(growth.kousinkaisuu(), 3);
    EXPECT_EQ(growth.texts().seityou1da, u"-"_s);
    EXPECT_EQ(growth.texts().kousinkakuritu, u"-"_s);
    EXPECT_EQ(growth.texts().kousinyoteikaisuu, u"5"_s);
}

TEST(Growth, ThePredictedGameRoundsHalfToEven)
{
    // Updates at games 1, 2, 4: 4 + 1.5 games between updates + 1 more = 6.5.
    EXPECT_EQ(Growth(PlayHistory(historyof({100, 200, 150, 300}), foldernumber)).texts().kousinyoteikaisuu, u"6"_s);
    // Updates at games 1, 4, 6: 6 + 2.5 - 1 = 7.5.
    EXPECT_EQ(
        Growth(PlayHistory(historyof({100, 50, 50, 200, 150, 300}), foldernumber)).texts().kousinyoteikaisuu, u"8"_s);
}

// The x axis runs from 840 to 9240 with games 4200 apart. The slowest speed sits at y 3000 and the
// fastest at y 480. Segment 1 joins the left edge to game 1 at that game's height.
TEST(HistoryGraph, TwoGamesRiseFromTheBottomToTheTop)
{
    const PlayHistory history(historyof({200, 300}), foldernumber);
    const Growth growth(history);
    const HistoryGraph graph(history, growth);
    const GraphSegment first = graph.history().at(1);
    EXPECT_EQ((std::array{first.x1, first.y1, first.x2, first.y2}), (std::array{840.0, 3000.0, 5040.0, 3000.0}));
    const GraphSegment second = graph.history().at(2);
    EXPECT_EQ((std::array{second.x1, second.y1, second.x2, second.y2}), (std::array{5040.0, 3000.0, 9240.0, 480.0}));
    const GraphSegment update = graph.updates().at(2);
    EXPECT_TRUE(update.drawn);
    EXPECT_EQ((std::array{update.x1, update.y1, update.x2, update.y2}), (std::array{5040.0, 3000.0, 9240.0, 480.0}));
    EXPECT_EQ(graph.funkanmojitop(), u"300.00"_s);
    EXPECT_EQ(graph.funkanmojibottom(), u"200.00"_s);
    EXPECT_EQ(graph.keikenkaisuu(), u"2"_s);
}

TEST(HistoryGraph, EqualSpeedsDrawAFlatLineAndOneGameDrawsNothing)
{
    // When every speed is equal, all segments lie flat on the bottom line, y 3000.
    const PlayHistory equal(historyof({250, 250, 250}), foldernumber);
    const HistoryGraph flat(equal, Growth(equal));
    for (qsizetype i = 1; i <= 3; ++i) {
        EXPECT_TRUE(flat.history().at(i).drawn);
        EXPECT_EQ(flat.history().at(i).y1, 3000);
        EXPECT_EQ(flat.history().at(i).y2, 3000);
    }
    const PlayHistory one(historyof({250}), foldernumber);
    const HistoryGraph single(one, Growth(one));
    EXPECT_EQ(single.funkanmojitop(), u"250.00"_s);
    EXPECT_EQ(single.funkanmojibottom(), u"250.00"_s);
    // With one game, the top and bottom are the same speed and no segment is drawn.
    EXPECT_FALSE(single.history().at(1).drawn);
}

}  // namespace
}  // namespace n7v
