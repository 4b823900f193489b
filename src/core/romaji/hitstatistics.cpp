#include "core/romaji/hitstatistics.h"

#include "core/common/numbertext.h"

#include <algorithm>
#include <cmath>

namespace n7v {

namespace {

// Division rounded down, for clock readings that could run backwards.
qint64 floordiv(qint64 dividend, qint64 divisor)
{
    const qint64 quotient = dividend / divisor;
    return quotient * divisor > dividend ? quotient - 1 : quotient;
}

}  // namespace

qint64 wholeperminute(qint64 count, qint64 ms)
{
    if (ms <= 0) return 0;
    const qint64 units = count * 60000;
    const qint64 whole = floordiv(units, ms);
    const qint64 gap = (whole + 1) * ms - units;  // ms times the distance to the next whole unit
    // The figure is cut as a decimal number of seconds in binary, which lets a
    // quotient a hair under a whole number count as that number; only there
    // is the exact quotient not the answer.
    const bool nearnext = double(gap) * 1e9 <= 2 * double(ms) * std::max(1.0, double(whole + 1));
    if (nearnext) return static_cast<qint64>(cutdecimals(double(count) / (double(ms) / 1000) * 60, 0));
    return whole;
}

void HitStatistics::start(qint64 now)
{
    hits_ = miss_ = shifthits_ = 0;
    // Cleared in place: a list keeps its room from one game to the next.
    intervals_.assign(1, 0.0);
    means_.assign(1, 0.0);
    window_ = {};
    windowsum_ = 0;
    windowhits_ = 0;
    verdict_ = Verdict::none;
    seconds_ = keysperminute_ = kanaperminute_ = meancutms_ = 0;
    starttime_ = lasthittime_ = now;
}

void HitStatistics::reserve(qsizetype hits)
{
    intervals_.reserve(std::size_t(hits) + 1);
    means_.reserve(std::size_t(hits) + 1);
}

void HitStatistics::addshifthit()
{
    ++shifthits_;
    ++hits_;
}

void HitStatistics::counthit(qint64 now)
{
    verdict_ = Verdict::hit;
    ++hits_;
    // The counts a Shift-typed key skipped hold 0.
    while (intervals_.size() < std::size_t(hits_)) {
        intervals_.push_back(0.0);
        means_.push_back(0.0);
    }
    const qint64 intervalms = now - lasthittime_;
    intervals_.push_back(double(intervalms) / 1000);
    lasthittime_ = now;
    const qint64 elapsedms = now - starttime_;
    seconds_ = floordiv(elapsedms, 1000);
    keysperminute_ = wholeperminute(hits_, elapsedms);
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
    means_.push_back(double(windowsum_) / 1000 / span);
    // Exact: whole milliseconds, cut.
    meancutms_ = floordiv(windowsum_, span);
}

void HitStatistics::countmiss()
{
    verdict_ = Verdict::miss;
    ++miss_;
}

void HitStatistics::takekanaspeed(int hiraganahit, qint64 now)
{
    kanaperminute_ = wholeperminute(hiraganahit, now - starttime_);
}

QString HitStatistics::hitmisstext() const
{
    switch (verdict_) {
    case Verdict::hit: return QStringLiteral("HIT");
    case Verdict::miss: return QStringLiteral("MISS");
    case Verdict::none: break;
    }
    return {};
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
