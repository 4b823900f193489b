/*
 * Checks how resultscreentext turns a ResultRecords into display strings and how readresultrecords
 * loads a result folder written by fixtures::ResultFolder. The records helper builds a game with a
 * chosen saved-game count and rank, so each test changes only the fields it checks. The reading
 * tests write a folder into a temporary directory, then remove or shorten files. They check which
 * file names land in damagedFiles, in what order, and what damagedfilesmessage makes of that list.
 */
#include "core/records/resultrecords.h"
#include "core/records/resultscreentext.h"
#include "core/records/timetext.h"
#include "shared/resultfolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace n7v;

namespace {

// Appends one table row per saved game, up to resultRankRows. With saved 3, r.rows holds indexes
// 0..2, and any later screen row has no record behind it.
ResultRecords records(qint64 saved, qint64 rank)
{
    ResultRecords r;
    r.totals.keikenkaisuu = saved;
    r.game.rank = rank;
    r.game.score = 300;
    r.game.segettime = 100;
    for (qint64 i = 1; i <= std::min<qint64>(saved, resultRankRows); ++i) {
        SeisekiRow row;
        row.segettime = 50;
        row.hiraganahit = 200;
        row.score = 301;
        row.hitkanbyoutop = .2;
        row.hitkanbyoubottom = .3;
        r.rows.append(row);
    }
    return r;
}

}  // namespace

TEST(ResultScreenText, KeystrokesPerMinuteAreCutToTwoDecimals)
{
    struct Row {
        qint64 score;
        double seconds;
        const char* text;
    };
    // 301 keystrokes in 97 s give 301 x 60 / 97 = 186.1855..., shown as 186.18 because it is cut
    // rather than rounded. 300 in 100 s gives exactly 180 with no decimals. Zero seconds gives an
    // empty text instead of a division.
    for (const Row& row : {Row{301, 97, "186.18"}, Row{300, 100, "180"}, Row{50, 0, ""}}) {
        ResultRecords r = records(1, 1);
        r.game.score = row.score;
        r.game.segettime = row.seconds;
        EXPECT_EQ(resultscreentext(r).funkanhit, QString::fromLatin1(row.text)) << row.score << " in " << row.seconds;
    }
}

TEST(ResultScreenText, RankTextAndMarker)
{
    struct Row {
        qint64 saved, rank;
        const char16_t* text;
        std::optional<double> markerTop;
    };
    // The two markers shown step 240 per rank, since 4860 + 9 x 240 = 7020. Rank 12 lies past the
    // ten table rows, so it has no marker.
    const Row rows[] = {
        {3, 1, u" 1位/ 3回中", 4860},
        {25, 10, u" 10位/ 25回中", 7020},
        {25, 12, u" 12位/ 25回中", std::nullopt},
    };
    for (const Row& row : rows) {
        const ResultScreenText t = resultscreentext(records(row.saved, row.rank));
        EXPECT_EQ(t.rank, QString::fromUtf16(row.text));
        EXPECT_EQ(t.markerTop, row.markerTop);
    }
}

TEST(ResultScreenText, TableRowsPastTheSavedGamesStayEmpty)
{
    ResultRecords r = records(3, 1);
    r.rows[2].segettime = 0;  // a row without time has no speeds
    const ResultScreenText t = resultscreentext(r);
    // Row 0 has 50 s, 200 hiragana hits and score 301. That gives 200 x 60 / 50 = 240 and 301 x 60
    // / 50 = 361.2. The bounds give 60 / .2 = 300 for the top and 60 / .3 = 200 for the bottom.
    EXPECT_EQ(t.rows[0].funkanmoji, "240.00");
    EXPECT_EQ(t.rows[0].segettime, "50.000");
    EXPECT_EQ(t.rows[0].hitkanbyouh, "361.20");
    EXPECT_EQ(t.rows[0].hitkanbyoutop, "300.00");
    EXPECT_EQ(t.rows[0].hitkanbyoubottom, "200.00");
    EXPECT_EQ(t.rows[0].score, "301");
    // Row 2 has a record but no time, while rows 3 and 9 have no saved game; neither kind shows
    // speeds.
    for (const ResultTableRow& row : {t.rows[2], t.rows[3], t.rows[9]}) {
        EXPECT_EQ(row.funkanmoji, "");
        EXPECT_EQ(row.hitkanbyouh, "");
        EXPECT_EQ(row.hitkanbyoutop, "");
        EXPECT_EQ(row.hitkanbyoubottom, "");
    }
    // Only rows with no saved game also blank their time and score.
    EXPECT_EQ(t.rows[3].segettime, "");
    EXPECT_EQ(t.rows[3].score, "");
}

