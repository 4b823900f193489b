// The order in which a save reaches the disk, seen in its file calls: a power
// cut at any instant must leave the old records or the new ones, so every new
// content is flushed before it is renamed into place, the journal becomes
// visible only whole and flushed, nothing of the records changes before the
// journal's rename has itself been flushed, and the journal goes only once
// everything it carried out is on the disk.
#include "core/game/gamefixture.h"
#include "filecalls.h"

#include <fcntl.h>

namespace n7v::testing_game {
namespace {

QString pathof(const std::string& path) { return QDir::cleanPath(QString::fromStdString(path)); }
QString folderof(const std::string& path) { return QFileInfo(pathof(path)).path(); }

const QString journal = u"data/tango/records.journal"_s;
bool istemporary(const QString& path) { return path.endsWith(u".writing"_s); }
// The journal and the other files that say how far a change has come.
bool isbookkeeping(const QString& path) { return QFileInfo(path).fileName().startsWith(u"records."_s); }

class SaveOnDisk : public GameFixture {
protected:
    // The calls of a save that ranks first over two games, so that it moves
    // the per-rank copies down, appends to the history and rewrites the rest.
    std::vector<FileCall> recordsave()
    {
        Play slow;
        slow.milliseconds = 90000;
        EXPECT_EQ(play(slow).outcome, FinishResult::saved);
        EXPECT_EQ(play(slow).outcome, FinishResult::saved);
        filecalls::startrecording();
        EXPECT_EQ(play(Play{}).outcome, FinishResult::saved);
        std::vector<FileCall> calls = filecalls::stoprecording();
        std::erase_if(calls, [](const FileCall& c) { return !pathof(c.path).startsWith(u"data/"_s); });
        return calls;
    }

    // The index of the first call from `from` on that flushes `path`, or -1.
    static qsizetype syncof(const std::vector<FileCall>& calls, const QString& path, std::size_t from)
    {
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].kind == FileCall::Sync && pathof(calls[i].path) == path) return qsizetype(i);
        return -1;
    }
};

TEST_F(SaveOnDisk, WritesOnlyTemporariesAndAppendsToTheHistory)
{
    const std::vector<FileCall> calls = recordsave();
    bool appended = false;
    for (const FileCall& c : calls) {
        if (c.kind != FileCall::Open) continue;
        const QString path = pathof(c.path);
        if (path.endsWith(u"allrireki.dat"_s)) {
            EXPECT_FALSE(c.flags & (O_TRUNC | O_CREAT)) << "the history is only appended to";
            appended = true;
        } else {
            EXPECT_TRUE(istemporary(path)) << path.toStdString() << " was written in place";
        }
    }
    EXPECT_TRUE(appended);
}

TEST_F(SaveOnDisk, FlushesEveryFileItWroteBeforeItIsRenamedOrTheSaveEnds)
{
    const std::vector<FileCall> calls = recordsave();
    QMap<QString, std::size_t> lastWrite;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == FileCall::Write || calls[i].kind == FileCall::Truncate)
            lastWrite[pathof(calls[i].path)] = i;
    ASSERT_FALSE(lastWrite.isEmpty());
    for (auto it = lastWrite.cbegin(); it != lastWrite.cend(); ++it) {
        const qsizetype synced = syncof(calls, it.key(), it.value());
        EXPECT_GE(synced, 0) << it.key().toStdString() << " was never flushed after its last write";
        for (std::size_t i = it.value(); i < calls.size(); ++i) {
            if (calls[i].kind == FileCall::Rename && pathof(calls[i].path) == it.key()) {
                EXPECT_LT(synced, qsizetype(i)) << it.key().toStdString() << " was renamed before it was flushed";
            }
        }
    }
}

