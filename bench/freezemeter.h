#pragma once
// How long the window's thread leaves a player waiting, measured the way a player
// feels it: a thread of its own pings the window's thread every few milliseconds,
// and the longest time a ping waits for an answer is the longest freeze. Work done
// directly on the window's thread (a click handled at once, a window built) counts
// as much as work done in events.
//
//   bench::FreezeMeter meter;
//   meter.start();
//   button->click();
//   meter.rununtil([&] { return window.loaded(); }, 10);
//   double freeze = meter.longest();   // seconds
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace n7v::bench {

class FreezeMeter {
public:
    FreezeMeter()
        : pinger_([this] { ping(); })
    {
    }
    ~FreezeMeter()
    {
        stop_ = true;
        pinger_.join();
        QCoreApplication::processEvents();  // the last pings, while the receiver still stands
    }
    FreezeMeter(const FreezeMeter&) = delete;
    FreezeMeter& operator=(const FreezeMeter&) = delete;

    // Forgets what was measured; the clock of elapsed() starts again.
    void start()
    {
        drain();
        longestNs_ = 0;
        since_.start();
    }
    // Runs the event loop until `done` holds (true) or `timeout` seconds have passed (false).
    bool rununtil(const std::function<bool()>& done, double timeout)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (double(waited.nsecsElapsed()) / 1e9 > timeout) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }
    // Seconds since start().
    double elapsed() const { return double(since_.nsecsElapsed()) / 1e9; }
    // The longest wait of a ping since start(), in seconds, once every ping sent has its answer.
    double longest()
    {
        drain();
        return double(longestNs_) / 1e9;
    }

private:
    static constexpr auto interval = std::chrono::milliseconds(2);

    static qint64 nowns()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void ping()
    {
        while (!stop_) {
            const qint64 sent = nowns();
            ++sent_;
            QMetaObject::invokeMethod(
                &receiver_,
                [this, sent] {
                    longestNs_ = std::max(longestNs_, nowns() - sent);
                    ++answered_;
                },
                Qt::QueuedConnection);
            std::this_thread::sleep_for(interval);
        }
    }

    void drain()
    {
        const qint64 sent = sent_;
        while (answered_ < sent) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    QObject receiver_;  // lives on the window's thread, which answers the pings
    std::atomic<bool> stop_ = false;
    std::atomic<qint64> sent_ = 0;
    std::atomic<qint64> answered_ = 0;
    qint64 longestNs_ = 0;  // written on the window's thread only
    QElapsedTimer since_;
    std::thread pinger_;  // last: starts once everything above stands
};

}  // namespace n7v::bench
