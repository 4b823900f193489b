/*
 * Checks SpeedGraph, which splits a game's keystroke intervals into six parts ("sixths") and
 * builds five series of line segments plus the texts around the graph. Inputs come from
 * fixtures::smallgame, whose figures are worked by hand, or from evengame, which gives n
 * keystrokes of one equal interval. By the expected points, x runs from 840 at keystroke 0 to 9240
 * at the last keystroke. y runs from the baseline at 2055 up to the top at 455, which is 1600
 * units above it. The tests also cover short, empty and zero-time input.
 */
#include "core/records/graphbox.h"
#include "core/records/speedgraph.h"
#include "smallgame.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace n7v;
using fixtures::smallgame;

namespace {

// Fills n + 1 values with s(0) set to 0. Both means equal the interval, so the mean scale has no
// height.
SpeedGraphInput evengame(int n, double interval)
{
    SpeedGraphInput in;
    in.intervals.fill(interval, n + 1);
    in.intervals[0] = 0;
    in.keystrokes = n;
    in.seconds = n * interval;
    in.fastestMean = interval;
    in.slowestMean = interval;
    return in;
}

// Segment i joins keystroke i - 1 to keystroke i. In smallgame, segment 1 runs from x 840 to x
// 1190.
QList<int> drawnindexes(const SpeedGraph& graph, GraphSeries series)
{
    QList<int> drawn;
    const auto& segments = graph.segments(series);
    for (int i = 0; i < segments.size(); ++i)
        if (segments[i].drawn) drawn.append(i);
    return drawn;
}

// Both ends are included, so range(3, 24) holds 22 values.
QList<int> range(int from, int to)
{
    QList<int> r(to - from + 1);
    std::iota(r.begin(), r.end(), from);
    return r;
}

}  // namespace

TEST(SpeedGraph, SixthsOfTheSmallGame)
{
    const SpeedGraph graph(smallgame());
    // Each sixth has four keystrokes, so its speed is 4 x 60 / seconds: 120, 240, 320, 120, 160
    // and 160. The grid lines sit at 840 + 350 x end for the ends of the first five sixths, for
    // example 840 + 350 x 4 = 2240.
    const QList<int> ends = {4, 8, 12, 16, 20, 24};
    const QList<double> seconds = {2, 1, .75, 2, 1.5, 1.5};
    const QStringList speeds = {"120", "240", "320", "120", "160", "160"};
    const QStringList secondsTexts = {"2", "1", "0.75", "2", "1.5", "1.5"};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(graph.sixths()[k].length, 4);
        EXPECT_EQ(graph.sixths()[k].end, ends[k]);
        EXPECT_DOUBLE_EQ(graph.sixths()[k].seconds, seconds[k]);
        EXPECT_EQ(graph.sixthspeedtext(k), speeds[k]);
        EXPECT_EQ(graph.sixthsecondstext(k), secondsTexts[k]);
        EXPECT_EQ(graph.sixthendtext(k), QString::number(ends[k]));
    }
    EXPECT_DOUBLE_EQ(graph.fastestsixthspeed(), 320);
    EXPECT_EQ(graph.gridx(), (std::array<double, 5>{2240, 3640, 5040, 6440, 7840}));
    // Unlike the grid, the last sixth's end label is placed at 9000 rather than 9240.
    EXPECT_EQ(graph.sixthendlabelx(), (std::array<double, 6>{2240, 3640, 5040, 6440, 7840, 9000}));
}

TEST(SpeedGraph, AxisAndAverageTextsOfTheSmallGame)
{
    const SpeedGraph graph(smallgame());
    EXPECT_EQ(graph.fastestmeantext(), "181.13");  // 60 / .33125
    EXPECT_EQ(graph.slowestmeantext(), "177.78");  // 60 / .3375
    EXPECT_EQ(graph.secondstext(), "8.75");
    EXPECT_EQ(graph.averagetext(), "164.57");  // 60 / (8.75 / 24)
    // The average interval .364583 is slower than the bottom of the mean scale:
    // 2055 - 1600 x (.3375 - .364583) / .00625
    EXPECT_NEAR(graph.averagey(), 8988.333, 1e-3);
}

