#pragma once
// The keystroke-speed graphs of one game, without any painting: where every
// segment of the five series stands (twips of the graph area), which segments
// are drawn, the grid and the row of sixths under it, and the texts of the axes,
// the average line and the legend. Every keystroke gets its segment, however
// long the game.
//
// A divisor of zero never reaches a text or a point: its text is empty and its
// points lie on the baseline.
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace n7v {

enum class GraphSeries { Interval, RecentMean, CumulativeMean, Elapsed, SixthSpeed };
inline constexpr std::array<GraphSeries, 5> allGraphSeries = {GraphSeries::Interval, GraphSeries::RecentMean,
    GraphSeries::CumulativeMean, GraphSeries::Elapsed, GraphSeries::SixthSpeed};

// One straight piece of a series: segment i joins keystroke i - 1 to keystroke i.
// A segment that is not drawn has no meaningful Y.
struct GraphSegment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool drawn = false;
};

// One sixth of the keystrokes of a game.
struct GraphSixth {
    int length = 0;  // keystrokes in the sixth
    int end = 0;  // the last keystroke of the sixth (the sum of the lengths so far)
    double seconds = 0;  // seconds the sixth took
    // Keystrokes per minute; none when the sixth took no time (or has no keystroke).
    std::optional<double> speed() const;
};

struct GraphLegendEntry {
    GraphSeries series;
    int colour;  // blue x 65536 + green x 256 + red
    QString text;
};

// What one game hands to the graphs (the record files of its mode hold these).
struct SpeedGraphInput {
    QList<double> intervals;  // s(0..n): seconds before keystroke i, s(0) = 0
    int keystrokes = 0;  // n
    double seconds = 0;  // the time of the game
    double fastestMean = 0;  // the least 20-keystroke mean interval: the top of the mean scale
    double slowestMean = 0;  // the greatest one: the baseline of the mean scale
};

class SpeedGraph {
public:
    // A game whose interval list is shorter than its keystrokes draws as an empty graph.
    explicit SpeedGraph(const SpeedGraphInput& input);

    int keystrokes() const { return n_; }
    bool isempty() const { return n_ == 0; }
    double seconds() const { return input_.seconds; }

    // Twip X of keystroke i (840 for 0, 9240 for the last) and the width of one keystroke.
    double xof(int keystroke) const;
    double step() const;

    // Element i of a series is segment i, for i = 0..n; element 0 is never drawn.
    const QList<GraphSegment>& segments(GraphSeries series) const;

    // Values at keystroke k (1..n); out-of-range keystrokes give 0.
    double interval(int k) const;
    double recentmean(int k) const;  // mean of the last min(k, 20) intervals
    double cumulativemean(int k) const;  // mean of intervals 1..k
    double elapsed(int k) const;  // seconds up to keystroke k

    const std::array<GraphSixth, 6>& sixths() const { return sixths_; }
    double fastestsixthspeed() const { return fastestSixthSpeed_; }
    // X of the grid lines at the ends of the first five sixths.
    std::array<double, 5> gridx() const;
    // X of the keystroke-count labels under the top border at the ends of the sixths 1..6.
    std::array<double, 6> sixthendlabelx() const;

    // Texts of the row of sixths (index 0 is sixth 1).
    QString sixthendtext(int sixth) const;
    QString sixthspeedtext(int sixth) const;  // keystrokes per minute cut to two decimals
    QString sixthsecondstext(int sixth) const;  // the seconds of the sixth

    // Axis texts: speeds at the top and at the baseline of the mean scale, the game's seconds.
    QString fastestmeantext() const;
    QString slowestmeantext() const;
    QString secondstext() const;

    // The average line (from 840 to 9214 at this Y) and its speed text.
    double averagey() const;
    QString averagetext() const;

    static const QList<GraphLegendEntry>& legend();
    static QString sixthrowspeedheading();  // "打鍵数/秒" (the cells hold keystrokes per minute)
    static QString sixthrowsecondsheading();  // "時間(秒)"
    static QString keystrokeaxiscaption();  // "打鍵数"

private:
    void computemeans();
    void computerawrange();
    void computesixths();
    void drawseries();
    double rawy(double value) const;
    double meany(double value) const;
    double elapsedy(double value) const;
    double sixthy(double speed) const;
    GraphSegment segmentat(int i) const;

    SpeedGraphInput input_;
    int n_ = 0;
    QList<double> recentMeans_;  // m(0..n)
    QList<double> cumulativeMeans_;  // c(0..n)
    QList<double> elapsed_;  // e(0..n)
    double rawMin_ = 0;
    double rawMax_ = 0;
    std::array<GraphSixth, 6> sixths_{};
    double fastestSixthSpeed_ = 0;
    std::array<QList<GraphSegment>, 5> series_;
};

}  // namespace n7v
