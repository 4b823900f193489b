// A child process saves games on a mode of a few hundred games and is killed
// (SIGKILL) at chosen file operations of its saves; after every kill and recovery
// the record set must be whole and hold every game the child had reported saved.
// On a small mode, a save and a deletion are also killed at every one of their
// file operations in turn, and so is the recovery after them. Kill points are
// counted in file operations, not in time, so a busy machine moves none of them.
#include "core/common/datadir_fixture.h"
#include "core/common/modetable.h"
#include "core/common/recordfile.h"
#include "core/game/checknumber.h"
#include "core/game/finishgame.h"
#include "core/game/forkalone.h"
#include "core/game/gameround.h"
#include "core/game/modesetup.h"
#include "core/game/recordset.h"
#include "core/game/recordsweeper.h"
#include "core/game/recordtransaction.h"
#include "core/game/resetstate.h"
#include "core/platform/clock.h"
#include "core/platform/random.h"
#include "shared/entriesbelow.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

const QString folder = u"data/tango/"_s;
constexpr int foldernumber = 104;
constexpr qint64 startingGames = 300;
constexpr int kills = 30;

QByteArray bytesof(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writefile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// Intervals of a game: its number of keystrokes tells the games apart, so a
// per-rank copy beside the wrong game is found by its length alone.
QList<double> intervalsof(qint64 hits, double seconds)
{
    QList<double> s(hits + 1, seconds / double(hits));
    s[0] = 0;
    return s;
}

// A mode holding `games` games, each with its history row and copies. Nothing
// goes on in the background afterwards, so that a child may be forked.
void writestartingset(qint64 games = startingGames)
{
    ASSERT_TRUE(resetrecordset(folder));
    RecordSweeper::instance().waitidle();
    ModeRecords records;
    QByteArray history = "\r\n";
    for (qint64 game = 1; game <= games; ++game) {
        SeisekiRow row;
        row.segettime = 30 + double(game) / 5;  // later games slower: game g is at rank g
        row.score = game;
        row.level = u" 25.  初段"_s;
        row.now = value(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
        row.seigoritu = u"100.00%"_s;
        row.hiraganahit = 300;
        records.rows.append(row);
        history += rirekibytes(rirekirowof(row, game, game, foldernumber));
        const QList<double> s = intervalsof(game, row.segettime);
        writefile(seimituhitkanbyoucopy(folder, game), intervalbytes(s, seimitunumberof(s, foldernumber)));
        writefile(dakenkeycopy(folder, game), dakenkeybytes({u"a"_s, u"b"_s, u"c"_s}));
    }
    writefile(seimituhitkanbyoucopy(folder, games + 1), emptylinebytes());
    writefile(dakenkeycopy(folder, games + 1), emptylinebytes());
    records.keiken = {games, games * 100, 0, games * 40, 0};
    RecordTransaction change(folder);
    stagerankingfiles(change, folder, records.rows);
    stagekeiken(change, folder, records, foldernumber);
    change.rewrite(folder + u"allrireki.dat"_s, history);
    ASSERT_TRUE(change.commit());
}

// The game window on the mode: its records read (which recovers them).
GameState opentango()
{
    GameState state;
    state.row = findmode(folder);
    state.folder = folder;
    state.foldernumber = foldernumber;
    loadrecords(state);
    if (state.recordsdamaged || !setupmode(state).ok) _exit(2);
    return state;
}

// One game of `ms` milliseconds; its number of keystrokes is the number of games
// saved after it, so that its copies tell it apart. `landed` runs when its save
// says the files the result screen reads hold it.
FinishResult::Outcome playonegame(
    GameState& state, ManualClock& clock, qint64 ms, const std::function<void()>& landed = {})
{
    FixedRandom words({0.5});
    startround(state, words);
    const QTime t = clock.now().time();
    markstart(state, double(clock.milliseconds()), t.hour() * 3600 + t.minute() * 60 + t.second());
    clock.advance(ms);
    GameFigures figures;
    figures.hits = state.records.keiken.keikenkaisuu + 1;
    figures.seimituhitkanbyou = intervalsof(figures.hits, double(ms) / 1000);
    figures.segettime = double(ms) / 1000;
    figures.romaline = u"abc"_s;
    figures.kanapos = 1;
    FinishPlan plan = planfinish(state, figures);
    QString error;
    const bool written = !plan.writes || plan.save.write(plan.after, &error, {}, landed);
    return completefinish(state, std::move(plan), written, error).outcome;
}

// Left by a child whose save said its game had landed: from then on a kill must
// not lose the game, however much of the save is still to do.
const QString landedMark = u"landed.mark"_s;

// The file operations of record changes in this process, counted by the records'
// step hook, and a kill just before the one `stepsBeforeKill` steps on (0: none).
std::atomic<qint64> stepsTaken = 0;
std::atomic<qint64> stepsBeforeKill = 0;

void killatstep()
{
    ++stepsTaken;
    if (stepsBeforeKill > 0 && --stepsBeforeKill == 0) raise(SIGKILL);
}

// What the saving child reports after each save.
struct SaveReport {
    qint64 games = 0;  // in the mode's records
    qint64 steps = 0;  // file operations the save made
};

// The child: opens the mode (which recovers it) and saves games, reporting each.
// Its third save is killed at an operation chosen from those of the second.
[[noreturn]] void savegamesuntilkilled(int pipe, unsigned seed)
{
    ManualClock clock{QDateTime(QDate(2026, 1, 15), QTime(10, 0))};
    setappclock(&clock);
    setrecordstephook(killatstep);
    GameState state = opentango();
    std::mt19937 random(seed);
    for (int save = 1;; ++save) {
        const qint64 before = stepsTaken;
        // Anywhere from faster than every game to slower than every game.
        if (playonegame(state, clock, 20000 + qint64(random() % 80000)) != FinishResult::saved) _exit(3);
        const SaveReport report{state.records.keiken.keikenkaisuu, stepsTaken - before};
        if (write(pipe, &report, sizeof report) != sizeof report) _exit(4);
        if (save == 2) stepsBeforeKill = 1 + qint64(random() % std::max<qint64>(1, report.steps));
    }
}

qint64 countlines(const QByteArray& bytes) { return bytes.count("\r\n"); }

// Everything a consistent set holds; returns its game count. The per-rank copies
// are read as their readers read them, once a renumbering left unfinished is done.
qint64 checkconsistent()
{
    EXPECT_TRUE(recoverrecords(folder));
    const RecordSet set = readrecordset(folder, foldernumber);
    EXPECT_FALSE(set.damaged) << set.message.toStdString();
    EXPECT_FALSE(set.fuseiflag);
    const qint64 n = set.records.keiken.keikenkaisuu;
    for (const char* name : {"allsegettime.dat", "score.dat", "alllevel.dat", "allmiss.dat", "allnow.dat",
             "allseigoritu.dat", "allhiraganahit.dat", "allhitkanbyoutop.dat", "allhitkanbyoubottom.dat"})
        EXPECT_EQ(countlines(bytesof(folder + QLatin1String(name))), std::max<qint64>(n, 1))
            << name;  // empty: one line

    EXPECT_EQ(countlines(bytesof(folder + u"allrireki.dat"_s)), n + 1);
    const Rireki rireki = readrireki(folder, n);
    EXPECT_FALSE(rireki.damaged);
    for (qsizetype i = 0; i < rireki.rows.size(); ++i) {
        EXPECT_EQ(rireki.rows[i].kaisuu, i + 1);
        EXPECT_TRUE(rirekitrusted(rireki.rows[i], foldernumber)) << "history row " << i + 1;
    }

    for (qint64 rank = 1; rank <= n && rank <= set.records.rows.size(); ++rank) {
        const qint64 score = set.records.rows[rank - 1].score;
        const QString copy = seimituhitkanbyoucopy(folder, rank);
        EXPECT_EQ(countlines(bytesof(copy)), score + 2) << "copy of rank " << rank;
        EXPECT_TRUE(intervalfiletrusted(readintervalfile(copy, score), foldernumber)) << "copy of rank " << rank;
        EXPECT_EQ(countlines(bytesof(dakenkeycopy(folder, rank))), 3) << "typed copy of rank " << rank;
    }
    EXPECT_EQ(bytesof(seimituhitkanbyoucopy(folder, n + 1)), "\r\n");
    EXPECT_EQ(bytesof(dakenkeycopy(folder, n + 1)), "\r\n");
    EXPECT_FALSE(QFile::exists(seimituhitkanbyoucopy(folder, n + 2)));
    for (const QString& sub : {QString(), u"seimituhitkanbyourank/"_s, u"dakenkeyrank/"_s})
        EXPECT_EQ(QDir(folder + sub).entryList({u"*.writing"_s, u"*.moving"_s, u"records.journal*"_s}), QStringList());
    return n;
}

// A forked process that reports on a pipe.
template <typename Report> class Child {
public:
    template <typename Body> explicit Child(Body body)
    {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = n7v::testing::forkalone();
        if (pid_ == 0) {
            close(fds[0]);
            body(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        pipe_ = fds[0];
    }
    ~Child() { close(pipe_); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits for the next report; false when the child has ended.
    bool next(Report& reported) const { return read(pipe_, &reported, sizeof reported) == sizeof reported; }

    // True when the kill found the child still at work.
    bool kill() const
    {
        ::kill(pid_, SIGKILL);
        return killed();
    }

    // Waits for the child to end; true when it was killed.
    bool killed() const
    {
        int status = 0;
        waitpid(pid_, &status, 0);
        return WIFSIGNALED(status);
    }

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
};

// Lets a child save games until its kill; returns its last report.
SaveReport killwhilesaving(std::mt19937& random, qint64 known)
{
    const unsigned seed = random();
    const Child<SaveReport> child([seed](int pipe) { savegamesuntilkilled(pipe, seed); });
    SaveReport reported{known, 0};
    EXPECT_TRUE(child.next(reported)) << "the child could not open the mode or save";
    while (child.next(reported)) { }
    EXPECT_TRUE(child.killed()) << "the child stopped by itself";
    return reported;
}

// Recovery itself is killed before it is done, at one of its first `steps` file operations.
void killwhilerecovering(std::mt19937& random, qint64 steps)
{
    const qint64 killAt = 1 + qint64(random() % std::max<qint64>(1, steps));
    const Child<qint64> child([killAt](int) {
        stepsBeforeKill = killAt;
        setrecordstephook(killatstep);
        recoverrecords(folder);
    });
    child.killed();
}

// Round `round` of `rounds` kills at an operation of its own stretch of the `steps`
// of a piece of work, the first round at the first and the last at the last.
qint64 killpoint(int round, int rounds, qint64 steps, std::mt19937& random)
{
    if (round == 0) return 1;
    if (round == rounds - 1) return steps;
    return 1 + steps * round / rounds + qint64(random() % std::max<qint64>(1, steps / rounds));
}

// A temporary folder as the current directory; nothing left at work in it afterwards.
class InTemporaryFolder : public n7v::testing::InTemporaryDirectory {
protected:
    void TearDown() override
    {
        RecordSweeper::instance().waitidle();
        InTemporaryDirectory::TearDown();
    }
};

class KilledWhileSaving : public InTemporaryFolder, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override
    {
        InTemporaryFolder::SetUp();
        writestartingset();
    }
};

TEST_P(KilledWhileSaving, LeavesTheOldSetOrTheNewOneAndLosesNoSavedGame)
{
    std::mt19937 random(GetParam());
    qint64 known = startingGames;
    int killedAfterCommit = 0;  // rounds that left a journal to roll forward
    for (int round = 0; round < kills; ++round) {
        const SaveReport last = killwhilesaving(random, known);
        known = last.games;
        killedAfterCommit
            += QFile::exists(folder + u"records.journal"_s) || QFile::exists(folder + u"records.tail"_s) ? 1 : 0;
        killwhilerecovering(random, last.steps);
        const qint64 n = checkconsistent();
        EXPECT_GE(n, known) << "a game reported saved was lost in round " << round;
        EXPECT_LE(n, known + 1) << "round " << round;
        known = n;
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(killedAfterCommit, 0) << "no kill fell after a commit point";
}

// The deletion of a mode's records, killed at any point of its work (the
// removal of the old copies behind it included), leaves every game or none.
TEST_P(KilledWhileSaving, ResetLeavesEveryGameOrNone)
{
    std::mt19937 random(GetParam());
    const auto deleteRecords = [] {
        const bool reset = resetrecordset(folder);
        RecordSweeper::instance().waitidle();
        return reset;
    };
    setrecordstephook(killatstep);  // counts only: no kill is set
    const qint64 before = stepsTaken;
    ASSERT_TRUE(deleteRecords());
    const qint64 reset = stepsTaken - before;
    setrecordstephook(nullptr);
    int emptied = 0;
    int kept = 0;
    const int rounds = kills / 3;
    for (int round = 0; round < rounds; ++round) {
        writestartingset();
        const qint64 killAt = killpoint(round, rounds, reset, random);
        const Child<qint64> child([killAt, &deleteRecords](int) {
            stepsBeforeKill = killAt;
            setrecordstephook(killatstep);
            deleteRecords();
        });
        EXPECT_TRUE(child.killed()) << "the deletion ended before operation " << killAt << " of " << reset;
        if (readrecordset(folder, foldernumber).records.keiken.keikenkaisuu == startingGames) {
            ++kept;
            checkconsistent();
            continue;
        }
        ++emptied;
        EXPECT_EQ(checkconsistent(), 0);
        EXPECT_EQ(QDir(folder + u"seimituhitkanbyourank/"_s).entryList(QDir::Files).size(), 1);
        EXPECT_EQ(QDir(folder + u"dakenkeyrank/"_s).entryList(QDir::Files).size(), 1);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(emptied, 0) << "no kill fell after a reset's commit point";
    EXPECT_GT(kept, 0) << "no kill fell before a reset's commit point";
}

// Two runs with the kill points chosen differently.
INSTANTIATE_TEST_SUITE_P(Seeds, KilledWhileSaving, ::testing::Values(20261214u, 7u),
    [](const ::testing::TestParamInfo<unsigned>& info) { return "Seed" + std::to_string(info.param); });

// ---- killed at a given file operation ----

constexpr qint64 smallGames = 6;

// Runs `action` in a child that kills itself just before its `step`-th file
// operation; true when the action was done before that step came.
template <typename Action> bool runkilledat(qint64 step, Action action)
{
    const Child<qint64> child([step, action](int pipe) {
        stepsBeforeKill = step;
        setrecordstephook(killatstep);
        action();
        const qint64 done = 1;
        if (write(pipe, &done, sizeof done) != sizeof done) _exit(4);
    });
    qint64 done = 0;
    const bool finished = child.next(done);
    child.kill();
    return finished;
}

class KilledAtAStep : public InTemporaryFolder {
protected:
    // Kills `action` at its first, second, third ... file operation on a fresh
    // mode of `smallGames` games, and the recovery after each kill at one of its
    // own; `check` then looks at the mode after a full recovery.
    template <typename Action, typename Check> void killateverystep(Action action, Check check)
    {
        bool finished = false;
        for (qint64 step = 1; !finished && !::testing::Test::HasFailure(); ++step) {
            writestartingset(smallGames);
            finished = runkilledat(step, action);
            // A reader of the mode folder's files finds them whole at once.
            const RecordSet main = readrecordset(folder, foldernumber);
            EXPECT_FALSE(main.damaged) << "step " << step << ": " << main.message.toStdString();
            EXPECT_FALSE(main.fuseiflag) << "step " << step;
            runkilledat(1 + step % 5, [] { recoverrecords(folder); });
            check(step, finished);
            // Nothing left behind trips a later save.
            ManualClock clock{QDateTime(QDate(2026, 2, 1), QTime(10, 0))};
            setappclock(&clock);
            GameState state = opentango();
            EXPECT_EQ(playonegame(state, clock, 1000), FinishResult::saved) << "step " << step;
            setappclock(nullptr);
            checkconsistent();
        }
        EXPECT_TRUE(finished);
    }
};

// A game faster than every saved one: every copy moves one rank down behind the commit point.
TEST_F(KilledAtAStep, AFirstRankedSaveLeavesTheOldSetOrTheNewOne)
{
    killateverystep(
        [] {
            QFile::remove(landedMark);
            ManualClock clock{QDateTime(QDate(2026, 1, 15), QTime(10, 0))};
            setappclock(&clock);
            GameState state = opentango();
            playonegame(state, clock, 1000, [] { writefile(landedMark, "landed"); });
        },
        [](qint64 step, bool finished) {
            const qint64 n = checkconsistent();
            EXPECT_TRUE(n == smallGames || n == smallGames + 1) << "step " << step << ": " << n << " games";
            EXPECT_TRUE(!finished || n == smallGames + 1) << "step " << step;
            EXPECT_TRUE(!QFile::exists(landedMark) || n == smallGames + 1) << "step " << step << ": lost once landed";
            if (n == smallGames + 1) {
                // The new game (of smallGames + 1 keystrokes) at rank 1, every other a rank lower.
                EXPECT_EQ(countlines(bytesof(seimituhitkanbyoucopy(folder, 1))), smallGames + 3) << "step " << step;
                EXPECT_EQ(countlines(bytesof(seimituhitkanbyoucopy(folder, 2))), 1 + 2) << "step " << step;
            }
        });
}

// The rank folders are set aside at the commit point and removed behind it.
TEST_F(KilledAtAStep, ADeletionLeavesEveryGameOrNoneAndNothingBehind)
{
    killateverystep(
        [] {
            resetrecordset(folder);
            RecordSweeper::instance().waitidle();
        },
        [](qint64 step, bool finished) {
            RecordSweeper::instance().sweepleftovers({QDir(folder).absolutePath() + u'/'});
            RecordSweeper::instance().waitidle();
            EXPECT_EQ(setasidefolders(folder), QStringList()) << "step " << step;
            const qint64 n = checkconsistent();
            EXPECT_TRUE(n == smallGames || n == 0) << "step " << step << ": " << n << " games";
            EXPECT_TRUE(!finished || n == 0) << "step " << step;
            if (n == 0) {
                EXPECT_EQ(QDir(folder + u"seimituhitkanbyourank/"_s).entryList(QDir::Files).size(), 1);
                EXPECT_EQ(QDir(folder + u"dakenkeyrank/"_s).entryList(QDir::Files).size(), 1);
            }
        });
}

// Puts the mode folder back as fixtures::entriesbelow listed it.
void putback(const QMap<QString, QByteArray>& entries)
{
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folder));
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it.key().endsWith(u'/'))
            ASSERT_TRUE(QDir().mkpath(it.key()));
        else
            writefile(it.key(), it.value());
    }
}

// The copies of two ranks are missing from the set: the save writes their
// stand-ins past its commit point, before the renumbering. A kill anywhere leaves
// the old set (those copies still missing) or the new one, every copy in its place
// and a stand-in where one was missing.
TEST_F(KilledAtAStep, AFirstRankedSaveOverMissingCopiesLeavesTheOldSetOrTheNewOne)
{
    const QList<qint64> missing = {3, 4};
    writestartingset(smallGames);
    for (const qint64 rank : missing) {
        ASSERT_TRUE(QFile::remove(seimituhitkanbyoucopy(folder, rank)));
        ASSERT_TRUE(QFile::remove(dakenkeycopy(folder, rank)));
    }
    const QMap<QString, QByteArray> before = fixtures::entriesbelow(folder);
    bool finished = false;
    for (qint64 step = 1; !finished && !HasFailure(); ++step) {
        putback(before);
        finished = runkilledat(step, [] {
            ManualClock clock{QDateTime(QDate(2026, 1, 15), QTime(10, 0))};
            setappclock(&clock);
            GameState state = opentango();
            playonegame(state, clock, 1000);
        });
        runkilledat(1 + step % 5, [] { recoverrecords(folder); });
        ASSERT_TRUE(recoverrecords(folder));
        const qint64 n = readrecordset(folder, foldernumber).records.keiken.keikenkaisuu;
        ASSERT_TRUE(n == smallGames || n == smallGames + 1) << "step " << step << ": " << n << " games";
        EXPECT_TRUE(!finished || n == smallGames + 1) << "step " << step;
        const qint64 moved = n - smallGames;
        if (moved) {
            EXPECT_EQ(countlines(bytesof(seimituhitkanbyoucopy(folder, 1))), smallGames + 3) << "step " << step;
        }
        for (qint64 rank = 1; rank <= smallGames; ++rank) {
            const QString copy = seimituhitkanbyoucopy(folder, rank + moved);
            if (!missing.contains(rank))
                EXPECT_EQ(countlines(bytesof(copy)), rank + 2) << "step " << step << ", game of rank " << rank;
            else if (moved)
                EXPECT_EQ(bytesof(copy), emptylinebytes()) << "step " << step << ", stand-in of rank " << rank;
            else
                EXPECT_FALSE(QFile::exists(copy)) << "step " << step << ", missing rank " << rank;
        }
        EXPECT_EQ(QDir(folder).entryList({u"records.*"_s, u"*.writing"_s}), QStringList()) << "step " << step;
    }
    EXPECT_TRUE(finished);
}

// The program ended while a game's save waited on the renumbering behind the game
// before it: the renumbering is left as the tail, the second game queued behind
// it. The next start, killed at any of its file operations (and the one after it
// at one of its own), loses neither game.
TEST_F(KilledAtAStep, TheNextStartCarryingOutAQueuedSaveLosesNoGame)
{
    writestartingset(smallGames);
    const Child<qint64> ending([](int pipe) {
        ManualClock clock{QDateTime(QDate(2026, 1, 15), QTime(10, 0))};
        setappclock(&clock);
        GameState state = opentango();
        endrecordwork(std::chrono::milliseconds(0));
        playonegame(state, clock, 1000);  // its copies' renumbering is left to the next start
        playonegame(state, clock, 900);  // queued behind it
        const qint64 queued = QFile::exists(folder + u"records.tail"_s) && QFile::exists(folder + u"records.queued"_s);
        if (write(pipe, &queued, sizeof queued) != sizeof queued) _exit(4);
    });
    qint64 queued = 0;
    ASSERT_TRUE(ending.next(queued) && queued);
    ending.kill();
    const QMap<QString, QByteArray> left = fixtures::entriesbelow(folder);

    bool finished = false;
    for (qint64 step = 1; !finished && !HasFailure(); ++step) {
        putback(left);
        finished = runkilledat(step, [] { recoverrecords(folder); });
        // A reader of the mode folder's files finds them whole at once.
        const RecordSet main = readrecordset(folder, foldernumber);
        EXPECT_FALSE(main.damaged) << "step " << step << ": " << main.message.toStdString();
        runkilledat(1 + step % 5, [] { recoverrecords(folder); });
        EXPECT_EQ(checkconsistent(), smallGames + 2) << "step " << step;
    }
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace n7v