TEST(SpeedGraph, WhichSegmentsAreDrawn)
{
    const SpeedGraph graph(smallgame());
    // Intervals from keystroke 2: segments 3..n.
    EXPECT_EQ(drawnindexes(graph, GraphSeries::Interval), range(3, 24));
    // 20-keystroke means from m(21): segments 22..n.
    EXPECT_EQ(drawnindexes(graph, GraphSeries::RecentMean), range(22, 24));
    // Cumulative means strictly below the bottom .3375 are c(11), c(12), c(13);
    // c(10) = 3.375 / 10 equals the bottom, so segment 11 is not drawn.
    EXPECT_EQ(drawnindexes(graph, GraphSeries::CumulativeMean), (QList<int>{12, 13}));
    EXPECT_EQ(drawnindexes(graph, GraphSeries::Elapsed), range(1, 24));
    // Every keystroke but the first of its sixth.
    QList<int> sixth = range(1, 24);
    // i % 4 == 1 picks 1, 5, 9, 13, 17 and 21, which are the segments reaching back into the
    // previous sixth.
    sixth.removeIf([](int i) { return i % 4 == 1; });
    EXPECT_EQ(drawnindexes(graph, GraphSeries::SixthSpeed), sixth);
}

TEST(SpeedGraph, SegmentEndPoints)
{
    const SpeedGraph graph(smallgame());
    struct Row {
        const char* what;
        GraphSeries series;
        int index;
        double x1, y1, x2, y2;
    };
    // The raw scale spans the interval extremes from .125 at the top to .5 at the bottom. For v =
    // .25 that gives 2055 - 1600 x .25 / .375 = 988.333.
    const Row rows[] = {
        // raw: 2055 - 1600 x (.5 - v) / .375
        {"interval .25 to .5", GraphSeries::Interval, 3, 1540, 988.333, 1890, 2055},
        {"interval .25 to .125 (fastest at 455)", GraphSeries::Interval, 9, 3640, 988.333, 3990, 455},
        {"interval .375 to .375", GraphSeries::Interval, 24, 8890, 1521.667, 9240, 1521.667},
        // mean: m(21) = top at 455, m(22) = bottom on the baseline
        {"first 20-keystroke mean", GraphSeries::RecentMean, 22, 8190, 455, 8540, 2055},
        {"last 20-keystroke mean", GraphSeries::RecentMean, 24, 8890, 455, 9240, 2055},
        // cumulative c(11) = 3.5 / 11 and c(12) = .3125 lie above the top: not capped
        {"cumulative above the top", GraphSeries::CumulativeMean, 12, 4690, 2055 - 1600 * (.3375 - 3.5 / 11) / .00625,
            5040, -4345},
        // elapsed: 2055 - 1600 x e / 8.75
        {"elapsed from 0", GraphSeries::Elapsed, 1, 840, 2055, 1190, 2055 - 1600 / 8.75},
        {"elapsed to the end", GraphSeries::Elapsed, 24, 8890, 2055 - 1600 * 8.375 / 8.75, 9240, 455},
        // sixth 1: 60 x 1 / (1 x 4) = 15 and 60 x 4 / (1.25 x 4) = 48 of 320
        {"second point of a sixth", GraphSeries::SixthSpeed, 2, 1190, 1980, 1540, 1815},
        // 60 x 16 / (2 x 4) = 120 of 320
        {"end of sixth 1", GraphSeries::SixthSpeed, 4, 1890, 2055 - 1600 * (60 * 9 / (1.75 * 4)) / 320, 2240, 1455},
        {"end of the fastest sixth at the top", GraphSeries::SixthSpeed, 12, 4690,
            2055 - 1600 * (60 * 9 / (.5 * 4)) / 320, 5040, 455},
    };
    // Each row checks that one segment is drawn and that both of its end points match within 1e-3.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const GraphSegment& s = graph.segments(row.series)[row.index];
        EXPECT_TRUE(s.drawn);
        EXPECT_NEAR(s.x1, row.x1, 1e-3);
        EXPECT_NEAR(s.y1, row.y1, 1e-3);
        EXPECT_NEAR(s.x2, row.x2, 1e-3);
        EXPECT_NEAR(s.y2, row.y2, 1e-3);
    }
}