TEST(ResultScreenText, TotalsAsTimeAndCounts)
{
    // 3909 s is 1 h, 5 min and 9 s, with minutes and seconds padded to two digits. 400000 s is 111
    // h plus 400 s, which is 6 min 40 s, so hours are not wrapped.
    EXPECT_EQ(timetext(3909), QStringLiteral(u" 1時間05分09秒"));
    EXPECT_EQ(timetext(3725), QStringLiteral(u" 1時間02分05秒"));
    EXPECT_EQ(timetext(0), QStringLiteral(u" 0時間00分00秒"));
    EXPECT_EQ(timetext(400000), QStringLiteral(u" 111時間06分40秒"));
    ResultRecords r = records(1, 1);
    r.totals.keikenhit = 1200;
    r.totals.esckaisuu = 0;
    const ResultScreenText t = resultscreentext(r);
    EXPECT_EQ(t.keikenhit, QStringLiteral(u" 1200打"));
    EXPECT_EQ(t.esckaisuu, QStringLiteral(u" 0回"));
}

// Only keikenkaisuu and rank are set here; every other expected value is whatever the fixture
// writes by default.
TEST(ResultRecords, ReadsTheFilesOfAFinishedGame)
{
    QTemporaryDir dir;
    // The trailing slash is needed because file names are joined straight onto this string, as in
    // folder + "temp.dat".
    const QString folder = dir.path() + "/tango/";
    fixtures::ResultFolder written;
    written.keikenkaisuu = 25;
    written.rank = 12;
    written.write(folder);

    const ResultRecords r = readresultrecords(folder);
    EXPECT_TRUE(r.damagedFiles.isEmpty()) << r.damagedFiles.join(',').toStdString();
    EXPECT_EQ(r.totals.keikenkaisuu, 25);
    EXPECT_EQ(r.totals.keikenros, 61);
    EXPECT_EQ(r.game.rank, 12);
    EXPECT_EQ(r.game.level, QStringLiteral(u"Ｃ級"));
    EXPECT_EQ(r.game.seigoritu, "90.91%");
    EXPECT_DOUBLE_EQ(r.game.hitkanbyoubottom, .5);
    ASSERT_EQ(r.rows.size(), 10);  // only the first ten ranks
    EXPECT_DOUBLE_EQ(r.rows[9].segettime, 20);
    EXPECT_EQ(r.rows[9].level, QStringLiteral(u"Ｌ10"));
    EXPECT_EQ(r.rows[0].now, QDateTime(QDate(2026, 1, 16), QTime(21, 3, 44)));
    EXPECT_EQ(r.intervals.size(), 31);  // s(0..30), not the check number after them
    EXPECT_EQ(r.dakenkeylines,
        (std::array<QString, 3>{"konnnitiha", QStringLiteral(u"こんにちは"), QStringLiteral(u"今日は")}));
}

TEST(ResultRecords, MissingAndShortFilesAreNamed)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/tango/";
    fixtures::ResultFolder written;
    written.intervals = {0, .5, .5};  // fewer than score + 1
    written.write(folder);
    QFile::remove(folder + "temp.dat");
    // With temp.dat gone the game reads as 0 keystrokes: only s(0) is expected.
    ResultRecords r = readresultrecords(folder);
    EXPECT_EQ(r.damagedFiles, QStringList{"temp.dat"});
    EXPECT_EQ(r.game.score, 0);

    // Writing again brings temp.dat back. With the score read again, the three stored intervals
    // fall short of score + 1, so seimituhitkanbyou.dat is named as well.
    written.write(folder);
    QFile::remove(folder + "allmiss.dat");
    QFile(folder + "dakenkey.dat").resize(3);
    r = readresultrecords(folder);
    EXPECT_EQ(r.damagedFiles, (QStringList{"allmiss.dat", "seimituhitkanbyou.dat", "dakenkey.dat"}));
    EXPECT_TRUE(r.intervals.isEmpty());  // a short interval list draws no graph
    EXPECT_EQ(damagedfilesmessage(r.damagedFiles),
        QStringLiteral(
            u"記録ファイルが見つからないか、途中で切れています：allmiss.dat、seimituhitkanbyou.dat、dakenkey.dat"));
    // An empty list of damaged files gives an empty message rather than a bare heading.
    EXPECT_EQ(damagedfilesmessage({}), "");
}
