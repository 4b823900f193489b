/*
 * Checks two finger-chart edits: setting one slot's colour, where any enter piece colours slots 2,
 * 3 and 26 together and a slot number outside the chart changes nothing, and moving a row boundary
 * left or right in fixed steps that stop at the chart's edges.
 */
#include "core/common/fingerchartedit.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

TEST(FingerChartEdit, AnEnterPieceColoursAllThreeOtherSlotsOnlyThemselves)
{
    for (const int piece : enterpieces) {
        KeyhairetuSettings chart;
        setkeycolour(chart, piece, 255);
        EXPECT_EQ(chart.keycolor[2], 255);
        EXPECT_EQ(chart.keycolor[3], 255);
        EXPECT_EQ(chart.keycolor[26], 255);
    }
    KeyhairetuSettings chart;
    const KeyhairetuSettings before = chart;
    setkeycolour(chart, 64, 65280);
    for (int slot = 0; slot < keyColorCount; ++slot)
        EXPECT_EQ(chart.keycolor[slot], slot == 64 ? 65280 : before.keycolor[slot]) << slot;
    // Slot numbers 301 and -1 are ignored, so the colours stay exactly as they were after slot 64
    // was set.
    setkeycolour(chart, 301, 1);
    setkeycolour(chart, -1, 1);
    EXPECT_EQ(chart.keycolor, [&] {
        auto colours = before.keycolor;
        colours[64] = 65280;
        return colours;
    }());
}

TEST(FingerChartEdit, BoundaryMovesInStepsAndStopsOnceBeyondALimit)
{
    KeyhairetuSettings chart;
    chart.linekeyx[2] = 120;
    // A step is 240: boundary 2 goes from 120 to -120, and a second move left from -120 changes
    // nothing.
    moveboundaryleft(chart, 2);
    EXPECT_EQ(chart.linekeyx[2], -120);
    moveboundaryleft(chart, 2);
    EXPECT_EQ(chart.linekeyx[2], -120);

    chart.linekeyx[4] = 7200;
    // Likewise on the right: 7200 goes to 7440, which refuses a further step right but can still
    // step back left to 7200.
    moveboundaryright(chart, 4);
    EXPECT_EQ(chart.linekeyx[4], 7440);
    moveboundaryright(chart, 4);
    EXPECT_EQ(chart.linekeyx[4], 7440);
    moveboundaryleft(chart, 4);
    EXPECT_EQ(chart.linekeyx[4], 7200);

    // From 0 a move left is refused as well, so boundary 1 stays at 0.
    chart.linekeyx[1] = 0;
    moveboundaryleft(chart, 1);
    EXPECT_EQ(chart.linekeyx[1], 0);
    const auto rows = chart.linekeyx;
    // Moving boundary 0 left or boundary 6 right leaves every row as it was.
    moveboundaryleft(chart, 0);
    moveboundaryright(chart, 6);
    EXPECT_EQ(chart.linekeyx, rows);
}

}  // namespace
}  // namespace n7v