TEST(SpeedGraph, PlacesOfLongerGames)
{
    // With 600 keystrokes each step is 8400 / 600 = 14, so keystroke 1 sits at 854.
    const SpeedGraph six(evengame(600, .2));
    EXPECT_DOUBLE_EQ(six.xof(1), 854);
    EXPECT_DOUBLE_EQ(six.xof(300), 5040);
    EXPECT_DOUBLE_EQ(six.xof(600), 9240);
    EXPECT_EQ(six.gridx(), (std::array<double, 5>{2240, 3640, 5040, 6440, 7840}));

    // 602 keystrokes do not split evenly into 6 x 100; the two left over go to the first two
    // sixths.
    const SpeedGraph uneven(evengame(602, .2));
    QList<int> ends;
    for (const GraphSixth& sixth : uneven.sixths()) ends.append(sixth.end);
    EXPECT_EQ(ends, (QList<int>{101, 202, 302, 402, 502, 602}));
}

TEST(SpeedGraph, SixthSpeedIsCutNotRounded)
{
    // 101 keystrokes in 30.7 s: 197.394... per minute.
    SpeedGraphInput in = evengame(601, .25);
    // The first sixth, 101 keystrokes long, now takes 5.7 + 100 x .25 = 30.7 s.
    in.intervals[1] = 5.7;
    const SpeedGraph graph(in);
    EXPECT_EQ(graph.sixths()[0].length, 101);
    EXPECT_EQ(graph.sixthspeedtext(0), "197.39");
    EXPECT_EQ(graph.sixthspeedtext(1), "240");  // 100 in 25 s
}

TEST(SpeedGraph, SixthOfIntervalsAsStoredIsNotCutBelowItsValue)
{
    // 100 keystrokes of 0.3 s: the stored intervals add up to a hair over 30 s.
    const SpeedGraph graph(evengame(600, .3));
    // Cutting the quotient of the summed double seconds would read 199.99; the text must still
    // read 200.
    EXPECT_EQ(graph.sixthspeedtext(0), "200");
}

TEST(SpeedGraph, EveryKeystrokeOfALongGameIsDrawn)
{
    const int n = 2400;
    SpeedGraphInput in = evengame(n, .15);
    // The intervals cycle through .10 to .16, so every mean stays within the .1 to .2 scale. The
    // drawn counts then follow only from where each series starts, plus one segment lost at the
    // start of each sixth.
    for (int i = 1; i <= n; ++i) in.intervals[i] = 0.1 + 0.01 * (i % 7);
    in.seconds = std::accumulate(in.intervals.begin(), in.intervals.end(), 0.0);
    in.fastestMean = 0.1;
    in.slowestMean = 0.2;
    const SpeedGraph graph(in);
    EXPECT_EQ(drawnindexes(graph, GraphSeries::Interval).size(), n - 2);
    EXPECT_EQ(drawnindexes(graph, GraphSeries::RecentMean).size(), n - 21);
    EXPECT_EQ(drawnindexes(graph, GraphSeries::CumulativeMean).size(), n - 2);
    EXPECT_EQ(drawnindexes(graph, GraphSeries::Elapsed).size(), n);
    EXPECT_EQ(drawnindexes(graph, GraphSeries::SixthSpeed).size(), n - 6);
    const GraphSegment& last = graph.segments(GraphSeries::Elapsed)[n];
    // The elapsed series must end exactly at the top right corner after 2400 segments.
    EXPECT_DOUBLE_EQ(last.x2, 9240);
    EXPECT_NEAR(last.y2, 455, 1e-6);
}

