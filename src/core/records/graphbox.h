#pragma once
// Where the keystroke-speed graphs stand, in twips of the graph area, and the
// colours of their series (blue x 65536 + green x 256 + red).
namespace n7v::graphbox {

constexpr double left = 840;
constexpr double right = 9240;
constexpr double width = right - left;  // 8400
constexpr double top = 450;
constexpr double baseline = 2055;
constexpr double rise = 1600;  // a value at the top of its scale stands at 2055 - 1600 = 455
constexpr double gridBottom = 2065;  // the grid and the side borders reach 10 twips below the baseline
constexpr double averageLineRight = 9214;

// Twip Y of a share f of a scale: 0 on the baseline, 1 at the top.
constexpr double yof(double share) { return baseline - rise * share; }

namespace colour {
constexpr int interval = 0x00FF00;  // green
constexpr int recentmean = 0xFF0000;  // blue
constexpr int recentMeanDot = 0x800000;  // dark blue
constexpr int cumulativemean = 0x0080FF;  // orange
constexpr int elapsed = 0x808080;  // grey
constexpr int sixthSpeed = 0x0000FF;  // red
constexpr int average = 0x0040C0;
constexpr int grid = 0xC0C0C0;
constexpr int cursor = 0x808000;
constexpr int tooltipBack = 0x80C0FF;
}  // namespace colour

}  // namespace n7v::graphbox
