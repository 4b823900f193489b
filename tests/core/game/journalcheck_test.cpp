// A real journal, as a save that took rank 1 left it when it was killed just past
// its commit point: any single byte of it changed, it is refused whole, with the
// damaged-journal message and nothing carried out; as written, or in the formats
// an earlier version wrote, it is carried out. A recovery asked to stop part of the
// way leaves its journal, and the next one ends with the same records.
#include "gamefixture.h"

#include "core/game/forkalone.h"
#include "core/game/recordset.h"
#include "core/game/recordsweeper.h"
#include "core/game/recordtransaction.h"
#include "shared/journaltext.h"

#include <atomic>
#include <csignal>
#include <stop_token>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace n7v::testing_game {
namespace {

const QString tango = u"data/tango/"_s;
const QString journalPath = tango + u"records.journal"_s;
constexpr qint64 games = 30;

// The journal as a save of an earlier version wrote it: its renumberings without
// their stand-in, which that save wrote before its commit point.
QByteArray inearlierformat(const QByteArray& journal, int format)
{
    QList<QByteArray> lines = journal.chopped(1).split('\n');
    const QByteArray count = lines.takeLast().split('\t').at(1);
    lines.removeFirst();
    for (QByteArray& line : lines)
        if (line.startsWith("shift\t")) line.truncate(line.lastIndexOf('\t'));
    return fixtures::journaltext(lines.join('\n') + '\n', count.toInt(), format);
}

class CommittedJournal : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        openrankedset(games);
        killedpastthecommitpoint();
        journal_ = readbytes(journalPath);
        ASSERT_TRUE(journal_.startsWith("n7v record journal 4\n")) << journal_.toStdString();
        before_ = everythingbutthejournal();
    }

    static QMap<QString, QString> everythingbutthejournal()
    {
        QMap<QString, QString> files = snapshot(u"data"_s);
        files.remove(journalPath);
        return files;
    }

    // A child saves a game faster than every game of the set and ends at the first
    // file operation after its journal is committed.
    void killedpastthecommitpoint()
    {
        const pid_t child = testing::forkalone();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setrecordstephook(+[] {
                if (QFile::exists(journalPath)) ::_exit(0);
            });
            play(rankonegame());
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    void expectcarriedout()
    {
        RecordSweeper::instance().waitidle();
        const RecordSet set = readrecordset(tango, 104);
        ASSERT_FALSE(set.damaged) << set.message.toStdString();
        EXPECT_FALSE(set.fuseiflag);
        EXPECT_EQ(set.records.keiken.keikenkaisuu, games + 1);
        EXPECT_EQ(QDir(tango).entryList({u"records.*"_s, u"*.writing"_s}), QStringList());
        // The copies of rank 1 moved to rank 2, and the new game's took rank 1.
        EXPECT_TRUE(intervalfiletrusted(
            readintervalfile(seimituhitkanbyoucopy(tango, 2), fixtures::RankedFolder::row(1).score), 104));
        EXPECT_EQ(readintervalfile(seimituhitkanbyoucopy(tango, 1), 60).intervals.size(), 61);
    }

    QByteArray journal_;
    QMap<QString, QString> before_;
};

TEST_F(CommittedJournal, AnyByteChangedIsRefusedWhole)
{
    const QString message = u"記録の保存が途中で止まり、その記録「%1」も壊れています"_s.arg(journalPath);
    for (qsizetype at = 0; at < journal_.size(); ++at) {
        for (const char flip : {'\x01', '\x40'}) {
            QByteArray changed = journal_;
            changed[at] = char(changed[at] ^ flip);
            writebytes(journalPath, changed);
            QString error;
            ASSERT_FALSE(recoverrecords(tango, &error)) << "byte " << at;
            ASSERT_TRUE(error.contains(message)) << "byte " << at << ": " << error.toStdString();
        }
        if (at % 64 == 0) {
            ASSERT_EQ(changedfiles(before_, everythingbutthejournal()), QStringList()) << "byte " << at;
        }
    }
    ASSERT_EQ(changedfiles(before_, everythingbutthejournal()), QStringList());
    writebytes(journalPath, journal_);
    ASSERT_TRUE(recoverrecords(tango));
    expectcarriedout();
}

// A save of an earlier version left its journal without stand-ins.
TEST_F(CommittedJournal, OneInTheFormatBeforeIsCarriedOut)
{
    writebytes(journalPath, inearlierformat(journal_, 3));
    ASSERT_TRUE(recoverrecords(tango));
    expectcarriedout();
}

// A save of a version before that left its journal without a checksum either.
TEST_F(CommittedJournal, OneInTheFormatWithoutAChecksumIsCarriedOut)
{
    writebytes(journalPath, inearlierformat(journal_, 2));
    ASSERT_TRUE(recoverrecords(tango));
    expectcarriedout();
}

// Asked to stop (as when the program ends), a recovery stops after the step at hand
// and leaves what it has not done to the next; its step count is what it had done.
TEST_F(CommittedJournal, ARecoveryStoppedPartOfTheWayIsFinishedByTheNext)
{
    static std::stop_source stopping;
    static std::atomic<int> steps = 0;
    stopping = std::stop_source();
    steps = 0;
    setrecordstephook(+[] {
        if (++steps == 12) stopping.request_stop();
    });
    QString error;
    EXPECT_FALSE(recoverrecords(tango, &error, {}, stopping.get_token()));
    setrecordstephook(nullptr);
    EXPECT_LT(steps, 30);  // the renumbering alone moves thirty copies of each rank folder
    EXPECT_TRUE(QFile::exists(journalPath) || QFile::exists(tango + u"records.tail"_s));
    ASSERT_TRUE(recoverrecords(tango));
    expectcarriedout();
}

// The program ending: endrecordwork stops a recovery at work on another thread
// after its step at hand. The end sets the process apart for good, so it runs in a
// child of its own, whose steps are slowed so that the recovery would outlast any
// wait for it.
TEST_F(CommittedJournal, TheEndOfTheProgramLeavesARecoveryToTheNextStart)
{
    const pid_t child = testing::forkalone();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(120);  // a child that never ends fails the test, not the run
        static std::atomic<bool> started = false;
        setrecordstephook(+[] {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
        std::thread recovery([] { recoverrecords(tango); });
        while (!started) std::this_thread::yield();
        endrecordwork(std::chrono::milliseconds(0));
        recovery.join();
        ::_exit(QFile::exists(journalPath) || QFile::exists(tango + u"records.tail"_s) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the recovery ran to its end";
    ASSERT_TRUE(recoverrecords(tango));
    expectcarriedout();
}

}  // namespace
}  // namespace n7v::testing_game
