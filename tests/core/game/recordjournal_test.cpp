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
        for (int rank = 1; rank <= 3; ++rank) writeText(copy(rank), u"r%1"_s.arg(rank));
        writeText(tango + u"allrireki.dat"_s, u"\r\nrow1\r\n"_s);
        writeText(tango + u"seimituhitkanbyourank seimituhitkanbyou 1.dat.writing"_s, u"new"_s);
        writeText(tango + u"records.journal"_s,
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

    void expectNewSet()
    {
        EXPECT_EQ(readText(copy(1)), u"new"_s);
        EXPECT_EQ(readText(copy(2)), u"r1"_s);
        EXPECT_EQ(readText(copy(3)), u"r2"_s);
        EXPECT_EQ(readText(copy(4)), u"r3"_s);
        EXPECT_EQ(readText(tango + u"allrireki.dat"_s), u"\r\nrow1\r\nrow2\r\n"_s);
        EXPECT_EQ(QDir(tango).entryList({u"records.journal*"_s, u"*.writing"_s}), QStringList());
        EXPECT_EQ(QDir(tango + u"seimituhitkanbyourank/"_s).entryList({u"*.moving"_s}), QStringList());
    }
};

TEST_P(JournalRecovery, RollsForwardFromWhereverTheSaveStopped)
{
    GetParam().progress();
    ASSERT_TRUE(recoverrecords(tango));
    expectNewSet();
    ASSERT_TRUE(recoverrecords(tango));  // nothing left to do, nothing changes
    expectNewSet();
}

const QString moving4 = copy(4) + u".moving"_s;
const QString moving3 = copy(3) + u".moving"_s;
const QString moving2 = copy(2) + u".moving"_s;

void firstHalf()
{
    rename(copy(3), moving4);
    rename(copy(2), moving3);
    rename(copy(1), moving2);
    writeText(tango + u"records.journal.moved"_s, QString());
}

INSTANTIATE_TEST_SUITE_P(Points, JournalRecovery,
    ::testing::Values(Interruption{"AtTheCommitPoint", [] {}},
        Interruption{"HistoryAppendedTwiceOver",
            [] { writeText(tango + u"allrireki.dat"_s, u"\r\nrow1\r\nrow2\r\nrow2\r\n"_s); }},
        Interruption{"PartWayThroughTheFirstRenames", [] { rename(copy(3), moving4); }},
        Interruption{"FirstRenamesDone", firstHalf},
        Interruption{"PartWayThroughTheSecondRenames",
            [] {
                firstHalf();
                rename(moving4, copy(4));
            }},
        Interruption{"EverythingDoneButTheJournalRemains",
            [] {
                firstHalf();
                rename(moving4, copy(4));
                rename(moving3, copy(3));
                rename(moving2, copy(2));
                rename(tango + u"seimituhitkanbyourank seimituhitkanbyou 1.dat.writing"_s, copy(1));
                writeText(tango + u"allrireki.dat"_s, u"\r\nrow1\r\nrow2\r\n"_s);
            }}),
    [](const ::testing::TestParamInfo<Interruption>& info) { return std::string(info.param.name); });

class Leftovers : public GameFixture { };

TEST_F(Leftovers, WhatASaveBeganBeforeItsCommitPointIsDropped)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const auto before = snapshot(u"data"_s);
    writeText(tango + u"temp.dat.writing"_s, u"half"_s);
    writeText(tango + u"records.journal.writing"_s, u"n7v record journal 1\nmove\t"_s);
    EXPECT_FALSE(readrecordset(tango, 104).damaged);
    EXPECT_TRUE(changedFiles(before, snapshot(u"data"_s)).isEmpty());
}

TEST_F(Leftovers, AFileSetAsideByTheEarlierWayOfSavingIsPutBack)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const auto before = snapshot(u"data"_s);
    rename(tango + u"score.dat"_s, tango + u"score.dat.previous"_s);
    writeText(tango + u"allmiss.dat.previous"_s, u"older"_s);  // its file is there: dropped
    const RecordSet set = readrecordset(tango, 104);
    EXPECT_FALSE(set.damaged) << set.message.toStdString();
    EXPECT_FALSE(set.fuseiflag);
    EXPECT_TRUE(changedFiles(before, snapshot(u"data"_s)).isEmpty());
}

