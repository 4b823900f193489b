#pragma once
// What the graphs show under the mouse: a cursor line at the keystroke under
// it, a marker on each series at that keystroke and a box of five values beside
// the mouse, which opens to the left near the right border and upwards near the
// baseline.
#include "core/records/speedgraph.h"

#include <QStringList>

#include <array>

namespace n7v {

namespace graphtooltipbox {
constexpr double width = 2055;
constexpr double height = 975;
constexpr double cursorTop = 480;
constexpr double cursorBottom = 2040;
constexpr double markerSize = 135;
}  // namespace graphtooltipbox

struct GraphMarker {
    GraphSeries series;
    bool inSight = false;  // false where the series has no segment at this keystroke
    double left = 0;
    double top = 0;
};

struct GraphTooltip {
    bool visible = false;  // the mouse is inside the graph box of a non-empty graph
    int keystroke = 0;  // the keystroke under the mouse, 0..n
    QStringList lines;  // five lines, caption and value
    double cursorx = 0;  // the cursor line runs from cursorTop to cursorBottom
    std::array<GraphMarker, 5> markers{};  // in the order of allGraphSeries
    double boxLeft = 0;
    double boxTop = 0;
};

// x and y are the mouse position in twips of the graph area.
GraphTooltip graphtooltipat(const SpeedGraph& graph, double x, double y);

}  // namespace n7v
