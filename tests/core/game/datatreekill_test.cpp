// A first start killed while it writes the fresh data tree: a child process
// builds the tree under ptrace and is killed (SIGKILL) just before its n-th
// file operation. Each mode folder, settings file and data file is then absent
// or whole, and the next start completes the tree to exactly what an
// uninterrupted start writes.
//
// A start builds its pieces side by side, in an order that changes from run to
// run, but each piece in the steps of every other of its kind: the twenty mode
// folders alike, and every settings file and data file alike. So one piece of each
// kind is left out of a whole tree at a time: the start that puts it back makes its
// file operations on one thread, in the same order at every run, and is killed
// before each of them once.
#include "core/common/datadir_fixture.h"
#include "core/common/modetable.h"
#include "core/common/settings.h"
#include "core/game/datatree.h"
#include "core/game/forkalone.h"
#include "core/game/recordset.h"
#include "shared/entriesbelow.h"
#include "shared/resetfolder.h"

#include <QMap>

#include <csignal>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

// Calls that change what the file system holds.
bool changesfiles(const __ptrace_syscall_info& call)
{
    const auto& a = call.entry.args;
    constexpr unsigned long writing = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC;
    switch (call.entry.nr) {
    case SYS_openat: return (a[2] & writing) != 0;
#ifdef SYS_open
    case SYS_open: return (a[1] & writing) != 0;
#endif
#ifdef SYS_creat
    case SYS_creat:
#endif
#ifdef SYS_mkdir
    case SYS_mkdir:
#endif
#ifdef SYS_rename
    case SYS_rename:
#endif
#ifdef SYS_unlink
    case SYS_unlink:
#endif
#ifdef SYS_rmdir
    case SYS_rmdir:
#endif
#ifdef SYS_link
    case SYS_link:
#endif
    case SYS_write:
    case SYS_pwrite64:
    case SYS_writev:
    case SYS_pwritev:
    case SYS_mkdirat:
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_unlinkat:
    case SYS_linkat:
    case SYS_fsync:
    case SYS_fdatasync:
    case SYS_ftruncate:
    case SYS_truncate:
    case SYS_fallocate: return true;
    default: return false;
    }
}

// Waits until the traced child and all its threads are gone.
void waitforend(pid_t child)
{
    int status = 0;
    for (pid_t gone = 0; gone >= 0;) {
        gone = waitpid(-1, &status, __WALL);
        if (gone == child && (WIFEXITED(status) || WIFSIGNALED(status))) return;
    }
}

// Runs a start in a traced child, every thread of it traced, since the start builds
// its pieces side by side; kills it just before its `killAt`-th file operation,
// counted over all threads in the order they make them. Returns the file operations
// it made (all of them when it ran to its end).
qint64 startkilledat(qint64 killAt)
{
    const pid_t child = n7v::testing::forkalone();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        createmissingdatatree();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE);
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    qint64 operations = 0;
    for (;;) {
        const pid_t thread = waitpid(-1, &status, __WALL);
        if (thread < 0) return operations;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            if (thread == child) return operations;
            continue;
        }
        int passedOn = 0;  // a signal meant for the child, not one of the tracing's own stops
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info call{};
            if (ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof call, &call) > 0 && call.op == PTRACE_SYSCALL_INFO_ENTRY
                && changesfiles(call) && ++operations == killAt) {
                kill(child, SIGKILL);
                waitforend(child);
                return operations;
            }
        } else if (status >> 16 == 0 && WSTOPSIG(status) != SIGSTOP && WSTOPSIG(status) != SIGTRAP) {
            passedOn = WSTOPSIG(status);
        }
        ptrace(PTRACE_SYSCALL, thread, nullptr, passedOn);
    }
}

// Forks each start from a small process, itself forked before this one builds and
// reads any tree. A fork costs with the memory of the process forked: it
// write-protects every page, and the first write to each then faults. This process,
// grown by the trees it reads (under the sanitizers by their quarantine too), would
// pay more for each fork than the start itself costs.
class StartRunner {
public:
    StartRunner()
    {
        if (pipe(requests_) != 0 || pipe(answers_) != 0) return;
        runner_ = n7v::testing::forkalone();
        if (runner_ == 0) serve();
        // Only the runner writes answers and reads requests: a runner gone ends the reading.
        closeend(answers_[1]);
        closeend(requests_[0]);
    }
    ~StartRunner()
    {
        closeend(requests_[1]);  // the runner then sees the end of its requests
        closeend(answers_[0]);
        if (runner_ > 0) waitpid(runner_, nullptr, 0);
    }
    StartRunner(const StartRunner&) = delete;
    StartRunner& operator=(const StartRunner&) = delete;

