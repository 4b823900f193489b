/*
 * These tests check the ranking view: speed cells in both units, caption and totals texts, paging,
 * and reading a ranked mode folder written by the RankedFolder fixture into a temporary directory.
 * Reading the folder checks the status number and reports damaged files, keeping whatever rows it
 * read. readrankedgame then loads one rank's copied intervals and key lines for the graph. It
 * refuses copies that were edited, hold text, are missing or are oversized, naming the damaged
 * file, and it must work for ranks past 32767.
 */
#include "core/common/datadir_fixture.h"
#include "core/records/rankedgame.h"
#include "core/records/ranking.h"
#include "shared/hugefiles.h"
#include "shared/rankedfolder.h"

#include <gtest/gtest.h>

using namespace n7v;

namespace {

struct SpeedCase {
    const char* name;
    double segettime;
    qint64 score;
    SpeedUnit unit;
    RankingRowText expected;  // only the speed fields and kana per minute are compared
};

// Kana count and stored intervals are fixed, so only time and score vary between cases.
SeisekiRow speedrow(double segettime, qint64 score)
{
    SeisekiRow row;
    row.segettime = segettime;
    row.score = score;
    row.hiraganahit = 300;
    row.hitkanbyoutop = .125;
    row.hitkanbyoubottom = .25;
    return row;
}

class RankingSpeeds : public ::testing::TestWithParam<SpeedCase> { };

TEST_P(RankingSpeeds, CellsFollowTheUnitAndNeverDivideByZero)
{
    const SpeedCase& c = GetParam();
    const RankingRowText t = rankingrowtext(speedrow(c.segettime, c.score), c.unit);
    EXPECT_EQ(t.funkanmoji, c.expected.funkanmoji);
    EXPECT_EQ(t.hitkanbyouh, c.expected.hitkanbyouh);
    EXPECT_EQ(t.hitkanbyoutop, c.expected.hitkanbyoutop);
    EXPECT_EQ(t.hitkanbyoubottom, c.expected.hitkanbyoubottom);
}

RankingRowText speeds(const char* funkanmoji, const char* average, const char* best, const char* worst)
{
    RankingRowText t;
    t.funkanmoji = QString::fromUtf8(funkanmoji);
    t.hitkanbyouh = QString::fromUtf8(average);
    t.hitkanbyoutop = QString::fromUtf8(best);
    t.hitkanbyoubottom = QString::fromUtf8(worst);
    return t;
}

// 60 s and 500 keys give 500.00 per minute, or 60 / 500 = 0.120 s per key. 300 kana in 60 s give
// 300.00. The stored 0.125 and 0.25 s give 480.00 and 240.00. A zero time blanks the per-minute
// cells, while seconds per key keep the stored intervals. A zero score blanks only the mean.
INSTANTIATE_TEST_SUITE_P(Units, RankingSpeeds,
    ::testing::Values(
        SpeedCase{"PerMinute", 60, 500, SpeedUnit::KeysPerMinute, speeds("300.00", "500.00", "480.00", "240.00")},
        SpeedCase{"SecondsPerKey", 60, 500, SpeedUnit::SecondsPerKey, speeds("300.00", "0.120", "0.125", "0.250")},
        SpeedCase{"NoTimePerMinute", 0, 500, SpeedUnit::KeysPerMinute, speeds("", "", "", "")},
        SpeedCase{"NoTimeSecondsPerKeyKeepsStoredIntervals", 0, 500, SpeedUnit::SecondsPerKey,
            speeds("", "", "0.125", "0.250")},
        SpeedCase{
            "NoKeystrokesSecondsPerKey", 60, 0, SpeedUnit::SecondsPerKey, speeds("300.00", "", "0.125", "0.250")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RankingCaptions, UnitCaptionsToggleAndTheGraphCaptionCarriesTheRank)
{
    EXPECT_EQ(speedunitcaption(SpeedUnit::KeysPerMinute), QStringLiteral(u"速度（打／分）"));
    EXPECT_EQ(speedunitcaption(otherspeedunit(SpeedUnit::KeysPerMinute)), QStringLiteral(u"速度（秒／打）"));
    EXPECT_EQ(otherspeedunit(SpeedUnit::SecondsPerKey), SpeedUnit::KeysPerMinute);
    EXPECT_EQ(rankedgraphcaption(QStringLiteral(u"日本語ローマ字"), 3),
        QStringLiteral(u"日本語ローマ字 3位の打鍵速度グラフ"));
    EXPECT_EQ(ranktooltip(21), QStringLiteral(u" 21位の秒間打鍵速度グラフを表示"));
    // 3725 s = 1 h 2 min 5 s, shown as 1時間02分05秒.
    const RankingTotalsText totals = rankingtotalstext({12, 3400, 2, 3725, 0});
    EXPECT_EQ(totals.keikenkaisuu, QStringLiteral(u" 12回"));
    EXPECT_EQ(totals.keikenhit, QStringLiteral(u" 3400打"));
    EXPECT_EQ(totals.keikensec, QStringLiteral(u" 1時間02分05秒"));
    EXPECT_EQ(totals.keikenros, QStringLiteral(u" 0時間00分00秒"));
}

class RankingFolder : public n7v::testing::InTemporaryDirectory {
protected:
    fixtures::RankedFolder mode;
    const QString folder = mode.folder;
    // Each call reads the folder afresh, so edits made between calls show in the result.
    Ranking read() const { return Ranking::read(mode.folder, mode.foldernumber); }
};

struct PagingCase {
    const char* name;
    qint64 games;
    qint64 lastPage;  // the page where "next" disappears
};

class RankingPaging : public RankingFolder, public ::testing::WithParamInterface<PagingCase> { };

TEST_P(RankingPaging, NextStopsAtTheLastPageReachable)
{
    mode.games = GetParam().games;
    mode.withCopies = false;
    mode.write();
    const Ranking ranking = read();
    EXPECT_EQ(ranking.rankrows(), GetParam().games);
    for (qint64 page = 0; page < GetParam().lastPage; ++page) EXPECT_TRUE(ranking.hasnextpage(page)) << page;
    EXPECT_FALSE(ranking.hasnextpage(GetParam().lastPage));
    EXPECT_FALSE(Ranking::haspreviouspage(0));
    EXPECT_TRUE(Ranking::haspreviouspage(1));
}

// With 20 ranks per page, next shows while (page + 1) × 20 ≤ games. With 20 games, page 0 has a
// next that leads to an empty page 1. With 45 games, page 2 gives 60 > 45, so next stops there.
INSTANTIATE_TEST_SUITE_P(Counts, RankingPaging,
    ::testing::Values(PagingCase{"None", 0, 0}, PagingCase{"OnePageFull", 20, 1}, PagingCase{"OneOver", 21, 1},
        PagingCase{"TwoPagesFull", 40, 2}, PagingCase{"PartOfThirdPage", 45, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RankingFolder, ReadsRowsAndVerifiesTheStatusNumber)
{
    mode.write();
    const Ranking ranking = read();
    EXPECT_FALSE(ranking.fuseiflag());
    EXPECT_FALSE(ranking.damaged());
    // Ranks run from 1 to the 45 rows written, so 0 and 46 give no row.
    ASSERT_TRUE(ranking.rowtext(45, SpeedUnit::KeysPerMinute).has_value());
    EXPECT_EQ(ranking.rowtext(45, SpeedUnit::KeysPerMinute)->score, "65");
    EXPECT_EQ(ranking.rowtext(3, SpeedUnit::KeysPerMinute)->segettime, "11.500");
    EXPECT_FALSE(ranking.rowtext(46, SpeedUnit::KeysPerMinute).has_value());
    EXPECT_FALSE(ranking.rowtext(0, SpeedUnit::KeysPerMinute).has_value());

    // Swapping the character at index 1 between '1' and '2' always changes the status number, so
    // the next read is flagged.
    fixtures::changecharacter(
        folder + "statusnumber.dat", 1, bytesof(folder + "statusnumber.dat")[1] == '1' ? '2' : '1');
    EXPECT_TRUE(read().fuseiflag());
}

TEST_F(RankingFolder, MissingOrShortFilesGiveWhatWasReadAndAMessage)
{
    mode.write();
    QFile::remove(folder + "allkeiken.ini");
    const Ranking noTotals = read();
    EXPECT_TRUE(noTotals.damaged());
    EXPECT_TRUE(noTotals.message().contains("allkeiken.ini"));
    // Without the totals file, no ranking rows are kept.
    EXPECT_EQ(noTotals.rankrows(), 0);

    mode.write();
    writebytes(folder + "score.dat", "21\r\n22\r\n");
    const Ranking shortColumn = read();
    EXPECT_TRUE(shortColumn.damaged());
    EXPECT_TRUE(shortColumn.message().contains("score.dat"));
    // A column cut to two values still yields the rows it holds, along with the damage message.
    EXPECT_EQ(shortColumn.rowtext(2, SpeedUnit::KeysPerMinute)->score, "22");

    QDir(folder).removeRecursively();
    EXPECT_TRUE(read().damaged());
}

TEST_F(RankingFolder, RankedGameReadsTheCopiesOfItsRank)
{
    mode.write();
    const Ranking ranking = read();
    const RankedGame game = readrankedgame(folder, mode.foldernumber, ranking, 12);
    EXPECT_TRUE(game.drawable());
    EXPECT_EQ(game.input.keystrokes, 32);
    // The fixture writes 20 + rank keystrokes, so rank 12 has 32.
    EXPECT_EQ(game.input.intervals, fixtures::RankedFolder::intervals(12));
    EXPECT_DOUBLE_EQ(game.input.seconds, 16);
    EXPECT_DOUBLE_EQ(game.input.fastestMean, .25);
    EXPECT_DOUBLE_EQ(game.input.slowestMean, .5);
    EXPECT_EQ(game.dakenkeylines[0], "keys12");
    EXPECT_EQ(game.dakenkeylines[2], QStringLiteral(u"漢字12"));
    EXPECT_EQ(RankedGame::intervalfilename(12), "seimituhitkanbyourank/seimituhitkanbyou 12.dat");
}

TEST_F(RankingFolder, RankedGameRefusesEditedAndDamagedCopies)
{
    mode.write();
    const Ranking ranking = read();
    const QString checked = seimituhitkanbyoucopy(folder, 3);
    const QByteArray bytes = bytesof(checked);
    // The digit just before the last quote lies inside the checked value. Swapping it between 5
    // and 6 always changes it, so the copy fails its check.
    const qsizetype digit = bytes.lastIndexOf('"') - 1;
    fixtures::changecharacter(checked, digit, bytes[digit] == '5' ? '6' : '5');
    const RankedGame edited = readrankedgame(folder, mode.foldernumber, ranking, 3);
    EXPECT_TRUE(edited.fuseiflag);
    EXPECT_FALSE(edited.drawable());
    // Copies are judged per rank, so rank 4 still draws.
    EXPECT_TRUE(readrankedgame(folder, mode.foldernumber, ranking, 4).drawable());

    writebytes(seimituhitkanbyoucopy(folder, 5), "0\r\nabc\r\n");
    const RankedGame text = readrankedgame(folder, mode.foldernumber, ranking, 5);
    EXPECT_FALSE(text.drawable());
    // Text where a number belongs marks the copy as damaged, not as edited.
    EXPECT_FALSE(text.fuseiflag);
    EXPECT_TRUE(text.damagedFiles.contains("seimituhitkanbyourank/seimituhitkanbyou 5.dat"));

    QFile::remove(dakenkeycopy(folder, 6));
    const RankedGame untyped = readrankedgame(folder, mode.foldernumber, ranking, 6);
    // A missing key-line copy only names that file; the graph can still be drawn from the
    // intervals.
    EXPECT_TRUE(untyped.drawable());
    EXPECT_EQ(untyped.damagedFiles, QStringList{"dakenkeyrank/dakenkey 6.dat"});

    EXPECT_FALSE(readrankedgame(folder, mode.foldernumber, ranking, 46).drawable());
}

// Copies far larger than a game writes, or with a line far longer, are named as
// damaged, as a copy cut short is.
TEST_F(RankingFolder, RankedGameRefusesHugeCopies)
{
    mode.write();
    const Ranking ranking = read();
    // One byte over the interval file limit is enough for the copy to be named as damaged.
    fixtures::makehuge(seimituhitkanbyoucopy(folder, 5), intervalFileLimits.filebytes + 1);
    const RankedGame intervals = readrankedgame(folder, mode.foldernumber, ranking, 5);
    EXPECT_FALSE(intervals.drawable());
    EXPECT_FALSE(intervals.fuseiflag);
    EXPECT_EQ(intervals.damagedFiles, QStringList{"seimituhitkanbyourank/seimituhitkanbyou 5.dat"});

    const QByteArray twolines = "keys6\r\nkana6\r\n";
    // The third line runs one byte past the line limit. The two lines before it are still read,
    // and the file is named as damaged.
    fixtures::makehuge(dakenkeycopy(folder, 6), twolines.size() + dakenkeyFileLimits.linebytes + 1, twolines);
    const RankedGame typed = readrankedgame(folder, mode.foldernumber, ranking, 6);
    EXPECT_TRUE(typed.drawable());
    EXPECT_EQ(typed.dakenkeylines[1], "kana6");
    EXPECT_EQ(typed.damagedFiles, QStringList{"dakenkeyrank/dakenkey 6.dat"});
}

TEST_F(RankingFolder, RanksBeyond32767AndLongGamesWork)
{
    // 32770 ranks go past 32767, the largest signed 16-bit value.
    mode.games = 32770;
    mode.withCopies = false;
    mode.write();
    const qint64 rank = 32768;
    RecordTransaction change(mode.folder);
    mode.writecopies(change, rank);
    ASSERT_TRUE(change.commit());
    const Ranking ranking = read();
    EXPECT_EQ(ranking.rankrows(), 32770);
    EXPECT_TRUE(ranking.hasnextpage(1637));
    // Page 1637 ends at rank 32760, and 32760 ≤ 32770 shows next. Page 1638 would end at 32780,
    // which is past the last rank.
    EXPECT_FALSE(ranking.hasnextpage(1638));  // ranks 32761 to 32780
    const RankedGame game = readrankedgame(folder, mode.foldernumber, ranking, rank);
    EXPECT_TRUE(game.drawable());
    // 20 + 32768 = 32788 keystrokes, both as read and as counted by the graph.
    EXPECT_EQ(game.input.keystrokes, 20 + rank);
    EXPECT_EQ(SpeedGraph(game.input).keystrokes(), 20 + rank);
}

}  // namespace
