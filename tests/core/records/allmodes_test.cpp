// The all-modes summary over a data tree with played, empty, missing and edited folders.
#include "core/game/datatree.h"
#include "core/game/gamefixture.h"
#include "core/records/allmodes.h"

#include <QDir>

namespace n7v::testing_game {
namespace {

// Each test starts from GameFixture's state, then creates the missing data-tree folders so that
// readallmodes finds every mode folder. In the first test it reports 20 rows.
class AllModes : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        createmissingdatatree();
    }
    // Looks up a summary row by its folder path. When no row matches, it records a non-fatal
    // failure and returns the first row, so the caller still gets a reference and the test carries
    // on with its other checks.
    const AllModesRow& rowof(const AllModesSummary& s, const QString& folder)
    {
        for (const AllModesRow& row : s.rows)
            if (row.folder == folder) return row;
        ADD_FAILURE() << "no row for " << folder.toStdString();
        return s.rows.constFirst();
    }
};

TEST_F(AllModes, ShowsTheBestGameOfAPlayedFolderAndZerosForAnEmptyOne)
{
    Play p;
    p.hits = 390;
    p.milliseconds = 45000;
    // The summary reads only saved records, so the played game must be saved before readallmodes
    // is called.
    ASSERT_EQ(play(p).outcome, FinishResult::saved);
    const AllModesSummary s = readallmodes();
    ASSERT_EQ(s.rows.size(), 20);
    EXPECT_FALSE(s.fuseiflag);
    EXPECT_TRUE(s.damagedfolders.isEmpty());
    EXPECT_EQ(s.rows.at(0).caption, u"右手アルファベット"_s);

    const AllModesRow& played = rowof(s, u"data/tango/"_s);
    EXPECT_EQ(played.segettimefolder, u"45"_s);
    // Keys per minute come from the hits and the seconds: 390 × 60 / 45 = 520, shown with two
    // decimals.
    EXPECT_EQ(played.hitkanbyouhfolder, u"520.00"_s);
    EXPECT_EQ(played.scorefolder, u"390"_s);
    EXPECT_EQ(played.keikenkaisuu, u"1"_s);
    // The 45000 ms of the game appear as hours, minutes and seconds with a leading space:
    // 0時間00分45秒.
    EXPECT_EQ(played.keikensec, u" 0時間00分45秒"_s);
    EXPECT_NE(played.statusnumber, u"0"_s);

    const AllModesRow& empty = rowof(s, u"data/english/"_s);
    // A folder with no games leaves its best-game cells empty rather than zero, while the counters
    // and times read zero.
    EXPECT_TRUE(empty.segettimefolder.isEmpty() && empty.hitkanbyouhfolder.isEmpty() && empty.scorefolder.isEmpty());
    EXPECT_EQ(empty.keikenkaisuu, u"0"_s);
    EXPECT_EQ(empty.keikenros, u" 0時間00分00秒"_s);
    EXPECT_EQ(empty.statusnumber, u"0"_s);
    EXPECT_EQ(s.sums.allsegettimefolder, u"45"_s);
    EXPECT_EQ(s.sums.allscorefolder, u"390"_s);
}

TEST_F(AllModes, SumsEachTotalOverTheFoldersAndShowsTheRankOneNumber)
{
    Play p;
    p.milliseconds = 45000;
    ASSERT_EQ(play(p).outcome, FinishResult::saved);
    // Each call starts a game, moves the fake clock on by the given time and aborts it. The
    // aborted time then counts toward the abort total as well as the whole played time.
    const auto abortAfter = [this](qint64 milliseconds) {
        startgame();
        clock_.advance(milliseconds);
        ASSERT_TRUE(abortgame(state_, 10).ok);
    };
    abortAfter(12000);
    // The second abort happens in another folder, so the sums below add across folders, not within
    // one.
    openmode(u"data/english/"_s, 125);
    abortAfter(7000);

    const AllModesSummary s = readallmodes();
    // 45 + 12 + 7 = 64 s, which is shown as 0時間01分04秒.
    EXPECT_EQ(s.sums.allkeikensec, u" 0時間01分04秒"_s);  // 45 + 12 + 7 s
    EXPECT_EQ(s.sums.allkeikenros, u" 0時間00分19秒"_s);  // the two aborted games
    EXPECT_EQ(s.sums.allesckaisuu, u"2"_s);
    EXPECT_EQ(s.sums.allkeikenhit, QString::number(57 + 10 + 10));
    // The number column shows the second line of the status file, the rank-1 number.
    const QStringList status = readtext(u"data/tango/statusnumber.dat"_s).split(u"\r\n"_s);
    ASSERT_GE(status.size(), 2);
    EXPECT_EQ(u'"' + rowof(s, u"data/tango/"_s).statusnumber + u'"', status.at(1));
    EXPECT_NE(status.at(0), status.at(1));
}

TEST_F(AllModes, AMissingFolderIsNamedAndAnEditedOneHidesTheSummary)
{
    ASSERT_EQ(play(Play{}).outcome, FinishResult::saved);
    ASSERT_TRUE(QDir(u"data/kigou"_s).removeRecursively());
    EXPECT_EQ(readallmodes().damagedfolders, QStringList{u"data/kigou/"_s});
    // A missing folder is only listed as damaged; it does not set the edited flag.
    EXPECT_FALSE(readallmodes().fuseiflag);

    QString status = file(u"statusnumber.dat"_s);
    // Swapping the character at index 1 between '1' and '2' always changes it. The status number
    // then no longer matches the records, and fuseiflag is set.
    status[1] = status.at(1) == u'1' ? u'2' : u'1';
    writetext(u"data/tango/statusnumber.dat"_s, status);
    EXPECT_TRUE(readallmodes().fuseiflag);
}

TEST(AllModesUnit, SwitchingWorksOnTheShownTexts)
{
    QList<AllModesRow> rows(2);
    rows[0].segettimefolder = u"45"_s;
    rows[0].hitkanbyoutopfolder = u"480.00"_s;
    rows[0].hitkanbyouhfolder = u"520.00"_s;
    rows[1].hitkanbyoutopfolder = u"stale"_s;
    // switchspeedcells converts the texts already shown, without rereading any records.
    switchspeedcells(rows, SpeedUnit::SecondsPerKey);
    // 60 / 480 = 0.125 s per key.
    EXPECT_EQ(rows[0].hitkanbyoutopfolder, u"0.125"_s);
    // 60 / 520 = 0.11538…, shown as 0.115.
    EXPECT_EQ(rows[0].hitkanbyouhfolder, u"0.115"_s);
    // Row 1 has no time text, so its stale speed cell is cleared instead of converted.
    EXPECT_TRUE(rows[1].hitkanbyoutopfolder.isEmpty());
    switchspeedcells(rows, SpeedUnit::KeysPerMinute);
    EXPECT_EQ(rows[0].hitkanbyoutopfolder, u"480.00"_s);
    // Converting back starts from the rounded 0.115: 60 / 0.115 = 521.739…, shown as 521.74, not
    // the original 520.00.
    EXPECT_EQ(rows[0].hitkanbyouhfolder, u"521.74"_s);  // the shown texts were rounded
}

}  // namespace
}  // namespace n7v::testing_game
