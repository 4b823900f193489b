/*
 * Works out the tooltip for a mouse position over a speed graph. It leaves the tooltip hidden for
 * an empty graph or a point outside the box. Otherwise it maps the x position to a keystroke, then
 * builds the five text lines, the cursor x and one marker per series from that keystroke's
 * segments. Finally it places the box beside the mouse so that it stays inside the area.
 */
#include "core/records/graphtooltip.h"

#include "core/common/numbertext.h"
#include "core/records/graphbox.h"

#include <algorithm>
#include <cmath>

namespace n7v {

namespace {

constexpr double boxGap = 100;
constexpr double boxGapRight = 200;
constexpr double opensLeftFromX = 7320;
constexpr double opensUpFromY = 1320;
constexpr double markerOffsetX = 55;
constexpr double markerOffsetY = 70;

// Bounds are inclusive, so a point exactly on a border still shows the tooltip.
bool insidebox(double x, double y)
{
    return x >= graphbox::left && x <= graphbox::right && y >= graphbox::top && y <= graphbox::baseline;
}

// A zero interval has no speed and shows empty instead of dividing by zero.
QString speedorempty(double secondsPerKeystroke)
{
    return secondsPerKeystroke == 0 ? QString() : Format(60 / secondsPerKeystroke, QStringLiteral("0.00"));
}

// At keystroke 0 there is no interval yet: only the count is shown.
QStringList tooltiplines(const SpeedGraph& graph, int k)
{
    const bool any = k > 0;
    return {
        QStringLiteral(u"打鍵数　　      ：") + QString::number(k),
        QStringLiteral(u"真打／分       ：") + (any ? speedorempty(graph.interval(k)) : QString()),
        QStringLiteral(u"打／分　        ：") + (any ? speedorempty(graph.recentmean(k)) : QString()),
        QStringLiteral(u"平均（打／分） ：") + (any ? speedorempty(graph.cumulativemean(k)) : QString()),
        QStringLiteral(u"経過時間(秒)  ：") + (any ? Format(graph.elapsed(k), QStringLiteral("0.000")) : QString()),
    };
}

}  // namespace

GraphTooltip graphtooltipat(const SpeedGraph& graph, double x, double y)
{
    GraphTooltip tip;
    if (graph.isempty() || !insidebox(x, y)) return tip;
    tip.visible = true;
    const int n = graph.keystrokes();
    // With a step of 84 twips, x = 1260 gives floor(420 / 84) = 5; the clamp keeps the result
    // within 0..n.
    tip.keystroke = std::clamp(static_cast<int>(std::floor((x - graphbox::left) / graph.step())), 0, n);
    tip.lines = tooltiplines(graph, tip.keystroke);
    tip.cursorx = graph.xof(tip.keystroke);
    for (std::size_t s = 0; s < allGraphSeries.size(); ++s) {
        const GraphSegment& segment = graph.segments(allGraphSeries[s])[tip.keystroke];
        // Each marker sits 55 twips left of and 70 twips above its segment's end point.
        tip.markers[s] = {allGraphSeries[s], segment.drawn, segment.x2 - markerOffsetX, segment.y2 - markerOffsetY};
    }
    // Right of 7320 the box opens leftwards, e.g. x = 8000 puts its left at 8000 - 2055 - 100 =
    // 5845.
    tip.boxLeft = x < opensLeftFromX ? x + boxGapRight : x - graphtooltipbox::width - boxGap;
    tip.boxTop = y < opensUpFromY ? y + boxGap : y - graphtooltipbox::height - boxGap;
    return tip;
}

}  // namespace n7v