    // startkilledat(killAt) in a child of the runner; -1 when the runner is gone.
    qint64 run(qint64 killAt)
    {
        qint64 operations = -1;
        if (runner_ < 0 || write(requests_[1], &killAt, sizeof killAt) != sizeof killAt
            || read(answers_[0], &operations, sizeof operations) != sizeof operations)
            return -1;
        return operations;
    }

private:
    static void closeend(int& end)
    {
        if (end >= 0) close(end);
        end = -1;
    }

    [[noreturn]] void serve()
    {
        closeend(requests_[1]);
        closeend(answers_[0]);
        for (qint64 killAt = 0; read(requests_[0], &killAt, sizeof killAt) == sizeof killAt;) {
            const qint64 operations = startkilledat(killAt);
            if (write(answers_[1], &operations, sizeof operations) != sizeof operations) break;
        }
        _exit(0);
    }

    pid_t runner_ = -1;
    int requests_[2] = {-1, -1};
    int answers_[2] = {-1, -1};
};

// The pieces that must each be absent or whole: mode folders, settings files, data files.
QStringList pieces()
{
    QStringList list;
    for (const mode& m : modetable()) list << m.folder;
    for (const QString& name : QDir(u"data/setting"_s).entryList(QDir::Files)) list << u"data/setting/"_s + name;
    for (const QString& name : QDir(u"data/data"_s).entryList(QDir::Files)) list << u"data/data/"_s + name;
    return list;
}

// The paths that one side lacks or holds with other bytes.
QStringList differing(const QMap<QString, QByteArray>& found, const QMap<QString, QByteArray>& expected)
{
    QStringList paths;
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        if (!expected.contains(it.key()) || expected.value(it.key()) != it.value()) paths << it.key();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (!found.contains(it.key())) paths << it.key() + u" (missing)"_s;
    return paths;
}

// The entries of one piece: a file alone, or a folder with all it holds.
QMap<QString, QByteArray> piecein(const QMap<QString, QByteArray>& entries, const QString& piece)
{
    QMap<QString, QByteArray> found;
    for (auto it = entries.lowerBound(piece); it != entries.end() && it.key().startsWith(piece); ++it)
        if (piece.endsWith(u'/') || it.key() == piece) found.insert(it.key(), it.value());
    return found;
}

// Takes a piece out of the tree: a folder with all it holds, or a file.
bool leaveout(const QString& piece)
{
    return piece.endsWith(u'/') ? QDir(piece).removeRecursively() : QFile::remove(piece);
}

class FreshStartKilled : public n7v::testing::InTemporaryDirectory { };

// One of each kind: a mode folder; the data folder with its files, as the settings
// folder is made with its own; a settings file.
TEST_F(FreshStartKilled, LeavesEachPieceAbsentOrWholeAndTheNextStartCompletesIt)
{
    StartRunner starts;
    ASSERT_TRUE(createmissingdatatree().ok());
    const QMap<QString, QByteArray> whole = fixtures::entriesbelow(u"data"_s);
    const QStringList wholePieces = pieces();
    // Each run ends in this tree byte for byte.
    for (const mode& m : modetable())
        ASSERT_FALSE(readrecordset(m.folder, m.foldernumber().toInt()).damaged) << m.folder.toStdString();
    for (const QString& missing : {u"data/tango/"_s, u"data/data/"_s, settingsPath::haikei}) {
        ASSERT_TRUE(leaveout(missing));
        const qint64 operations = starts.run(0);
        ASSERT_GT(operations, 0) << "the start could not be traced";
        ASSERT_TRUE(differing(fixtures::entriesbelow(u"data"_s), whole).isEmpty());

        for (qint64 killAt = 1; killAt <= operations; ++killAt) {
            ASSERT_TRUE(leaveout(missing));
            starts.run(killAt);
            const std::string when
                = "after a kill at operation " + std::to_string(killAt) + " of putting back " + missing.toStdString();
            const QMap<QString, QByteArray> left = fixtures::entriesbelow(u"data"_s);
            for (const QString& piece : wholePieces) {
                const QMap<QString, QByteArray> found = piecein(left, piece);
                EXPECT_TRUE(found.isEmpty() || found == piecein(whole, piece))
                    << piece.toStdString() << " is neither absent nor whole " << when;
            }
            const DataTreeReport next = createmissingdatatree();
            EXPECT_TRUE(next.ok()) << next.summary().toStdString();
            const QStringList wrong = differing(fixtures::entriesbelow(u"data"_s), whole);
            EXPECT_TRUE(wrong.isEmpty()) << when << ": " << wrong.join(u", ").toStdString();
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace n7v
