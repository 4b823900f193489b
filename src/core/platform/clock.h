#pragma once
// The game's sense of time: monotonic milliseconds for key intervals and game
// time, and the time of day for the records. Injectable so tests drive time by hand.
#include <QDateTime>
#include <QtGlobal>

#include <chrono>

namespace n7v {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed start; never wraps, never goes back.
    virtual qint64 milliseconds() const = 0;
    // Local date and time of day.
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    // Read at every key press: the monotonic clock itself, without a detour.
    qint64 milliseconds() const override
    {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    }
    QDateTime now() const override { return QDateTime::currentDateTime(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A clock that moves only when told to; both readings advance together.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0)))
        : start_(std::move(start))
    {
    }
    qint64 milliseconds() const override { return ms_; }
    QDateTime now() const override { return start_.addMSecs(ms_ + dayOffsetMs_); }
    void advance(qint64 ms) { ms_ += ms; }
    void setmilliseconds(qint64 ms) { ms_ = ms; }
    // Moves only the time of day, leaving the monotonic reading alone (clock mismatch tests).
    void shifttimeofday(qint64 ms) { dayOffsetMs_ += ms; }

private:
    QDateTime start_;
    qint64 ms_ = 0;
    qint64 dayOffsetMs_ = 0;
};

// Lets the C library keep the local time zone once read. Without TZ set, every
// conversion of a local date and time checks /etc/localtime on disk again,
// which makes reading or writing a ranking of many dates slow. Call once at
// start-up; a TZ the user set is left alone.
void cachelocaltimezone();

// The clock the program uses unless a test installs another.
Clock& appclock();
void setappclock(Clock* clock);  // nullptr restores the system clock

}  // namespace n7v