TEST(SpeedGraph, ShortGamesDrawWhatTheyCan)
{
    // Four keystrokes: sixths of 1, 1, 1, 1, 0, 0; no sixth has a second point.
    SpeedGraphInput in;
    in.intervals = {0, 1, .25, .5, .25};
    in.keystrokes = 4;
    in.seconds = 2;
    in.fastestMean = in.slowestMean = .5;  // equal extremes below 22 keystrokes
    const SpeedGraph four(in);
    QList<int> ends;
    for (const GraphSixth& sixth : four.sixths()) ends.append(sixth.end);
    // Four keystrokes fill only the first four sixths with one keystroke each. Sixth 4 holds one
    // keystroke of .25 s, giving 60 / .25 = 240, while sixths 5 and 6 have no text.
    EXPECT_EQ(ends, (QList<int>{1, 2, 3, 4, 4, 4}));
    EXPECT_EQ(four.sixthspeedtext(3), "240");
    EXPECT_EQ(four.sixthspeedtext(4), "");
    EXPECT_EQ(four.sixthspeedtext(5), "");
    EXPECT_EQ(drawnindexes(four, GraphSeries::Interval), (QList<int>{3, 4}));
    EXPECT_TRUE(drawnindexes(four, GraphSeries::RecentMean).isEmpty());
    EXPECT_TRUE(drawnindexes(four, GraphSeries::SixthSpeed).isEmpty());
    EXPECT_EQ(drawnindexes(four, GraphSeries::Elapsed), range(1, 4));
    // Equal extremes: the mean scale has no height, so it lies flat on the baseline.
    EXPECT_DOUBLE_EQ(four.averagey(), graphbox::baseline);
    EXPECT_EQ(four.fastestmeantext(), "120.00");
    EXPECT_EQ(four.slowestmeantext(), "120.00");

    // Equal intervals from keystroke 2: the raw scale is flat too.
    const SpeedGraph flat(evengame(30, .2));
    for (int i : drawnindexes(flat, GraphSeries::Interval)) {
        EXPECT_DOUBLE_EQ(flat.segments(GraphSeries::Interval)[i].y1, graphbox::baseline);
        EXPECT_DOUBLE_EQ(flat.segments(GraphSeries::Interval)[i].y2, graphbox::baseline);
    }
}

TEST(SpeedGraph, MissingOrShortIntervalsGiveAnEmptyGraph)
{
    SpeedGraphInput in = smallgame();
    in.intervals.resize(10);  // fewer than the 25 values of s(0..24)
    const SpeedGraph shortList(in);
    EXPECT_TRUE(shortList.isempty());
    // No series draws anything once the list is too short.
    for (GraphSeries series : allGraphSeries) EXPECT_TRUE(drawnindexes(shortList, series).isEmpty());
    EXPECT_EQ(shortList.averagetext(), "");
    EXPECT_EQ(shortList.secondstext(), "8.75");  // what was read is still shown

    // A default input has no intervals at all, so even the mean texts stay empty.
    SpeedGraphInput none;
    const SpeedGraph empty(none);
    EXPECT_TRUE(empty.isempty());
    EXPECT_EQ(empty.fastestmeantext(), "");
    EXPECT_EQ(empty.sixthspeedtext(0), "");
}

TEST(SpeedGraph, ZeroIntervalsNeverDivide)
{
    // A sixth typed in no time has no speed; its series stays on the baseline.
    SpeedGraphInput in = evengame(12, 0);
    in.seconds = 0;
    in.fastestMean = in.slowestMean = 0;
    const SpeedGraph graph(in);
    EXPECT_EQ(graph.sixthspeedtext(0), "");
    EXPECT_EQ(graph.averagetext(), "");
    EXPECT_EQ(graph.fastestmeantext(), "");
    // With zero seconds, both the sixth-speed and elapsed series stay on the baseline instead of
    // dividing by zero.
    EXPECT_DOUBLE_EQ(graph.segments(GraphSeries::SixthSpeed)[2].y2, graphbox::baseline);
    EXPECT_DOUBLE_EQ(graph.segments(GraphSeries::Elapsed)[12].y2, graphbox::baseline);
}
