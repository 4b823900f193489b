#include "core/game/recordsweeper.h"

#include "core/game/recordtransaction.h"
#include "core/platform/memory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace n7v {

RecordSweeper& RecordSweeper::instance()
{
    static RecordSweeper sweeper;
    return sweeper;
}

RecordSweeper::~RecordSweeper() { stop(); }

void RecordSweeper::sweep(const QString& folder)
{
    enqueue([this, folder] { removefolder(folder); });
}

void RecordSweeper::sweepleftovers(const QStringList& modefolders)
{
    for (const QString& folder : modefolders) {
        enqueue([this, folder] {
            // Finishes a renumbering left unfinished, and drops the temporaries of
            // a save killed before its commit point.
            recoverrecords(folder);
            for (const QString& aside : setasidefolders(folder)) removefolder(aside);
        });
    }
}

RecordSweeper::Progress RecordSweeper::progress() const
{
    const std::lock_guard guard(lock_);
    return {done_, total_};
}

bool RecordSweeper::busy() const
{
    const std::lock_guard guard(lock_);
    return working_ || !jobs_.empty();
}

void RecordSweeper::waitidle()
{
    std::thread finished;
    {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [this] { return !working_ && jobs_.empty(); });
        finished = std::move(thread_);
    }
    if (finished.joinable()) finished.join();
}

void RecordSweeper::stop()
{
    std::thread finished;
    {
        std::unique_lock guard(lock_);
        stopping_ = true;
        changed_.wait(guard, [this] { return !working_; });
        jobs_.clear();
        done_ = total_ = 0;
        stopping_ = false;
        finished = std::move(thread_);
    }
    if (finished.joinable()) finished.join();
}

// The thread lives only while there is work, and waitidle() and stop() wait for
// it to end, so that an idle program holds none and a process forked after them
// finds no lock half taken by a thread still on its way out.
void RecordSweeper::enqueue(std::function<void()> job)
{
    const std::lock_guard guard(lock_);
    jobs_.push_back(std::move(job));
    if (working_) return;
    working_ = true;
    // A thread that ended on its own has left run(), and so the lock: joining it is immediate.
    if (thread_.joinable()) thread_.join();
    thread_ = std::thread([this] { run(); });
}

void RecordSweeper::run()
{
    std::unique_lock guard(lock_);
    for (;;) {
        while (!jobs_.empty() && !stopping_) {
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            guard.unlock();
            job();
            guard.lock();
        }
        guard.unlock();
        givebackfreememory();  // the lists of what was removed
        guard.lock();
        if (jobs_.empty() || stopping_) break;
    }
    working_ = false;
    done_ = total_ = 0;
    changed_.notify_all();
}

namespace {

// Every entry below `folder`: the files (and anything else that is not a folder)
// and the folders, each folder after those it holds. Each folder is listed once;
// a link is never followed, so the walk ends on any tree a disk can hold.
void listbelow(const QString& folder, QStringList& files, QStringList& folders)
{
    QStringList waiting{folder};
    while (!waiting.isEmpty()) {
        const QString next = waiting.takeLast();
        folders.prepend(next);
        const QFileInfoList entries = QDir(next).entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
        for (const QFileInfo& entry : entries) {
            if (entry.isDir() && !entry.isSymLink())
                waiting.append(entry.filePath());
            else
                files.append(entry.filePath());
        }
    }
}

}  // namespace

// One try for each entry: what cannot be removed (or listed) stays on the disk,
// and the rest goes on, so that nothing left in a folder keeps the sweeper busy.
void RecordSweeper::removefolder(const QString& folder)
{
    // A name the system cannot be given (a NUL would cut it short) names another
    // folder; a link set aside is left, and what it points at is not ours.
    if (folder.contains(QChar(u'\0'))) return;
    if (const QFileInfo info(folder); !info.isDir() || info.isSymLink()) return;
    QStringList files;
    QStringList folders;
    listbelow(folder, files, folders);
    {
        const std::lock_guard guard(lock_);
        total_ += files.size() + folders.size();
    }
    for (const QStringList* entries : {&files, &folders}) {
        for (const QString& entry : *entries) {
            {
                const std::lock_guard guard(lock_);
                if (stopping_) return;
                ++done_;
            }
            recordstep();
            if (entries == &files)
                QFile::remove(entry);
            else
                QDir().rmdir(entry);
        }
    }
}

}  // namespace n7v
