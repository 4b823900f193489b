#pragma once
// Hits, misses and key intervals of the game being typed, timed by the
// injectable millisecond clock, with the figures of the in-game labels.
#include "core/platform/clock.h"

#include <QList>
#include <QString>

namespace n7v {

class HitStatistics {
public:
    explicit HitStatistics(Clock& clock)
        : clock_(&clock)
    {
    }

    // The start of typing: counters and intervals cleared, start times taken.
    void start();
    // A key typed with Shift counts one more hit before `counthit`.
    void addshifthit();
    void counthit();
    void countmiss();
    // The kana speed, taken when a unit completes.
    void takekanaspeed(int hiraganahit);

    int hits() const { return hits_; }
    int miss() const { return miss_; }
    int shifthits() const { return shifthits_; }
    // Element h: seconds before the hit that raised `hits` to h; index 0 and
    // the counts skipped by Shift-typed keys hold 0. Grows with the game.
    const QList<double>& seimituhitkanbyou() const { return intervals_; }
    // Element h: mean seconds per keystroke over the last 20 hit counts up to h.
    const QList<double>& hitkanbyou() const { return means_; }
    double starttime() const { return starttime_; }
    double lasthittime() const { return lasthittime_; }
    // Seconds from the start of typing to now.
    double elapsedseconds() const;

    // Label texts: "HIT"/"MISS", whole seconds, keystrokes per minute, the
    // 20-hit mean cut to milliseconds, kana per minute, accuracy.
    QString hitmisstext() const { return verdict_; }
    QString timetext() const { return QString::number(seconds_); }
    QString sokudotext() const { return QString::number(keysperminute_); }
    QString hitkanbyoutext() const { return QString::number(meancut_, 'g', 15); }
    QString sokudohiraganatext() const { return QString::number(kanaperminute_); }
    QString seigoritu() const;

private:
    double reading() const { return static_cast<double>(clock_->milliseconds()); }
    void grow(int index);

    Clock* clock_;
    int hits_ = 0;
    int miss_ = 0;
    int shifthits_ = 0;
    QList<double> intervals_{0.0};
    QList<double> means_{0.0};
    double starttime_ = 0;
    double lasthittime_ = 0;
    QString verdict_;
    qint64 seconds_ = 0;
    qint64 keysperminute_ = 0;
    double meancut_ = 0;
    qint64 kanaperminute_ = 0;
};

// The accuracy as the play screen shows it: the Str text of the percentage
// cut to two decimals, then "%" (" 97.5%", " 66.66%", " .49%", " 100%").
QString accuracytext(int hits, int miss);

}  // namespace n7v
