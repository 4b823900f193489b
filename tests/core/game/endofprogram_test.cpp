// The program ending while its records are at work. A finished game (or a
// deletion) whose save waits on a renumbering that the end leaves to the next
// start is not lost: it is queued behind it, and the next start carries out both,
// the records then holding every game in its place. The stand-ins of many missing
// copies do not hold the end either: they are left to the next start as well.
// The end sets the process apart for good, so each case ends in a child of its own.
#include "gamefixture.h"

#include "core/game/forkalone.h"
#include "core/game/recordset.h"
#include "core/game/recordsweeper.h"
#include "core/game/recordtransaction.h"

#include <atomic>
#include <csignal>
#include <future>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace n7v::testing_game {
namespace {

const QString tango = u"data/tango/"_s;
constexpr qint64 games = 30;

// Once set, every step of record work waits for the end to be asked: the work at
// hand outlasts any wait for it, whatever the machine's speed.
std::atomic<bool> held = false;

void holduntiltheend()
{
    while (held && !recordworkending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

QStringList changesleft() { return QDir(tango).entryList({u"records.*"_s, u"*.writing"_s, u"*.next"_s}); }

class EndOfProgram : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        openrankedset(games);
    }

    // Runs `work` in a child, which ends with the end of the program: true when
    // the child did all `work` asked of it.
    static bool inchild(const std::function<bool()>& work)
    {
        const pid_t child = testing::forkalone();
        if (child == 0) {
            ::alarm(120);  // a child that never ends fails the test, not the run
            held = false;
            setrecordstephook(holduntiltheend);
            ::_exit(work() ? 0 : 1);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // A game taking rank 1 saved on a thread of its own, as the game window saves
    // it: once the ranking holds it the window goes on, while the copies of the
    // games below it are still to renumber, held there until the end.
    std::thread saveheld()
    {
        auto plan = std::make_shared<FinishPlan>(planfinish(state_, playedfigures(rankonegame())));
        std::promise<void> landed;
        std::future<void> landing = landed.get_future();
        std::thread saving([plan, &landed] {
            plan->save.write(plan->after, nullptr, {}, [&landed] {
                held = true;
                landed.set_value();
            });
        });
        landing.wait();
        completefinish(state_, std::move(*plan), true, QString());
        clock_.advance(5000);
        return saving;
    }

    // The save of the next game, taking rank 1 too, on a thread of its own.
    std::thread savetaking1()
    {
        auto plan = std::make_shared<FinishPlan>(planfinish(state_, playedfigures(rankonegame())));
        return std::thread([plan] { plan->save.write(plan->after, nullptr); });
    }

    // The next start: what the last run left is carried out behind the windows.
    static void nextstart()
    {
        RecordSweeper::instance().sweepleftovers({QDir(tango).absolutePath() + u'/'});
        RecordSweeper::instance().waitidle();
    }

    // Both new games lead the ranking with their copies; the thirty before follow.
    static void expecttwonewgamesontop()
    {
        const RecordSet set = readrecordset(tango, 104);
        ASSERT_FALSE(set.damaged) << set.message.toStdString();
        EXPECT_FALSE(set.fuseiflag);
        EXPECT_EQ(set.records.keiken.keikenkaisuu, games + 2);
        for (const qint64 rank : {1, 2}) {
            const IntervalFile copy = readintervalfile(seimituhitkanbyoucopy(tango, rank), 60);
            EXPECT_TRUE(intervalfiletrusted(copy, 104)) << rank;
            EXPECT_EQ(copy.intervals.size(), 61) << rank;
        }
        for (const qint64 rank : {1, 15, 30}) {
            const IntervalFile copy
                = readintervalfile(seimituhitkanbyoucopy(tango, rank + 2), fixtures::RankedFolder::row(rank).score);
            EXPECT_TRUE(intervalfiletrusted(copy, 104)) << rank;
        }
    }
};

TEST_F(EndOfProgram, AGameWaitingOnTheRenumberingOfTheOneBeforeIsSavedByTheNextStart)
{
    ASSERT_TRUE(inchild([this] {
        std::thread first = saveheld();
        std::thread second = savetaking1();
        endrecordwork(std::chrono::milliseconds(0));
        first.join();
        second.join();
        return QFile::exists(tango + u"records.queued"_s);
    }));
    nextstart();
    expecttwonewgamesontop();
    EXPECT_EQ(changesleft(), QStringList());
}

TEST_F(EndOfProgram, AGameWaitingOnARenumberingTheStartResumesIsSavedByTheNextStart)
{
    // The last run ended with the renumbering of its last game left to this one.
    ASSERT_TRUE(inchild([this] {
        std::thread first = saveheld();
        endrecordwork(std::chrono::milliseconds(0));
        first.join();
        return QFile::exists(tango + u"records.tail"_s);
    }));
    openmode(tango, 104);
    ASSERT_TRUE(inchild([this] {
        held = true;
        std::thread resuming([] { recoverrecords(tango); });
        std::thread second = savetaking1();
        endrecordwork(std::chrono::milliseconds(0));
        resuming.join();
        second.join();
        return QFile::exists(tango + u"records.queued"_s);
    }));
    nextstart();
    expecttwonewgamesontop();
    EXPECT_EQ(changesleft(), QStringList());
}

TEST_F(EndOfProgram, ADeletionWaitingOnTheRenumberingIsCarriedOutByTheNextStart)
{
    ASSERT_TRUE(inchild([this] {
        std::thread first = saveheld();
        std::thread deleting([] { resetrecordset(tango); });
        endrecordwork(std::chrono::milliseconds(0));
        first.join();
        deleting.join();
        return QFile::exists(tango + u"records.queued"_s);
    }));
    nextstart();
    const RecordSet set = readrecordset(tango, 104);
    ASSERT_FALSE(set.damaged) << set.message.toStdString();
    EXPECT_EQ(set.records.keiken.keikenkaisuu, 0);
    // Each rank folder holds the empty copy of rank 1 alone, as a reset mode's does.
    for (const QString& rankfolder : rankFolders)
        EXPECT_EQ(QDir(tango + rankfolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1)
            << rankfolder.toStdString();
    EXPECT_EQ(changesleft(), QStringList());
}

// A set whose copies are missing gets stand-ins for them past the commit point,
// where the end leaves them to the next start, rather than before it, where the
// end would wait for every one of them.
TEST_F(EndOfProgram, TheStandInsOfMissingCopiesAreLeftToTheNextStart)
{
    for (qint64 rank = 5; rank <= 25; ++rank) {
        ASSERT_TRUE(QFile::remove(seimituhitkanbyoucopy(tango, rank)));
        ASSERT_TRUE(QFile::remove(dakenkeycopy(tango, rank)));
    }
    ASSERT_TRUE(inchild([this] {
        endrecordwork(std::chrono::milliseconds(0));
        play(rankonegame());
        return QFile::exists(tango + u"records.journal"_s) && !QFile::exists(dakenkeycopy(tango, 5));
    }));
    nextstart();
    const RecordSet set = readrecordset(tango, 104);
    ASSERT_FALSE(set.damaged) << set.message.toStdString();
    EXPECT_EQ(set.records.keiken.keikenkaisuu, games + 1);
    EXPECT_EQ(changesleft(), QStringList());
    EXPECT_TRUE(intervalfiletrusted(readintervalfile(seimituhitkanbyoucopy(tango, 1), 60), 104));
    for (const qint64 rank : {1, 4, 26, 30}) {
        const IntervalFile moved
            = readintervalfile(seimituhitkanbyoucopy(tango, rank + 1), fixtures::RankedFolder::row(rank).score);
        EXPECT_TRUE(intervalfiletrusted(moved, 104)) << rank;
    }
    for (const qint64 rank : {6, 26}) {
        EXPECT_EQ(readbytes(seimituhitkanbyoucopy(tango, rank)), emptylinebytes()) << rank;
        EXPECT_EQ(readbytes(dakenkeycopy(tango, rank)), emptylinebytes()) << rank;
    }
}

}  // namespace
}  // namespace n7v::testing_game
