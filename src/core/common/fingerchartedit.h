#pragma once
// Editing the finger chart of keyhairetu.ini as the finger-chart window does: the
// colour of a slot, and the hand boundary of a keyboard row moved in steps.
//
//   KeyhairetuSettings chart = readkeyhairetu();
//   setkeycolour(chart, 3, 255);          // an Enter piece: slots 2, 3 and 26 all become 255
//   moveboundaryleft(chart, 1);           // row 1 one step left, while it lies right of 0
#include "core/common/settings.h"

namespace n7v {

// The three pieces of the main Enter key, which always share one colour.
inline constexpr int enterpieces[] = {2, 3, 26};

// Sets the colour of `slot` (0 to 300), of all three Enter pieces when it is one of them.
void setkeycolour(KeyhairetuSettings& chart, int slot, qint64 colour);

// One step of the hand boundary, and the limits a step may start from: a boundary
// moves left only while it lies right of 0 and right only while it lies left of 7300,
// so it can end up to one step beyond a limit.
inline constexpr double boundarystep = 240;
inline constexpr double boundaryleftlimit = 0;
inline constexpr double boundaryrightlimit = 7300;

// Row 1 (digits) to 5 (space bar); other rows are left alone.
void moveboundaryleft(KeyhairetuSettings& chart, int row);
void moveboundaryright(KeyhairetuSettings& chart, int row);

}  // namespace n7v