TEST_F(SaveOnDisk, CommitsByAFlushedRenameOfTheWholeJournalBeforeAnyRecordChanges)
{
    const std::vector<FileCall> calls = recordsave();
    const auto committed = std::find_if(calls.begin(), calls.end(),
        [](const FileCall& c) { return c.kind == FileCall::Rename && pathof(c.target) == journal; });
    ASSERT_NE(committed, calls.end()) << "the journal was not renamed into place";
    EXPECT_TRUE(istemporary(pathof(committed->path)));
    const std::size_t commit = std::size_t(committed - calls.begin());
    const qsizetype flushed = syncof(calls, u"data/tango"_s, commit);
    ASSERT_GE(flushed, 0) << "the journal's rename was not flushed";
    for (std::size_t i = 0; i < std::size_t(flushed); ++i) {
        const QString path = pathof(calls[i].path);
        const bool recordChange = (calls[i].kind == FileCall::Rename && i != commit)
            || (calls[i].kind != FileCall::Sync && !istemporary(path) && !isbookkeeping(path));
        EXPECT_FALSE(recordChange) << path.toStdString() << " changed before the commit point was on the disk";
    }
}

// The index of the journal's rename into place.
std::size_t commitof(const std::vector<FileCall>& calls)
{
    const auto committed = std::find_if(calls.begin(), calls.end(),
        [](const FileCall& c) { return c.kind == FileCall::Rename && pathof(c.target) == journal; });
    EXPECT_NE(committed, calls.end()) << "the journal was not renamed into place";
    return std::size_t(committed - calls.begin());
}

// The journal's rename must not reach the disk before what it names: every
// temporary's content and its name in the folder are flushed before it.
TEST_F(SaveOnDisk, FlushesEveryTemporaryAndItsNameBeforeTheCommit)
{
    const std::vector<FileCall> calls = recordsave();
    const std::size_t commit = commitof(calls);
    int temporaries = 0;
    for (std::size_t i = 0; i < commit; ++i) {
        const QString path = pathof(calls[i].path);
        if (calls[i].kind != FileCall::Open || !(calls[i].flags & O_CREAT) || !istemporary(path)) continue;
        ++temporaries;
        const qsizetype content = syncof(calls, path, i);
        const qsizetype name = syncof(calls, folderof(calls[i].path), i + 1);
        EXPECT_TRUE(content >= 0 && std::size_t(content) < commit) << path.toStdString() << ": content not flushed";
        EXPECT_TRUE(name >= 0 && std::size_t(name) < commit) << path.toStdString() << ": name not flushed";
    }
    EXPECT_GT(temporaries, 1);
}

// After a power cut the journal carries the change out again: it may go only
// once the appended history and the folders of every rename are flushed.
TEST_F(SaveOnDisk, TheJournalGoesOnlyOnceWhatItCarriedOutIsFlushed)
{
    const std::vector<FileCall> calls = recordsave();
    const std::size_t commit = commitof(calls);
    const auto gone = std::find_if(calls.begin() + qsizetype(commit) + 1, calls.end(), [](const FileCall& c) {
        return (c.kind == FileCall::Rename || c.kind == FileCall::Remove) && pathof(c.path) == journal;
    });
    ASSERT_NE(gone, calls.end()) << "the journal never went";
    const std::size_t end = std::size_t(gone - calls.begin());
    for (std::size_t i = commit + 1; i < end; ++i) {
        const QString path = pathof(calls[i].path);
        qsizetype synced = -1;
        if (calls[i].kind == FileCall::Write && path.endsWith(u"allrireki.dat"_s))
            synced = syncof(calls, path, i);
        else if (calls[i].kind == FileCall::Rename)
            synced = syncof(calls, folderof(calls[i].target), i + 1);
        else
            continue;
        EXPECT_TRUE(synced >= 0 && std::size_t(synced) < end) << path.toStdString() << ": not flushed before";
    }
}

TEST_F(SaveOnDisk, FlushesTheFolderOfEveryRename)
{
    const std::vector<FileCall> calls = recordsave();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind != FileCall::Rename) continue;
        EXPECT_GE(syncof(calls, folderof(calls[i].target), i + 1), 0)
            << pathof(calls[i].target).toStdString() << ": its folder was not flushed after the rename";
    }
}

}  // namespace
}  // namespace n7v::testing_game
