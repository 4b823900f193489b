// Recovery of a mode folder from what an interrupted save left: a committed
// journal is carried out from any point it had reached, as often as it is
// interrupted again; anything begun before the commit point is dropped.
#include "gamefixture.h"

#include "core/common/fileops.h"
#include "core/game/recordset.h"
#include "core/game/recordsweeper.h"
#include "core/game/recordtransaction.h"
#include "core/records/resultrecords.h"

#include <atomic>
#include <chrono>
#include <future>
#include <sys/stat.h>
#include <thread>

namespace n7v::testing_game {
namespace {

const QString tango = u"data/tango/"_s;

QString copy(int rank) { return seimituhitkanbyoucopy(tango, rank); }

void rename(const QString& from, const QString& to) { ASSERT_TRUE(renamereplacing(from, to)) << from.toStdString(); }

// How far the interrupted save had come, done here by hand on the files.
struct Interruption {
    const char* name;
    std::function<void()> progress;
};

class JournalRecovery : public GameFixture, public ::testing::WithParamInterface<Interruption> {
protected:
    // Ranks 1 to 3 hold "r1" to "r3" and rank 4 the empty file after the last rank;
    // the journal appends a history row, moves each copy one rank down and writes
    // the new rank 1.
    void SetUp() override
    {
        GameFixture::SetUp();
        for (int rank = 1; rank <= 3; ++rank) writetext(copy(rank), u"r%1"_s.arg(rank));
        writetext(copy(4), u"\r\n"_s);
        writetext(tango + u"allrireki.dat"_s, u"\r\nrow1\r\n"_s);
        writetext(tango + u"seimituhitkanbyourank seimituhitkanbyou 1.dat.writing"_s, u"new"_s);
        writetext(tango + u"records.journal"_s, journal);
    }

