#include "core/game/recordsweeper.h"

#include "core/game/recordtransaction.h"
#include "core/platform/memory.h"

#include <QDir>
#include <QDirIterator>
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
            if (rankcopiespending(folder)) recoverrecords(folder);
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

void RecordSweeper::removefolder(const QString& folder)
{
    QStringList files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (found.hasNext()) files.append(found.next());
    {
        const std::lock_guard guard(lock_);
        total_ += files.size() + 1;
    }
    for (const QString& file : std::as_const(files)) {
        {
            const std::lock_guard guard(lock_);
            if (stopping_) return;
            ++done_;
        }
        recordstep();
        QFile::remove(file);
    }
    recordstep();
    QDir(folder).removeRecursively();
    const std::lock_guard guard(lock_);
    ++done_;
}

}  // namespace n7v
