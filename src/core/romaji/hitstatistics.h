#pragma once
// Hits, misses and key intervals of the game being typed, with the figures of
// the in-game labels. Every time is the millisecond clock reading taken once
// when the key event arrived, so one key's figures all agree with each other.
#include <QString>

#include <array>
#include <vector>

namespace n7v {

class HitStatistics {
public:
    static constexpr int meanspan = 20;

    // The start of typing at clock reading `now`: counters and intervals cleared.
    void start(qint64 now);
    // Room for the intervals of `hits` hit counts, made before the first key
    // so that counting a hit never allocates.
    void reserve(qsizetype hits);
    // A key typed with Shift counts one more hit before `counthit`.
    void addshifthit();
    void counthit(qint64 now);
    void countmiss();
    // The kana speed, taken when a unit completes.
    void takekanaspeed(int hiraganahit, qint64 now);

    int hits() const { return hits_; }
    int miss() const { return miss_; }
    int shifthits() const { return shifthits_; }
    // Element h: seconds before the hit that raised `hits` to h; index 0 and
    // the counts skipped by Shift-typed keys hold 0. Grows with the game.
    const std::vector<double>& seimituhitkanbyou() const { return intervals_; }
    // Element h: mean seconds per keystroke over the last 20 hit counts up to h.
    const std::vector<double>& hitkanbyou() const { return means_; }
    double starttime() const { return double(starttime_); }
    double lasthittime() const { return double(lasthittime_); }
    // Seconds from the start of typing to clock reading `now`.
    double elapsedseconds(qint64 now) const { return double(now - starttime_) / 1000; }

    // Label texts: "HIT"/"MISS", whole seconds, keystrokes per minute, the
    // 20-hit mean cut to milliseconds, kana per minute, accuracy.
    QString hitmisstext() const;
    QString timetext() const { return QString::number(seconds_); }
    QString sokudotext() const { return QString::number(keysperminute_); }
    QString hitkanbyoutext() const { return QString::number(double(meancutms_) / 1000, 'g', 15); }
    QString sokudohiraganatext() const { return QString::number(kanaperminute_); }
    QString seigoritu() const;

private:
    enum class Verdict : unsigned char { none, hit, miss };

    void takemean(qint64 intervalms);

    Verdict verdict_ = Verdict::none;
    int hits_ = 0;
    int miss_ = 0;
    int shifthits_ = 0;
    std::vector<double> intervals_{0.0};
    std::vector<double> means_{0.0};
    // The whole-millisecond intervals of the last 20 hit counts, by count
    // modulo 20, and their sum: the mean costs the same at every hit, and
    // its cut to milliseconds is exact (a sum of decimal seconds in binary
    // would show 20 hits of 150 ms as 0.149).
    std::array<qint64, meanspan> window_{};
    qint64 windowsum_ = 0;
    int windowhits_ = 0;
    qint64 starttime_ = 0;
    qint64 lasthittime_ = 0;
    qint64 seconds_ = 0;
    qint64 keysperminute_ = 0;
    qint64 meancutms_ = 0;
    qint64 kanaperminute_ = 0;
};

// Whole units per minute of `count` units in `ms` milliseconds (0 while no
// time has passed): the figure of cutdecimals(count / seconds * 60, 0), worked
// in integers.
qint64 wholeperminute(qint64 count, qint64 ms);

// The accuracy as the play screen shows it: the Str text of the percentage
// cut to two decimals, then "%" (" 97.5%", " 66.66%", " .49%", " 100%").
QString accuracytext(int hits, int miss);

}  // namespace n7v
