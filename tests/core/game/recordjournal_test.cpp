// Recovery of a mode folder from what an interrupted save left: a committed
// journal is carried out from any point it had reached, as often as it is
// interrupted again; anything begun before the commit point is dropped.
#include "gamefixture.h"

#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"

namespace n7v::testing_game {
namespace {

const QString tango = u"data/tango/"_s;

QString copy(int rank) { return seimituhitkanbyoucopy(tango, rank); }

void rename(const QString& from, const QString& to) { ASSERT_TRUE(QFile::rename(from, to)) << from.toStdString(); }

// How far the interrupted save had come, done here by hand on the files.
struct Interruption {
    const char* name;
    std::function<void()> progress;
};

class JournalRecovery : public GameFixture, public ::testing::WithParamInterface<Interruption> {
protected:
    // Ranks 1 to 3 hold "r1" to "r3"; the journal moves each one rank down,
    // writes the new rank 1 and appends a history row.
    void SetUp() override
    {
        GameFixture::SetUp();
        for (int rank = 1; rank <= 3; ++rank) writetext(copy(rank), u"r%1"_s.arg(rank));
        writetext(tango + u"allrireki.dat"_s, u"\r\nrow1\r\n"_s);
        writetext(tango + u"seimituhitkanbyourank seimituhitkanbyou 1.dat.writing"_s, u"new"_s);
        writetext(tango + u"records.journal"_s,
            u"n7v record journal 1\n"
            "append\tallrireki.dat\t8\t"_s
                + QString::fromLatin1(QByteArray("row2\r\n").toBase64())
                + u"\n"
                  "move\tseimituhitkanbyourank/seimituhitkanbyou 3.dat\tseimituhitkanbyourank/seimituhitkanbyou 4.dat\n"
                  "move\tseimituhitkanbyourank/seimituhitkanbyou 2.dat\tseimituhitkanbyourank/seimituhitkanbyou 3.dat\n"
                  "move\tseimituhitkanbyourank/seimituhitkanbyou 1.dat\tseimituhitkanbyourank/seimituhitkanbyou 2.dat\n"
                  "rewrite\tseimituhitkanbyourank seimituhitkanbyou 1.dat.writing\t"
                  "seimituhitkanbyourank/seimituhitkanbyou 1.dat\n"
                  "end\t8\n"_s);
    }

    void expectnewset()
    {
        EXPECT_EQ(readtext(copy(1)), u"new"_s);
        EXPECT_EQ(readtext(copy(2)), u"r1"_s);
        EXPECT_EQ(readtext(copy(3)), u"r2"_s);
        EXPECT_EQ(readtext(copy(4)), u"r3"_s);
        EXPECT_EQ(readtext(tango + u"allrireki.dat"_s), u"\r\nrow1\r\nrow2\r\n"_s);
        EXPECT_EQ(QDir(tango).entryList({u"records.journal*"_s, u"*.writing"_s}), QStringList());
        EXPECT_EQ(QDir(tango + u"seimituhitkanbyourank/"_s).entryList({u"*.moving"_s}), QStringList());
    }
};

TEST_P(JournalRecovery, RollsForwardFromWhereverTheSaveStopped)
{
    GetParam().progress();
    ASSERT_TRUE(recoverrecords(tango));
    expectnewset();
    ASSERT_TRUE(recoverrecords(tango));  // nothing left to do, nothing changes
    expectnewset();
}

const QString moving4 = copy(4) + u".moving"_s;
const QString moving3 = copy(3) + u".moving"_s;
const QString moving2 = copy(2) + u".moving"_s;

void firsthalf()
{
    rename(copy(3), moving4);
    rename(copy(2), moving3);
    rename(copy(1), moving2);
    writetext(tango + u"records.journal.moved"_s, QString());
}

INSTANTIATE_TEST_SUITE_P(Points, JournalRecovery,
    ::testing::Values(Interruption{"AtTheCommitPoint", [] {}},
        Interruption{"HistoryAppendedTwiceOver",
            [] { writetext(tango + u"allrireki.dat"_s, u"\r\nrow1\r\nrow2\r\nrow2\r\n"_s); }},
        Interruption{"PartWayThroughTheFirstRenames", [] { rename(copy(3), moving4); }},
        Interruption{"FirstRenamesDone", firsthalf},
        Interruption{"PartWayThroughTheSecondRenames",
            [] {
                firsthalf();
                rename(moving4, copy(4));
            }},
        Interruption{"EverythingDoneButTheJournalRemains",
            [] {
                firsthalf();
                rename(moving4, copy(4));
                rename(moving3, copy(3));
                rename(moving2, copy(2));
                rename(tango + u"seimituhitkanbyourank seimituhitkanbyou 1.dat.writing"_s, copy(1));
                writetext(tango + u"allrireki.dat"_s, u"\r\nrow1\r\nrow2\r\n"_s);
            }}),
    [](const ::testing::TestParamInfo<Interruption>& info) { return std::string(info.param.name); });

class Leftovers : public GameFixture { };

TEST_F(Leftovers, WhatASaveBeganBeforeItsCommitPointIsDropped)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const auto before = snapshot(u"data"_s);
    writetext(tango + u"temp.dat.writing"_s, u"half"_s);
    writetext(tango + u"records.journal.writing"_s, u"n7v record journal 1\nmove\t"_s);
    EXPECT_FALSE(readrecordset(tango, 104).damaged);
    EXPECT_TRUE(changedfiles(before, snapshot(u"data"_s)).isEmpty());
}

TEST_F(Leftovers, AFileSetAsideByTheEarlierWayOfSavingIsPutBack)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const auto before = snapshot(u"data"_s);
    rename(tango + u"score.dat"_s, tango + u"score.dat.previous"_s);
    writetext(tango + u"allmiss.dat.previous"_s, u"older"_s);  // its file is there: dropped
    const RecordSet set = readrecordset(tango, 104);
    EXPECT_FALSE(set.damaged) << set.message.toStdString();
    EXPECT_FALSE(set.fuseiflag);
    EXPECT_TRUE(changedfiles(before, snapshot(u"data"_s)).isEmpty());
}

