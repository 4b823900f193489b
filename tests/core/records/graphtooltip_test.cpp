/*
 * These tests check graphtooltipat, which turns a pointer position over a SpeedGraph into a
 * tooltip: whether it shows, the keystroke under the pointer, where its box opens, five text lines
 * and one marker per graph series. Every case uses the same small fixture game. Its plot box runs
 * from x 840 to 9240 and y 450 to 2055, bounds included, and each keystroke there takes 350 units
 * across. The last test builds its own input to reach the zero-interval and empty-graph cases.
 */
#include "core/records/graphtooltip.h"
#include "smallgame.h"

#include <gtest/gtest.h>

using namespace n7v;

namespace {

// A fresh graph is built from the same fixture game for each test.
SpeedGraph smallgraph() { return SpeedGraph(fixtures::smallgame()); }

}  // namespace

TEST(GraphTooltip, ShownOnlyInsideTheBoxBoundsIncluded)
{
    const SpeedGraph graph = smallgraph();
    struct Row {
        const char* what;
        double x, y;
        bool visible;
        int keystroke;
    };
    // The keystroke is the floor of (x − 840) / 350. For example, 1190 gives 1, 1539.9 still gives
    // 1, (5000 − 840) / 350 = 11.9 gives 11, and the right border 9240 gives 24.
    const Row rows[] = {
        {"left of the box", 839, 1000, false, 0},
        {"left border", 840, 1000, true, 0},
        {"first keystroke", 1190, 1000, true, 1},
        {"just before the second", 1539.9, 1000, true, 1},
        {"right border", 9240, 1000, true, 24},
        {"right of the box", 9241, 1000, false, 0},
        {"top border", 5000, 450, true, 11},
        {"above the box", 5000, 449, false, 0},
        {"baseline", 5000, 2055, true, 11},
        {"below the box", 5000, 2056, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const GraphTooltip tip = graphtooltipat(graph, row.x, row.y);
        EXPECT_EQ(tip.visible, row.visible);
        if (row.visible) {
            EXPECT_EQ(tip.keystroke, row.keystroke);
        }
    }
}

TEST(GraphTooltip, BoxOpensAwayFromTheRightAndBottom)
{
    const SpeedGraph graph = smallgraph();
    struct Row {
        double x, y, left, top;
    };
    // Below the thresholds the box opens 200 right of and 100 below the pointer (7319, 1319 gives
    // 7519, 1419). From x 7320 and y 1320 it opens 2155 to the left and 1075 above instead (7320 −
    // 2155 = 5165, 1320 − 1075 = 245).
    const Row rows[] = {
        {7319, 1319, 7519, 1419},
        {7320, 1320, 5165, 245},
        {840, 450, 1040, 550},
        {9240, 2055, 7085, 980},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << ", " << row.y);
        const GraphTooltip tip = graphtooltipat(graph, row.x, row.y);
        EXPECT_DOUBLE_EQ(tip.boxLeft, row.left);
        EXPECT_DOUBLE_EQ(tip.boxTop, row.top);
    }
}

TEST(GraphTooltip, ValuesAndMarkersAtAKeystroke)
{
    // (5100 − 840) / 350 = 12.17 gives keystroke 12, and the cursor line snaps to 840 + 12 × 350 =
    // 5040.
    const GraphTooltip tip = graphtooltipat(smallgraph(), 5100, 1000);
    ASSERT_EQ(tip.keystroke, 12);
    EXPECT_EQ(tip.lines,
        (QStringList{
            QStringLiteral(u"打鍵数　　      ：12"),
            QStringLiteral(u"真打／分       ：240.00"),  // 60 / .25
            QStringLiteral(u"打／分　        ：192.00"),  // 60 / (3.75 / 12)
            QStringLiteral(u"平均（打／分） ：192.00"),
            QStringLiteral(u"経過時間(秒)  ：3.750"),
        }));
    EXPECT_DOUBLE_EQ(tip.cursorx, 5040);
    struct Marker {
        bool inSight;
        double top;
    };
    const Marker expected[] = {
        {true, 2055 - 1600 * (.5 - .25) / .375 - 70},  // interval
        {false, 0},  // no 20-keystroke mean before keystroke 22
        {true, -4345 - 70},  // cumulative mean, above the box
        {true, 2055 - 1600 * 3.75 / 8.75 - 70},  // elapsed
        {true, 455 - 70},  // end of the fastest sixth
    };
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(tip.markers[s].series, allGraphSeries[s]);
        EXPECT_EQ(tip.markers[s].inSight, expected[s].inSight);
        if (!expected[s].inSight) continue;
        // Every marker in sight sits 55 left of the cursor line.
        EXPECT_DOUBLE_EQ(tip.markers[s].left, 5040 - 55);
        EXPECT_NEAR(tip.markers[s].top, expected[s].top, 1e-3);
    }
}

TEST(GraphTooltip, FirstKeystrokeShowsOnlyTheElapsedMarker)
{
    const GraphTooltip tip = graphtooltipat(smallgraph(), 1190, 1000);
    // The first keystroke came after 1 s, so 60 / 1 = 60.00.
    EXPECT_EQ(tip.lines[1], QStringLiteral(u"真打／分       ：60.00"));
    EXPECT_EQ(tip.lines[4], QStringLiteral(u"経過時間(秒)  ：1.000"));
    for (const GraphMarker& marker : tip.markers) EXPECT_EQ(marker.inSight, marker.series == GraphSeries::Elapsed);
}

TEST(GraphTooltip, KeystrokeZeroShowsOnlyTheCount)
{
    const GraphTooltip tip = graphtooltipat(smallgraph(), 840, 1000);
    EXPECT_EQ(tip.lines,
        (QStringList{
            QStringLiteral(u"打鍵数　　      ：0"),
            QStringLiteral(u"真打／分       ："),
            QStringLiteral(u"打／分　        ："),
            QStringLiteral(u"平均（打／分） ："),
            QStringLiteral(u"経過時間(秒)  ："),
        }));
    for (const GraphMarker& marker : tip.markers) EXPECT_FALSE(marker.inSight);
}

TEST(GraphTooltip, ZeroIntervalAndEmptyGraph)
{
    SpeedGraphInput in;
    // Three keystrokes over the 8400-wide box give 2800 units per keystroke. Keystroke 2 has a
    // zero interval, and the 0.5 s elapsed by then gives 60 / (0.5 / 2) = 240.
    in.intervals = {0, .5, 0, .5};
    in.keystrokes = 3;
    in.seconds = 1;
    in.fastestMean = in.slowestMean = 1.0 / 3;
    const GraphTooltip tip = graphtooltipat(SpeedGraph(in), 840 + 2 * 2800 + 1, 1000);
    ASSERT_EQ(tip.keystroke, 2);
    // A zero interval leaves the true-speed line blank instead of dividing by zero.
    EXPECT_EQ(tip.lines[1], QStringLiteral(u"真打／分       ："));
    EXPECT_EQ(tip.lines[2], QStringLiteral(u"打／分　        ：240.00"));

    // An input with no keystrokes never shows a tooltip.
    EXPECT_FALSE(graphtooltipat(SpeedGraph(SpeedGraphInput{}), 5000, 1000).visible);
}