    void expectnewset()
    {
        EXPECT_EQ(readtext(copy(1)), u"new"_s);
        EXPECT_EQ(readtext(copy(2)), u"r1"_s);
        EXPECT_EQ(readtext(copy(3)), u"r2"_s);
        EXPECT_EQ(readtext(copy(4)), u"r3"_s);
        EXPECT_EQ(readtext(tango + u"allrireki.dat"_s), u"\r\nrow1\r\nrow2\r\n"_s);
        EXPECT_EQ(QDir(tango).entryList({u"records.*"_s, u"*.writing"_s}), QStringList());
    }

public:
    static inline const QString journal = u"n7v record journal 2\n"
                                          "append\tallrireki.dat\t8\t"_s
        + QString::fromLatin1(QByteArray("row2\r\n").toBase64())
        + u"\n"
          "shift\tseimituhitkanbyourank/seimituhitkanbyou\t1\t3\t"
          "seimituhitkanbyourank%20seimituhitkanbyou%201.dat.writing\n"
          "end\t2\n"_s;
};

TEST_P(JournalRecovery, RollsForwardFromWhereverTheSaveStopped)
{
    GetParam().progress();
    ASSERT_TRUE(recoverrecords(tango));
    expectnewset();
    ASSERT_TRUE(recoverrecords(tango));  // nothing left to do, nothing changes
    expectnewset();
}

// The mode folder's own files land for a reader of them at once; the copies are
// left as they stand until a reader of the copies (or the next change) needs them.
TEST_P(JournalRecovery, AReaderOfTheModeFolderFinishesItsFilesAndLeavesTheCopies)
{
    GetParam().progress();
    const auto copies = snapshot(tango + u"seimituhitkanbyourank/"_s);
    EXPECT_TRUE(RecordAccess(tango, RecordAccess::mainfiles).ok());
    EXPECT_EQ(readtext(tango + u"allrireki.dat"_s), u"\r\nrow1\r\nrow2\r\n"_s);
    EXPECT_EQ(snapshot(tango + u"seimituhitkanbyourank/"_s), copies);
    EXPECT_TRUE(rankcopiespending(tango));
    ASSERT_TRUE(recoverrecords(tango));
    expectnewset();
    EXPECT_FALSE(rankcopiespending(tango));
}

// At start-up, what a save cut short left is finished behind the windows.
TEST_P(JournalRecovery, TheSweeperAtStartUpFinishesIt)
{
    GetParam().progress();
    RecordSweeper::instance().sweepleftovers({QDir(tango).absolutePath() + u'/'});
    RecordSweeper::instance().waitidle();
    expectnewset();
}

// The journal has become the tail once the history row is in: the renumbering is
// all that is left.
void landed()
{
    writetext(tango + u"allrireki.dat"_s, u"\r\nrow1\r\nrow2\r\n"_s);
    rename(tango + u"records.journal"_s, tango + u"records.tail"_s);
}

void moveddownto(int rank)
{
    landed();
    for (int from = 3; from >= rank; --from) rename(copy(from), copy(from + 1));
}

INSTANTIATE_TEST_SUITE_P(Points, JournalRecovery,
    ::testing::Values(Interruption{"AtTheCommitPoint", [] {}},
        Interruption{"HistoryAppendedJournalStillInPlace",
            [] { writetext(tango + u"allrireki.dat"_s, u"\r\nrow1\r\nrow2\r\n"_s); }},
        Interruption{"HistoryAppendedTwiceOver",
            [] { writetext(tango + u"allrireki.dat"_s, u"\r\nrow1\r\nrow2\r\nrow2\r\n"_s); }},
        Interruption{"ModeFolderLanded", landed}, Interruption{"FirstCopyMoved", [] { moveddownto(3); }},
        Interruption{"TwoCopiesMoved", [] { moveddownto(2); }},
        Interruption{"EveryCopyMovedNewOneNotPlaced", [] { moveddownto(1); }},
        Interruption{"EverythingDoneButTheTailRemains",
            [] {
                moveddownto(1);
                rename(tango + u"seimituhitkanbyourank seimituhitkanbyou 1.dat.writing"_s, copy(1));
            }}),
    [](const ::testing::TestParamInfo<Interruption>& info) { return std::string(info.param.name); });

// Saves landing on one thread while another reads: a reader of the mode folder's
// files sees the old set or the new one whole, and a reader of the copies sees
// them beside the ranking they belong to.
class ConcurrentReaders : public GameFixture { };

TEST_F(ConcurrentReaders, SeeTheOldSetOrTheNewOneNeverAMix)
{
    // Every file operation of a save takes a while, so that reads fall in the middle of saves.
    setrecordstephook([] { std::this_thread::sleep_for(std::chrono::microseconds(500)); });
    std::atomic<bool> saving = true;
    std::thread saver([this, &saving] {
        // Each game faster than the last: every copy moves on every save.
        for (int game = 0; game < 15; ++game) {
            Play p;
            p.hits = 21 + game;
            p.milliseconds = 60000 - game * 1000;
            EXPECT_EQ(play(p).outcome, FinishResult::saved);
        }
        saving = false;
    });
    std::atomic<int> copyReads = 0;
    std::thread copyReader([&saving, &copyReads] {
        while (saving) {
            const RecordAccess whole(tango, RecordAccess::wholeset);
            const RecordSet held = readrecordset(tango, 104);
            if (held.records.rows.isEmpty()) continue;
            const qint64 score = held.records.rows.first().score;
            EXPECT_TRUE(intervalfiletrusted(readintervalfile(copy(1), score), 104)) << "rank 1 of " << score;
            ++copyReads;
        }
    });
    int reads = 0;
    while (saving) {
        const RecordSet set = readrecordset(tango, 104);
        EXPECT_FALSE(set.damaged) << set.message.toStdString();
        EXPECT_FALSE(set.fuseiflag);
        EXPECT_EQ(set.records.rows.size(), set.records.keiken.keikenkaisuu);
        ++reads;
        std::this_thread::sleep_for(std::chrono::microseconds(200));  // a save may begin to land meanwhile
    }
    saver.join();
    copyReader.join();
    setrecordstephook(nullptr);
    EXPECT_GT(reads, 0);
    EXPECT_GT(copyReads, 0);
}

// A save lands for the result screen before its files are flushed: from inside
// the callback, a reader on another thread finds the game in the files the result
// screen and the history read, whether the copies below it are still to be
// renumbered or not.
struct LandingCase {
    const char* name;
    qint64 milliseconds;  // after games of 50, 60 and 70 s
    qint64 rank;
};

class SaveLanding : public GameFixture, public ::testing::WithParamInterface<LandingCase> { };

TEST_P(SaveLanding, AReaderAtLandedFindsTheNewGame)
{
    for (const qint64 ms : {50000, 60000, 70000}) {
        Play earlier;
        earlier.milliseconds = ms;
        ASSERT_EQ(play(earlier).outcome, FinishResult::saved);
    }
    Play p;
    p.hits = 80;
    p.milliseconds = GetParam().milliseconds;
    FinishPlan plan = planfinish(state_, playedfigures(p));
    ASSERT_TRUE(plan.writes);
    ResultRecords result;
    Rireki history;
    bool landed = false;
    const auto read = [&] {
        landed = true;
        std::async(std::launch::async, [&] {
            result = readresultrecords(tango);
            history = readrireki(tango, 4);
        }).get();
    };
    QString error;
    ASSERT_TRUE(plan.save.write(plan.after, &error, {}, read)) << error.toStdString();
    ASSERT_TRUE(landed);
    EXPECT_EQ(result.damagedFiles, QStringList());
    EXPECT_EQ(result.totals.keikenkaisuu, 4);
    EXPECT_EQ(result.game.rank, GetParam().rank);
    EXPECT_EQ(result.game.score, p.hits);
    EXPECT_EQ(result.intervals.size(), p.hits + 1);
    EXPECT_FALSE(history.damaged) << history.message.toStdString();
    ASSERT_EQ(history.rows.size(), 4);
    EXPECT_EQ(history.rows.last().score, p.hits);
}

INSTANTIATE_TEST_SUITE_P(Games, SaveLanding,
    ::testing::Values(LandingCase{"FirstWithCopiesToRenumber", 40000, 1}, LandingCase{"Last", 80000, 4}),
    [](const ::testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

// A save's progress, for the bar over the window: the total it reports is the
// number of steps the save takes, so that done reaches it with the last step (the
// new game's copy placed) and never before or beyond.
struct ProgressCase {
    const char* name;
    qint64 newrank;
    qint64 ranks;  // copies saved before
};

class SaveProgress : public GameFixture, public ::testing::WithParamInterface<ProgressCase> { };

TEST_P(SaveProgress, ReachesItsTotalWithItsLastStep)
{
    const ProgressCase& c = GetParam();
    for (qint64 rank = 1; rank <= c.ranks; ++rank) writetext(copy(int(rank)), u"r%1"_s.arg(rank));
    writetext(copy(int(c.ranks + 1)), u"\r\n"_s);
    RecordTransaction change(tango);
    change.append(tango + u"allrireki.dat"_s, "row\r\n");
    change.rewrite(tango + u"temp.dat"_s, "game\r\n");
    change.shiftup(seimituhitkanbyoustem(tango), c.newrank, c.ranks, "new", emptylinebytes());
    struct Report {
        qint64 done;
        qint64 total;
        bool placed;  // the new game's copy is at its rank
    };
    QList<Report> reports;
    change.onprogress([&reports, &c](qint64 done, qint64 total) {
        reports.append({done, total, readtext(copy(int(c.newrank))) == u"new"_s});
    });
    ASSERT_TRUE(change.commit()) << change.errorstring().toStdString();
    ASSERT_FALSE(reports.isEmpty()) << "the save never reported its end";
    for (const Report& r : std::as_const(reports)) {
        EXPECT_EQ(r.total, reports.first().total);
        EXPECT_LE(r.done, r.total);
    }
    EXPECT_EQ(reports.last().done, reports.last().total) << "the save never reported its end";
    EXPECT_TRUE(reports.last().placed) << "the end was reported before the last step";
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveProgress,
    ::testing::Values(ProgressCase{"FirstOfThree", 1, 3}, ProgressCase{"LastOfThree", 3, 3}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

class Leftovers : public GameFixture { };

// Stopped at exit part of the way through a folder set aside, the sweeper leaves
// the rest to the next start.
TEST_F(Leftovers, AFolderSetAsideAndNotYetRemovedIsRemovedAtTheNextStart)
{
    const QString aside = tango + u"dakenkeyrank.deleted-1-1/"_s;
    ASSERT_TRUE(QDir().mkpath(aside));
    for (int rank = 1; rank <= 200; ++rank) writetext(aside + u"dakenkey %1.dat"_s.arg(rank), u"x"_s);
    setrecordstephook([] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    RecordSweeper::instance().sweep(QDir(aside).absolutePath());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    RecordSweeper::instance().stop();
    setrecordstephook(nullptr);
    EXPECT_EQ(setasidefolders(tango), QStringList{tango + u"dakenkeyrank.deleted-1-1"_s});
    RecordSweeper::instance().sweepleftovers({QDir(tango).absolutePath() + u'/'});
    RecordSweeper::instance().waitidle();
    EXPECT_EQ(setasidefolders(tango), QStringList());
}

// Whatever lies in a folder set aside, the removal follows no link out of it,
// takes no name the system would cut short for another folder, and ends.
TEST_F(Leftovers, TheRemovalOfAFolderSetAsideStaysInsideItAndEnds)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    writetext(u"outside.txt"_s, u"mine"_s);
    const QString aside = tango + u"dakenkeyrank.deleted-1-1/"_s;
    ASSERT_TRUE(QDir().mkpath(aside + u"deeper/deepest"_s));
    writetext(aside + u"deeper/deepest/dakenkey 1.dat"_s, u"x"_s);
    ASSERT_TRUE(QFile::link(QDir::currentPath(), aside + u"deeper/everything"_s));
    ASSERT_EQ(mkfifo(QFile::encodeName(aside + u"pipe"_s).constData(), 0600), 0);
    const QString linkedAside = tango + u"seimituhitkanbyourank.deleted-2-2"_s;
    ASSERT_TRUE(QFile::link(QDir(u"data"_s).absolutePath(), linkedAside));
    const auto before = snapshot(u"."_s);

    const QString absoluteTango = QDir(tango).absolutePath() + u'/';
    RecordSweeper::instance().sweep(absoluteTango + QChar(u'\0') + u"x"_s);  // names the mode folder to the system
    RecordSweeper::instance().sweep(QDir(linkedAside).absolutePath());
    RecordSweeper::instance().sweepleftovers({absoluteTango});
    RecordSweeper::instance().waitidle();

    EXPECT_FALSE(QFileInfo::exists(aside));
    EXPECT_TRUE(QFileInfo(linkedAside).isSymLink());
    EXPECT_EQ(
        changedfiles(before, snapshot(u"."_s)), QStringList{u"./"_s + aside + u"deeper/deepest/dakenkey 1.dat"_s});
}

// A start clears away what a save killed before its commit point wrote, whether
// or not its mode is opened afterwards.
TEST_F(Leftovers, TheTemporariesOfASaveKilledBeforeItsCommitPointGoAtTheNextStart)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const auto before = snapshot(u"data"_s);
    writetext(tango + u"temp.dat.writing"_s, u"half"_s);
    writetext(tango + u"seimituhitkanbyourank seimituhitkanbyou 1.dat.writing"_s, u"half"_s);
    writetext(tango + u"records.journal.writing"_s, u"n7v record journal 2\nrewrite\t"_s);
    RecordSweeper::instance().sweepleftovers({QDir(tango).absolutePath() + u'/'});
    RecordSweeper::instance().waitidle();
    EXPECT_EQ(QDir(tango).entryList({u"*.writing"_s}), QStringList());
    EXPECT_EQ(changedfiles(before, snapshot(u"data"_s)), QStringList());
}

TEST_F(Leftovers, WhatASaveBeganBeforeItsCommitPointIsDropped)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const auto before = snapshot(u"data"_s);
    writetext(tango + u"temp.dat.writing"_s, u"half"_s);
    writetext(tango + u"records.journal.writing"_s, u"n7v record journal 2\nrewrite\t"_s);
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
    writetext(tango + u"score.dat.writing"_s, u"not whole\r\n"_s);
    const std::pair<const char*, QString> journals[] = {
        {"cut in its first entry", u"n7v record journal 2\nrewrite\tscore.dat"_s},
        {"an entry lost before its end line",
            u"n7v record journal 2\nrewrite\tscore.dat.writing\tscore.dat\nend\t2\n"_s},
    };
    for (const auto& [name, journal] : journals) {
        writetext(tango + u"records.journal"_s, journal);
        const auto before = snapshot(u"data"_s);
        openmode(tango, 104);
        EXPECT_TRUE(state_.recordsdamaged) << name;
        EXPECT_TRUE(state_.recordsmessage.contains(u"記録の保存が途中で止まり"_s))
            << name << ": " << state_.recordsmessage.toStdString();
        EXPECT_EQ(play({}).outcome, FinishResult::notsaved) << name;
        EXPECT_EQ(changedfiles(before, snapshot(u"data"_s)), QStringList()) << name;
    }
}

// The window read the records before a journal was left behind (by a save whose
// carrying out failed): the next save finishes that journal before its own.
TEST_F(Leftovers, ASaveFirstFinishesACommittedJournalEvenOnAModeWithNoGames)
{
    writetext(tango + u"temp.dat.writing"_s, u"left\r\n"_s);
    writetext(tango + u"records.journal"_s,
        u"n7v record journal 2\n"
        "append\tallrireki.dat\t2\t"_s
            + QString::fromLatin1(QByteArray("left row\r\n").toBase64())
            + u"\nrewrite\ttemp.dat.writing\ttemp.dat\nend\t2\n"_s);
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    EXPECT_TRUE(file(u"allrireki.dat"_s).startsWith(u"\r\nleft row\r\n"_s)) << file(u"allrireki.dat"_s).toStdString();
    EXPECT_EQ(file(u"allrireki.dat"_s).count(u"\r\n"_s), 3);
    EXPECT_EQ(QDir(tango).entryList({u"records.*"_s, u"*.writing"_s}), QStringList());
}

TEST_F(Leftovers, AJournalNamingAFileOutsideItsModeFolderIsNotCarriedOut)
{
    writetext(u"outside.txt"_s, u"mine"_s);
    writetext(tango + u"records.journal"_s, u"n7v record journal 2\nrewrite\t../../outside.txt\tscore.dat\nend\t1\n"_s);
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
