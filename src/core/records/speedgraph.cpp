/*
 * Builds, from one game's per-keystroke intervals, the graph positions of five series, the split
 * of the keystrokes into six parts, and the axis and row texts. The constructor runs its steps in
 * a fixed order: means, then the interval range, then the sixths, then the segments. drawseries
 * reads the means, the range and the sixth lengths, and it fills elapsed_ as it goes. Every Y
 * passes through share and graphbox::yof, so a scale of zero height puts its points on the
 * baseline. Keystrokes count from 1, and index 0 of each per-keystroke list holds 0.
 */
#include "core/records/speedgraph.h"

#include "core/common/numbertext.h"
#include "core/records/graphbox.h"

namespace n7v {

namespace {

// Width of the recent mean in keystrokes; that series draws a segment only once both of its ends
// cover a full window.
constexpr int recentWindow = 20;
// Format pattern for the speed texts of the mean scale and of the average line.
const QString speedPattern = QStringLiteral("0.00");

// f = numerator / denominator, or 0 (the baseline) when the scale has no height.
double share(double numerator, double denominator) { return denominator == 0 ? 0 : numerator / denominator; }

}  // namespace

std::optional<double> GraphSixth::speed() const
{
    // A sixth with no keystrokes or no time has no speed; 3 keystrokes in 1.5 seconds give 60 × 3
    // / 1.5 = 120.
    if (length <= 0 || seconds <= 0) return std::nullopt;
    return 60.0 * length / seconds;
}

SpeedGraph::SpeedGraph(const SpeedGraphInput& input)
    : input_(input)
{
    // The interval list must reach index n (s(0) plus one interval per keystroke); otherwise n_
    // stays 0 and each series holds only its undrawn segment 0.
    const bool complete = input.keystrokes > 0 && input.intervals.size() > input.keystrokes;
    n_ = complete ? input.keystrokes : 0;
    computemeans();
    computerawrange();
    computesixths();
    drawseries();
}

// The width of one keystroke; it is 0 for an empty graph, so segmentat then gives segments of zero
// width at the left edge.
double SpeedGraph::step() const { return n_ == 0 ? 0 : graphbox::width / n_; }

double SpeedGraph::xof(int keystroke) const
{
    // Keystroke 0 lies on the left edge and keystroke n on the right edge, with equal steps
    // between them.
    return n_ == 0 ? graphbox::left : graphbox::left + keystroke * graphbox::width / n_;
}

// The enum value indexes series_, so series_ must keep the order of GraphSeries.
const QList<GraphSegment>& SpeedGraph::segments(GraphSeries series) const { return series_[static_cast<int>(series)]; }

// The bound k <= n_ keeps the index inside lists that hold n + 1 values.
double SpeedGraph::interval(int k) const { return k >= 0 && k <= n_ ? input_.intervals[k] : 0; }
double SpeedGraph::recentmean(int k) const { return k >= 0 && k <= n_ ? recentMeans_[k] : 0; }
double SpeedGraph::cumulativemean(int k) const { return k >= 0 && k <= n_ ? cumulativeMeans_[k] : 0; }
double SpeedGraph::elapsed(int k) const { return k >= 0 && k <= n_ ? elapsed_[k] : 0; }

void SpeedGraph::computemeans()
{
    // Sized n + 1 so that keystroke j lives at index j; index 0 stays 0.
    recentMeans_.fill(0, n_ + 1);
    cumulativeMeans_.fill(0, n_ + 1);
    double running = 0;
    for (int j = 1; j <= n_; ++j) {
        running += input_.intervals[j];
        cumulativeMeans_[j] = running / j;
        // Up to 20 keystrokes the recent mean is the mean of all of them, the same as the
        // cumulative mean; after that the window is summed afresh, so j = 25 sums intervals 6 to
        // 25.
        if (j > recentWindow) {
            double sum = 0;
            for (int t = j - recentWindow + 1; t <= j; ++t) sum += input_.intervals[t];
            recentMeans_[j] = sum / recentWindow;
        } else {
            recentMeans_[j] = running / j;
        }
    }
}

// The least and greatest interval from keystroke 2 on: the first interval
// includes the player's reaction to the start and would flatten the scale.
void SpeedGraph::computerawrange()
{
    // With fewer than two keystrokes both bounds stay 0, and rawy then meets a scale of zero
    // height.
    if (n_ < 2) return;
    rawMin_ = rawMax_ = input_.intervals[2];
    for (int i = 3; i <= n_; ++i) {
        const double s = input_.intervals[i];
        if (s < rawMin_) rawMin_ = s;
        if (s > rawMax_) rawMax_ = s;
    }
}

void SpeedGraph::computesixths()
{
    int end = 0;
    for (int k = 0; k < 6; ++k) {
        // The remainder goes one keystroke each to the first sixths, so lengths never grow from
        // one sixth to the next and any empty sixths come last; n = 20 gives lengths 4, 4, 3, 3,
        // 3, 3 and ends 4, 8, 11, 14, 17, 20.
        sixths_[k].length = n_ / 6 + (k < n_ % 6 ? 1 : 0);
        end += sixths_[k].length;
        sixths_[k].end = end;
    }
    int sixth = 0;
    double seconds = 0;
    for (int i = 1; i <= n_; ++i) {
        seconds += input_.intervals[i];
        // Seconds add up until the current sixth's last keystroke, then are stored and restarted;
        // an empty trailing sixth shares the final end, where the loop has already stopped, so its
        // seconds stay 0.
        if (i != sixths_[sixth].end) continue;
        sixths_[sixth].seconds = seconds;
        // A sixth that took no time is left out of the fastest speed; if none took time, that
        // speed stays 0 and sixthy puts every point on the baseline.
        if (seconds > 0) {
            const double speed = 60.0 * sixths_[sixth].length / seconds;
            if (speed > fastestSixthSpeed_) fastestSixthSpeed_ = speed;
        }
        ++sixth;
        seconds = 0;
    }
}

std::array<double, 5> SpeedGraph::gridx() const
{
    std::array<double, 5> x{};
    // Only the ends of the first five sixths get a line, since the sixth one ends on the right
    // border.
    for (int k = 0; k < 5; ++k) x[k] = xof(sixths_[k].end);
    return x;
}

std::array<double, 6> SpeedGraph::sixthendlabelx() const
{
    constexpr double lastLabelX = 9000;  // the last count stays clear of the right border
    std::array<double, 6> x{};
    for (int k = 0; k < 5; ++k) x[k] = xof(sixths_[k].end);
    x[5] = lastLabelX;
    return x;
}

// Longer intervals plot lower: the greatest interval has share 0 (the baseline) and the least has
// share 1.
double SpeedGraph::rawy(double value) const { return graphbox::yof(share(rawMax_ - value, rawMax_ - rawMin_)); }

double SpeedGraph::meany(double value) const
{
    // The slowest mean has share 0 and the fastest has share 1; a mean slower than the slowest
    // gives a negative share.
    return graphbox::yof(share(input_.slowestMean - value, input_.slowestMean - input_.fastestMean));
}

// Elapsed time climbs from share 0 at the start to share 1 at the game's seconds.
double SpeedGraph::elapsedy(double value) const { return graphbox::yof(share(value, input_.seconds)); }

double SpeedGraph::sixthy(double speed) const { return graphbox::yof(share(speed, fastestSixthSpeed_)); }

GraphSegment SpeedGraph::segmentat(int i) const
{
    GraphSegment segment;
    segment.x2 = xof(i);
    // Segment 0 ends on the left edge and starts one step left of it; it is never drawn.
    segment.x1 = segment.x2 - step();
    return segment;
}

void SpeedGraph::drawseries()
{
    // Each series first gets n + 1 segments with X set and drawn false; the loop below fills Y
    // only where a segment is drawn.
    for (auto& series : series_) {
        series.clear();
        series.reserve(n_ + 1);
        for (int i = 0; i <= n_; ++i) series.append(segmentat(i));
    }
    auto& raw = series_[static_cast<int>(GraphSeries::Interval)];
    auto& recent = series_[static_cast<int>(GraphSeries::RecentMean)];
    auto& cumulative = series_[static_cast<int>(GraphSeries::CumulativeMean)];
    auto& elapsed = series_[static_cast<int>(GraphSeries::Elapsed)];
    auto& sixthSpeed = series_[static_cast<int>(GraphSeries::SixthSpeed)];
    const auto& s = input_.intervals;
    const double slowest = input_.slowestMean;

    elapsed_.fill(0, n_ + 1);
    int sixth = 0;
    int sixthStart = 0;  // the last keystroke before the current sixth
    double sixthSeconds = 0;
    for (int i = 1; i <= n_; ++i) {
        // Segment i joins intervals i - 1 and i, and interval 1 lies outside the raw range, so the
        // first drawn segment is 3.
        if (i > 2) {
            raw[i].y1 = rawy(s[i - 1]);
            raw[i].y2 = rawy(s[i]);
            raw[i].drawn = true;
        }
        // Both ends need a full 20-keystroke window, so the first drawn segment is 22.
        if (i > recentWindow + 1) {
            recent[i].y1 = meany(recentMeans_[i - 1]);
            recent[i].y2 = meany(recentMeans_[i]);
            recent[i].drawn = true;
        }
        // A cumulative mean slower than the baseline would fall out of the box.
        if (i > 2 && cumulativeMeans_[i] < slowest && cumulativeMeans_[i - 1] < slowest) {
            // Like the raw series, this one starts at segment 3.
            cumulative[i].y1 = meany(cumulativeMeans_[i - 1]);
            cumulative[i].y2 = meany(cumulativeMeans_[i]);
            cumulative[i].drawn = true;
        }
        // y1 must be read before elapsed_[i] is written, because it uses the previous total.
        elapsed[i].y1 = elapsedy(elapsed_[i - 1]);
        elapsed_[i] = elapsed_[i - 1] + s[i];
        elapsed[i].y2 = elapsedy(elapsed_[i]);
        elapsed[i].drawn = true;

        // Point j of a sixth: the speed so far scaled by the share of the sixth typed,
        // so each sixth climbs to its own speed at its last keystroke.
        const int j = i - sixthStart;
        const double length = sixths_[sixth].length;
        // y1 uses the seconds before this keystroke and y2 the seconds after it, and the first
        // keystroke of a sixth draws nothing; a sixth of length 3 taking 1.5 seconds ends at 60 ×
        // 9 / (1.5 × 3) = 120.
        if (j > 1) sixthSpeed[i].y1 = sixthy(share(60.0 * (j - 1) * (j - 1), sixthSeconds * length));
        sixthSeconds += s[i];
        if (j > 1) {
            sixthSpeed[i].y2 = sixthy(share(60.0 * j * j, sixthSeconds * length));
            sixthSpeed[i].drawn = true;
        }
        // Empty sixths come only after the last keystroke, so one step per end keeps sixth in line
        // with i.
        if (i == sixths_[sixth].end) {
            sixthStart = i;
            sixthSeconds = 0;
            ++sixth;
        }
    }
}

// share(seconds, n) is the mean interval of the whole game, placed on the mean scale.
double SpeedGraph::averagey() const { return meany(share(input_.seconds, n_)); }

QString SpeedGraph::averagetext() const
{
    const double average = share(input_.seconds, n_);
    // 60 over the mean interval gives keystrokes per minute; 300 keystrokes in 60 seconds give a
    // mean of 0.2 and 300 per minute.
    return average == 0 ? QString() : Format(60 / average, speedPattern);
}

QString SpeedGraph::fastestmeantext() const
{
    // The means are seconds per keystroke and are shown as keystrokes per minute; a zero mean
    // gives an empty text.
    return input_.fastestMean == 0 ? QString() : Format(60 / input_.fastestMean, speedPattern);
}

QString SpeedGraph::slowestmeantext() const
{
    return input_.slowestMean == 0 ? QString() : Format(60 / input_.slowestMean, speedPattern);
}

QString SpeedGraph::secondstext() const { return plaintext(input_.seconds); }

// sixth must lie in 0..5, the indexes of sixths_.
QString SpeedGraph::sixthendtext(int sixth) const { return plaintext(static_cast<qint64>(sixths_[sixth].end)); }

QString SpeedGraph::sixthspeedtext(int sixth) const
{
    const GraphSixth& s = sixths_[sixth];
    if (s.length <= 0 || s.seconds <= 0) return QString();
    // 3 keystrokes in 1.5 seconds give 120.
    return plaintext(cutdecimals(s.length / s.seconds * 60, 2));
}

QString SpeedGraph::sixthsecondstext(int sixth) const { return plaintext(sixths_[sixth].seconds); }

const QList<GraphLegendEntry>& SpeedGraph::legend()
{
    // Built on the first call and shared by every later call.
    static const QList<GraphLegendEntry> entries = {
        {GraphSeries::Interval, graphbox::colour::interval, QStringLiteral(u"真打／分")},
        {GraphSeries::RecentMean, graphbox::colour::recentMeanDot, QStringLiteral(u"打／分")},
        {GraphSeries::CumulativeMean, graphbox::colour::cumulativemean, QStringLiteral(u"平均（打／分）")},
        {GraphSeries::Elapsed, graphbox::colour::elapsed, QStringLiteral(u"経過時間")},
        {GraphSeries::SixthSpeed, graphbox::colour::sixthSpeed, QStringLiteral(u"区間打鍵数／分")},
    };
    return entries;
}

QString SpeedGraph::sixthrowspeedheading() { return QStringLiteral(u"打鍵数/秒"); }
QString SpeedGraph::sixthrowsecondsheading() { return QStringLiteral(u"時間(秒)"); }
QString SpeedGraph::keystrokeaxiscaption() { return QStringLiteral(u"打鍵数"); }

}  // namespace n7v