TEST_F(Leftovers, AJournalThatIsNotWholeIsReportedAndNothingIsSaved)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const std::pair<const char*, QString> journals[] = {
        {"cut in its first step", u"n7v record journal 1\nmove\tscore.dat"_s},
        {"a step line lost before its end line", u"n7v record journal 1\nmove\tscore.dat\tallmiss.dat\nend\t4\n"_s},
    };
    for (const auto& [name, journal] : journals) {
        writeText(tango + u"records.journal"_s, journal);
        const auto before = snapshot(u"data"_s);
        openMode(tango, 104);
        EXPECT_TRUE(state_.recordsdamaged) << name;
        EXPECT_TRUE(state_.recordsmessage.contains(u"記録の保存が途中で止まり"_s))
            << name << ": " << state_.recordsmessage.toStdString();
        EXPECT_EQ(play({}).outcome, FinishResult::notsaved) << name;
        EXPECT_EQ(changedFiles(before, snapshot(u"data"_s)), QStringList()) << name;
    }
}

// The window read the records before a journal was left behind (by a save whose
// carrying out failed): the next save finishes that journal before its own.
TEST_F(Leftovers, ASaveFirstFinishesACommittedJournalEvenOnAModeWithNoGames)
{
    writeText(tango + u"temp.dat.writing"_s, u"left\r\n"_s);
    writeText(tango + u"records.journal"_s,
        u"n7v record journal 1\n"
        "append\tallrireki.dat\t2\t"_s
            + QString::fromLatin1(QByteArray("left row\r\n").toBase64())
            + u"\nrewrite\ttemp.dat.writing\ttemp.dat\nend\t2\n"_s);
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    EXPECT_TRUE(file(u"allrireki.dat"_s).startsWith(u"\r\nleft row\r\n"_s)) << file(u"allrireki.dat"_s).toStdString();
    EXPECT_EQ(file(u"allrireki.dat"_s).count(u"\r\n"_s), 3);
    EXPECT_EQ(QDir(tango).entryList({u"records.journal*"_s, u"*.writing"_s}), QStringList());
}

TEST_F(Leftovers, AJournalNamingAFileOutsideItsModeFolderIsNotCarriedOut)
{
    writeText(u"outside.txt"_s, u"mine"_s);
    writeText(tango + u"records.journal"_s, u"n7v record journal 1\nmove\t../../outside.txt\tscore.dat\nend\t2\n"_s);
    openMode(tango, 104);
    EXPECT_TRUE(state_.recordsdamaged);
    EXPECT_EQ(readText(u"outside.txt"_s), u"mine"_s);
}

TEST_F(Leftovers, AMissingRankFolderFailsTheSaveBeforeAnythingChanges)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    QDir(tango + u"dakenkeyrank/"_s).removeRecursively();
    const auto before = snapshot(u"data"_s);
    const FinishResult result = play({});
    EXPECT_EQ(result.outcome, FinishResult::notsaved);
    EXPECT_TRUE(result.message.contains(u"dakenkeyrank"_s)) << result.message.toStdString();
    EXPECT_TRUE(changedFiles(before, snapshot(u"data"_s)).isEmpty());
}

TEST_F(Leftovers, AResetEmptiesTheRankFoldersAsOneChange)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    ASSERT_TRUE(resetRecordSet(tango));
    EXPECT_EQ(
        QDir(tango + u"seimituhitkanbyourank/"_s).entryList(QDir::Files), QStringList{u"seimituhitkanbyou 1.dat"_s});
    EXPECT_EQ(QDir(tango + u"dakenkeyrank/"_s).entryList(QDir::Files), QStringList{u"dakenkey 1.dat"_s});
    EXPECT_EQ(readText(copy(1)), u"\r\n"_s);
    EXPECT_EQ(readText(tango + u"allkeiken.ini"_s), u"0\r\n0\r\n0\r\n0\r\n0\r\n"_s);
    EXPECT_EQ(QDir(tango).entryList({u"records.journal*"_s, u"*.writing"_s}), QStringList());
}

}  // namespace
}  // namespace n7v::testing_game
