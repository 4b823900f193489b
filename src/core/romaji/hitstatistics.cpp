#include "core/romaji/hitstatistics.h"

#include "core/common/numbertext.h"

#include <cmath>

namespace n7v {

namespace {

constexpr int meanspan = 20;

// Whole units per minute; 0 while no time has passed.
qint64 perminute(double count, double seconds)
{
    return seconds > 0 ? static_cast<qint64>(cutDecimals(count / seconds * 60, 0)) : 0;
}

}  // namespace

void HitStatistics::start()
{
    hits_ = miss_ = shifthits_ = 0;
    intervals_ = {0.0};
    means_ = {0.0};
    verdict_.clear();
    seconds_ = keysperminute_ = kanaperminute_ = 0;
    starttime_ = reading();
    lasthittime_ = reading();
}

double HitStatistics::elapsedseconds() const { return (reading() - starttime_) / 1000; }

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

void HitStatistics::counthit()
{
    verdict_ = QStringLiteral("HIT");
    ++hits_;
    grow(hits_);
    intervals_[hits_] = (reading() - lasthittime_) / 1000;
    lasthittime_ = reading();
    seconds_ = static_cast<qint64>(std::floor(elapsedseconds()));
    keysperminute_ = perminute(hits_, elapsedseconds());
    const int span = hits_ > meanspan ? meanspan : hits_;
    double sum = 0;
    for (int i = 1; i <= span; ++i) sum += intervals_[hits_ - i + 1];
    means_[hits_] = sum / span;
    meancut_ = cutDecimals(means_[hits_], 3);
}

void HitStatistics::countmiss()
{
    verdict_ = QStringLiteral("MISS");
    ++miss_;
}

void HitStatistics::takekanaspeed(int hiraganahit) { kanaperminute_ = perminute(hiraganahit, elapsedseconds()); }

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