TEST_F(Leftovers, AJournalThatIsNotWholeIsReportedAndNothingIsSaved)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    writetext(tango + u"records.journal"_s, u"n7v record journal 1\nmove\tscore.dat"_s);
    openmode(tango, 104);
    EXPECT_TRUE(state_.recordsdamaged);
    EXPECT_TRUE(state_.recordsmessage.contains(u"記録の保存が途中で止まり"_s)) << state_.recordsmessage.toStdString();
    const auto before = snapshot(u"data"_s);
    EXPECT_EQ(play({}).outcome, FinishResult::notsaved);
    EXPECT_TRUE(changedfiles(before, snapshot(u"data"_s)).isEmpty());
}

TEST_F(Leftovers, AJournalNamingAFileOutsideItsModeFolderIsNotCarriedOut)
{
    writetext(u"outside.txt"_s, u"mine"_s);
    writetext(tango + u"records.journal"_s, u"n7v record journal 1\nmove\t../../outside.txt\tscore.dat\nend\t2\n"_s);
    openmode(tango, 104);
    EXPECT_TRUE(state_.recordsdamaged);
    EXPECT_EQ(readtext(u"outside.txt"_s), u"mine"_s);
}

TEST_F(Leftovers, AMissingRankFolderFailsTheSaveBeforeAnythingChanges)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    QDir(tango + u"dakenkeyrank/"_s).removeRecursively();
    const auto before = snapshot(u"data"_s);
    const FinishResult result = play({});
    EXPECT_EQ(result.outcome, FinishResult::notsaved);
    EXPECT_TRUE(result.message.contains(u"dakenkeyrank"_s)) << result.message.toStdString();
    EXPECT_TRUE(changedfiles(before, snapshot(u"data"_s)).isEmpty());
}

TEST_F(Leftovers, AResetEmptiesTheRankFoldersAsOneChange)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    ASSERT_TRUE(resetrecordset(tango));
    EXPECT_EQ(
        QDir(tango + u"seimituhitkanbyourank/"_s).entryList(QDir::Files), QStringList{u"seimituhitkanbyou 1.dat"_s});
    EXPECT_EQ(QDir(tango + u"dakenkeyrank/"_s).entryList(QDir::Files), QStringList{u"dakenkey 1.dat"_s});
    EXPECT_EQ(readtext(copy(1)), u"\r\n"_s);
    EXPECT_EQ(readtext(tango + u"allkeiken.ini"_s), u"0\r\n0\r\n0\r\n0\r\n0\r\n"_s);
    EXPECT_EQ(QDir(tango).entryList({u"records.journal*"_s, u"*.writing"_s}), QStringList());
}

}  // namespace
}  // namespace n7v::testing_game
