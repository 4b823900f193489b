#include "core/romaji/hitstatistics.h"

#include "core/common/numbertext.h"

#include <algorithm>
#include <cmath>

namespace n7v {

namespace {

// Whole units per minute; 0 while no time has passed.
qint64 perminute(double count, double seconds)
{
    return seconds > 0 ? static_cast<qint64>(cutDecimals(count / seconds * 60, 0)) : 0;
}

}  // namespace

void HitStatistics::start(qint64 now)
{
    hits_ = miss_ = shifthits_ = 0;
    // Cleared in place: a list keeps its room from one game to the next.
    intervals_.clear();
    intervals_.append(0.0);
    means_.clear();
    means_.append(0.0);
    window_ = {};
    windowsum_ = 0;
    windowhits_ = 0;
    verdict_.clear();
    seconds_ = keysperminute_ = kanaperminute_ = 0;
    starttime_ = lasthittime_ = now;
}

void HitStatistics::addshifthit()
{
    ++shifthits_;
    ++hits_;
}

void HitStatistics::grow(int index)
{
    if (intervals_.size() <= index) {
        intervals_.resize(index + 1, 0.0);
        means_.resize(index + 1, 0.0);
    }
}

void HitStatistics::counthit(qint64 now)
{
    verdict_ = QStringLiteral("HIT");
    ++hits_;
    grow(hits_);
    const qint64 intervalms = now - lasthittime_;
    intervals_[hits_] = double(intervalms) / 1000;
    lasthittime_ = now;
    const double elapsed = elapsedseconds(now);
    seconds_ = static_cast<qint64>(std::floor(elapsed));
    keysperminute_ = perminute(hits_, elapsed);
    takemean(intervalms);
}

// Slides the window over the hit counts since the last hit (the count a
// Shift-typed key skipped holds 0) and takes the mean at the new count.
void HitStatistics::takemean(qint64 intervalms)
{
    for (int count = windowhits_ + 1; count <= hits_; ++count) {
        qint64& slot = window_[count % meanspan];
        const qint64 entering = count == hits_ ? intervalms : 0;
        windowsum_ += entering - slot;
        slot = entering;
    }
    windowhits_ = hits_;
    const int span = std::min(hits_, meanspan);
    means_[hits_] = double(windowsum_) / 1000 / span;
    // Exact: a quotient of whole numbers by at most 20 is never a rounding
    // error away from the next whole number.
    meancut_ = std::floor(double(windowsum_) / span) / 1000;
}

void HitStatistics::countmiss()
{
    verdict_ = QStringLiteral("MISS");
    ++miss_;
}

void HitStatistics::takekanaspeed(int hiraganahit, qint64 now)
{
    kanaperminute_ = perminute(hiraganahit, elapsedseconds(now));
}

QString HitStatistics::seigoritu() const { return accuracytext(hits_, miss_); }

// Worked in integers, so that 57 hits and 43 misses give 57 and not 56.99.
QString accuracytext(int hits, int miss)
{
    const qint64 judged = qint64(hits) + miss;
    if (judged <= 0) return {};
    const qint64 hundredths = qint64(hits) * 10000 / judged;
    const qint64 whole = hundredths / 100;
    const int fraction = static_cast<int>(hundredths % 100);
    QString text = QStringLiteral(" ");
    if (whole != 0 || fraction == 0) text += QString::number(whole);
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
        if (digits.endsWith(u'0')) digits.chop(1);
        text += u'.' + digits;
    }
    return text + u'%';
}

}  // namespace n7v
