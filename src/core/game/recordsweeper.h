#pragma once
// Clears away, on a thread of its own, what changes of the records leave behind
// them: the rank folders a deletion set aside (tens of thousands of per-rank
// copies take seconds to remove) and, at start-up, whatever a change cut short by a
// kill left unfinished (folders set aside, per-rank copies still to renumber,
// temporaries of a save that never reached its commit point).
//
//   RecordSweeper::instance().sweepleftovers(modeFolders);   // at start-up
//   RecordSweeper::instance().sweep(asideFolder);           // by the deletion itself
//   const auto [done, total] = RecordSweeper::instance().progress();
//   RecordSweeper::instance().stop();                       // at exit: the rest waits for the next start
//
// Paths given must be absolute: the current directory may change meanwhile.
// A folder set aside is removed one file at a time, so stop() returns at once.
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace n7v {

class RecordSweeper {
public:
    static RecordSweeper& instance();
    ~RecordSweeper();

    // Removes a folder set aside, with everything below it.
    void sweep(const QString& folder);
    // Finishes the renumbering left unfinished in each mode folder, removes the
    // temporaries of saves killed before their commit point and the folders set aside there.
    void sweepleftovers(const QStringList& modefolders);

    struct Progress {
        qint64 done = 0;  // files removed (or folders finished) since the sweeper was last idle
        qint64 total = 0;  // of those known so far
    };
    Progress progress() const;
    bool busy() const;
    // Waits until nothing is left to do and the thread has ended (tests and benchmarks).
    void waitidle();
    // Stops after the file at hand and ends the thread; later work is done again at once.
    void stop();

private:
    RecordSweeper() = default;
    void enqueue(std::function<void()> job);
    void run();
    void removefolder(const QString& folder);

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool working_ = false;
    bool stopping_ = false;
    qint64 done_ = 0;
    qint64 total_ = 0;
    std::thread thread_;
};

}  // namespace n7v
