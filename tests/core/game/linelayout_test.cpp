/*
 * Checks which text lines linelayout shows, from the window position settings and whether the key
 * guide is on. Each row sets the scroll and fixed positions of the three lines, plus the hiragana
 * scroll view flag. It then expects positions cut to whole numbers and these view flags.
 */
#include "core/game/linelayout.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

// Array entries run english, hiragana, kanji. The two bool arrays are the visibility expected for
// the scroll and fixed lines.
struct LayoutRow {
    const char* name;
    bool keyguide;
    std::array<double, 3> scroll;
    std::array<double, 3> fixed;
    qint64 viewhiraganascroll;
    std::array<bool, 3> viewscroll;
    std::array<bool, 3> viewkotei;
};

class LineViews : public ::testing::TestWithParam<LayoutRow> { };

TEST_P(LineViews, ShowTheLinesTheFileShowsAndTheGuideLeavesRoomFor)
{
    const LayoutRow& row = GetParam();
    WindowsitiSettings w;
    w.itienglishscroll = row.scroll[0];
    w.itihiraganascroll = row.scroll[1];
    w.itikanjiscroll = row.scroll[2];
    w.itienglishkotei = row.fixed[0];
    w.itihiraganakotei = row.fixed[1];
    w.itikanjikotei = row.fixed[2];
    w.viewhiraganascroll = row.viewhiraganascroll;
    const LineLayout layout = linelayout(w, row.keyguide);
    EXPECT_EQ(layout.scroll[2], int(row.scroll[2]));
    EXPECT_EQ(layout.fixed[1], int(row.fixed[1]));
    EXPECT_EQ(layout.viewscroll, row.viewscroll);
    EXPECT_EQ(layout.viewkotei, row.viewkotei);
}

// With the guide on, 3120 and 2880 still show while 3121 and 2881 are hidden. With the guide off,
// the same positions all show. A viewhiraganascroll of 0 hides only the hiragana scroll line.
INSTANTIATE_TEST_SUITE_P(Rows, LineViews,
    ::testing::Values(LayoutRow{"GuideOffKeepsLinesBeyondTheKeyboard", false, {0, 480, 3121}, {1440, 2881, 0}, 1,
                          {true, true, true}, {true, true, true}},
        LayoutRow{"GuideOnHidesOnlyLinesBeyondItsLimits", true, {0, 3120, 3121}, {2880, 2881, 0}, 1,
            {true, true, false}, {true, false, true}},
        LayoutRow{"LineHiddenInTheFileStaysHidden", false, {0, 480, 960}, {1440, 2160, 2880}, 0, {true, false, true},
            {true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace n7v
