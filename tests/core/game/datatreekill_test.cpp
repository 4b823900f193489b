// A first start killed while it writes the fresh data tree: a child process
// builds the tree under ptrace and is killed (SIGKILL) just before its n-th
// file operation, for kill points spread over the whole build. Each mode folder,
// settings file and data file is then absent or whole, and the next start
// completes the tree to exactly what an uninterrupted start writes.
#include "core/common/datadir_fixture.h"
#include "core/common/modetable.h"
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

constexpr int killPoints = 70;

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

// Runs a first start in a traced child, every thread of it traced, since the start
// builds its pieces side by side; kills it just before its `killAt`-th file operation,
// counted over all threads in the order they make them. Returns the file operations
// it made (all of them when it ran to its end).
qint64 firststartkilledat(qint64 killAt)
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

class FreshStartKilled : public n7v::testing::InTemporaryDirectory { };

TEST_F(FreshStartKilled, LeavesEachPieceAbsentOrWholeAndTheNextStartCompletesIt)
{
    ASSERT_TRUE(createmissingdatatree().ok());
    const QMap<QString, QByteArray> whole = fixtures::entriesbelow(u"data"_s);
    const QStringList wholePieces = pieces();
    ASSERT_TRUE(QDir(u"data"_s).removeRecursively());
    const qint64 operations = firststartkilledat(0);
    ASSERT_GT(operations, killPoints) << "the first start could not be traced";
    ASSERT_TRUE(differing(fixtures::entriesbelow(u"data"_s), whole).isEmpty());

    for (int point = 0; point < killPoints; ++point) {
        const qint64 killAt = 1 + point * (operations - 1) / (killPoints - 1);
        ASSERT_TRUE(QDir(u"data"_s).removeRecursively());
        firststartkilledat(killAt);
        const QMap<QString, QByteArray> left = fixtures::entriesbelow(u"data"_s);
        for (const QString& piece : wholePieces) {
            const QMap<QString, QByteArray> found = piecein(left, piece);
            EXPECT_TRUE(found.isEmpty() || found == piecein(whole, piece))
                << piece.toStdString() << " is neither absent nor whole after a kill at operation " << killAt;
        }
        const DataTreeReport next = createmissingdatatree();
        EXPECT_TRUE(next.ok()) << next.summary().toStdString();
        const QStringList wrong = differing(fixtures::entriesbelow(u"data"_s), whole);
        EXPECT_TRUE(wrong.isEmpty()) << "after a kill at operation " << killAt << ": "
                                     << wrong.join(u", ").toStdString();
        for (const mode& m : modetable())
            EXPECT_FALSE(readrecordset(m.folder, m.foldernumber().toInt()).damaged)
                << m.folder.toStdString() << " after a kill at operation " << killAt;
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace n7v
