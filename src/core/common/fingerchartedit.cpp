/*
 * Edits a KeyhairetuSettings in place. setkeycolour writes one slot's colour, spreading it to
 * every Enter piece, and the boundary moves shift one row's linekeyx by one step. A slot or row
 * out of range changes nothing.
 */
#include "core/common/fingerchartedit.h"

#include <algorithm>

namespace n7v {

void setkeycolour(KeyhairetuSettings& chart, int slot, qint64 colour)
{
    if (slot < 0 || slot >= keyColorCount) return;
    // A slot that is any one of the pieces recolours all of them, so they never differ.
    if (std::ranges::find(enterpieces, slot) != std::end(enterpieces)) {
        for (const int piece : enterpieces) chart.keycolor[piece] = colour;
        return;
    }
    chart.keycolor[slot] = colour;
}

namespace {
bool isrow(int row) { return row >= 1 && row <= handRowCount; }
}  // namespace

void moveboundaryleft(KeyhairetuSettings& chart, int row)
{
    if (isrow(row) && chart.linekeyx[row] > boundaryleftlimit) chart.linekeyx[row] -= boundarystep;
}

void moveboundaryright(KeyhairetuSettings& chart, int row)
{
    if (isrow(row) && chart.linekeyx[row] < boundaryrightlimit) chart.linekeyx[row] += boundarystep;
}

}  // namespace n7v
