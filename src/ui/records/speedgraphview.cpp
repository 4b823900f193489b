/*
 * Paints one game's speed graph and keeps its labels in step with it. The constructor builds the
 * fixed labels, the legend and the hidden tooltip once; setgraph stores a copy of the graph model,
 * rewrites every label from it and asks for a repaint; paintEvent draws the grid, the series and
 * the frame from that copy. Mouse moves ask graphtooltipat where the tooltip, markers and cursor
 * line go, and leaving the widget hides them.
 */
#include "ui/records/speedgraphview.h"

#include "core/records/graphbox.h"
#include "core/records/graphtooltip.h"
#include "platform/colours.h"
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/labelclick.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace n7v {

namespace {

constexpr double countTop = 240;  // keystroke counts under the top border
constexpr double sixthRowTop = 2160;
constexpr double legendTop = 2400;
// Left edges of the heading (k = 0) and the six sixths; the heading label is 1200 twips wide, the
// others 1000.
constexpr std::array<double, 7> sixthRowLeft = {480, 2040, 3480, 4920, 6240, 7680, 9000};
constexpr double axisLabelWidth = 690;  // right-aligned, ending just left of the box
constexpr double averageLabelLeft = 240;
constexpr double averageLabelAbove = 100;
constexpr double legendTextOffset = 195;

void settextcolour(QWidget* widget, int vbColour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colourfromnumber(vbColour));
    widget->setPalette(palette);
}

QLabel* dot(QWidget* parent, int vbColour, double left, double top)
{
    QLabel* label = makelabel(parent, QStringLiteral(u"●"), left, top);
    settextcolour(label, vbColour);
    return label;
}

int seriescolour(GraphSeries series)
{
    switch (series) {
    case GraphSeries::Interval: return graphbox::colour::interval;
    case GraphSeries::RecentMean: return graphbox::colour::recentmean;
    case GraphSeries::CumulativeMean: return graphbox::colour::cumulativemean;
    case GraphSeries::Elapsed: return graphbox::colour::elapsed;
    case GraphSeries::SixthSpeed: return graphbox::colour::sixthSpeed;
    }
    // Reached only for a value outside the five listed series, which then draws in colour number
    // 0.
    return 0;
}

// Width 0 makes the pen cosmetic in Qt, so it stays one pixel wide under the painter's twips
// scaling instead of shrinking with it.
QPen linepen(int vbColour) { return QPen(colourfromnumber(vbColour), 0); }  // one pixel wide

}  // namespace

SpeedGraphView::SpeedGraphView(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, mouseMoveEvent would come only while a button is held, and the tooltip
    // would not follow the pointer.
    setMouseTracking(true);
    buildlabels();
    buildlegend();
    buildtooltip();
}

void SpeedGraphView::buildlabels()
{
    lblhitkanbyoutop = makelabel(this, QString(), 120, 360, axisLabelWidth, 240);
    lblhitkanbyoubottom = makelabel(this, QString(), 120, 1920, axisLabelWidth, 240);
    lblhhitkanbyou = makelabel(this, QString(), averageLabelLeft, 1200, 600, 240);
    // Right-aligned so the axis values end just left of the box whatever their length.
    for (QLabel* label : {lblhitkanbyoutop, lblhitkanbyoubottom}) label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblsegettime2 = makelabel(this, QString(), graphbox::right, 480, 675, 240);
    makelabel(this, QStringLiteral("0"), 9720, 1920);
    makelabel(this, QStringLiteral("0"), graphbox::left, countTop);
    makelabel(this, SpeedGraph::keystrokeaxiscaption(), 4800, 0);
    // Index 0 stays null; setgraph fills labels 1 to 6 and moves each to the x of its sixth's end.
    for (int k = 1; k <= 6; ++k) lbl10daken[k] = makelabel(this, QString(), 9000, countTop, 600, 240);
    for (int k = 0; k <= 6; ++k) {
        lblbyoutikuseki6[k] = makelabel(this, QString(), sixthRowLeft[k], sixthRowTop, k == 0 ? 1200 : 1000, 240);
        // Every label of the row, the heading included, sends the same signal.
        onlabelclick(lblbyoutikuseki6[k], [this] { emit sixthrowclicked(); });
    }
    lblbyoutikuseki6[0]->setText(SpeedGraph::sixthrowspeedheading());
}

// Two series are read against the left axis, the elapsed time against the right
// one; the other two stand in a row under the sixths.
void SpeedGraphView::buildlegend()
{
    struct Place {
        double left, top;
    };
    const std::array<Place, 5> places
        = {{{2040, legendTop}, {120, 0}, {4440, legendTop}, {8880, 0}, {6840, legendTop}}};
    const auto& legend = SpeedGraph::legend();
    // Entry i takes places[i], and its text stands 195 twips right of its dot.
    for (int i = 0; i < legend.size(); ++i) {
        legenddots[i] = dot(this, legend[i].colour, places[i].left, places[i].top);
        legendtexts[i] = makelabel(this, legend[i].text, places[i].left + legendTextOffset, places[i].top);
    }
}

void SpeedGraphView::movelegendentry(GraphSeries series, double left, double top)
{
    // The series' value is used as the index, which matches the order the legend entries were
    // built in.
    const auto i = static_cast<std::size_t>(series);
    movetwips(*legenddots[i], left, top);
    movetwips(*legendtexts[i], left + legendTextOffset, top);
}

void SpeedGraphView::buildtooltip()
{
    for (std::size_t s = 0; s < allGraphSeries.size(); ++s) {
        markers[s]
            = makelabel(this, QStringLiteral(u"●"), 0, 0, graphtooltipbox::markerSize, graphtooltipbox::markerSize);
        const GraphLegendEntry& entry = SpeedGraph::legend()[static_cast<int>(s)];
        settextcolour(markers[s], entry.colour);
        QFont small = markers[s]->font();
        // The glyph's pixel size equals the marker box, so the dot fills its square.
        small.setPixelSize(px(graphtooltipbox::markerSize));
        markers[s]->setFont(small);
        markers[s]->setAlignment(Qt::AlignCenter);
    }
    lbltooltip = makelabel(this, QStringLiteral("lbltooltip"), 0, 0, graphtooltipbox::width, graphtooltipbox::height);
    lbltooltip->setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont tooltipFont = lbltooltip->font();  // five lines must fit the box's 975 twips
    tooltipFont.setPixelSize(11);
    lbltooltip->setFont(tooltipFont);
    lbltooltip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbltooltip->setAutoFillBackground(true);
    QPalette palette = lbltooltip->palette();
    palette.setColor(QPalette::Window, colourfromnumber(graphbox::colour::tooltipBack));
    palette.setColor(QPalette::WindowText, Qt::black);
    lbltooltip->setPalette(palette);
    // The pointer over the tooltip or a marker still reaches this widget's mouse handling, so the
    // tooltip keeps following it.
    for (QLabel* label : markers) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbltooltip->setAttribute(Qt::WA_TransparentForMouseEvents);
    hidetooltip();
}

void SpeedGraphView::setgraph(const SpeedGraph& graph)
{
    graph_ = graph;
    setfittedtext(*lblhitkanbyoutop, graph.fastestmeantext());
    setfittedtext(*lblhitkanbyoubottom, graph.slowestmeantext());
    setfittedtext(*lblsegettime2, graph.secondstext());
    const auto countX = graph.sixthendlabelx();
    for (int k = 1; k <= 6; ++k) {
        setfittedtext(*lbl10daken[k], graph.isempty() ? QString() : graph.sixthendtext(k - 1));
        movetwips(*lbl10daken[k], countX[k - 1], countTop);
    }
    // A new graph always returns the row to speeds, even if seconds were shown before.
    showsixthspeeds();
    setfittedtext(*lblhhitkanbyou, graph.averagetext());
    lblhhitkanbyou->setVisible(!graph.isempty());
    // The label sits 100 twips above the average line; on an empty graph it is hidden anyway.
    movetwips(*lblhhitkanbyou, averageLabelLeft, graph.averagey() - averageLabelAbove);
    // The old tooltip described the previous graph, so it goes before the repaint.
    hidetooltip();
    update();
}

void SpeedGraphView::showsixthspeeds()
{
    lblbyoutikuseki6[0]->setText(SpeedGraph::sixthrowspeedheading());
    for (int k = 1; k <= 6; ++k) setfittedtext(*lblbyoutikuseki6[k], graph_.sixthspeedtext(k - 1));
}

void SpeedGraphView::showsixthseconds()
{
    lblbyoutikuseki6[0]->setText(SpeedGraph::sixthrowsecondsheading());
    for (int k = 1; k <= 6; ++k) setfittedtext(*lblbyoutikuseki6[k], graph_.sixthsecondstext(k - 1));
}

void SpeedGraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // twipsPerPixel twips make one pixel, so after this scale a point at x twips lands at x /
    // twipsPerPixel pixels; with 15, x 1500 falls on pixel 100.
    painter.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);  // everything below is in twips

    // An empty graph gets only the frame below, with no grid, series or average line.
    if (!graph_.isempty()) {
        painter.setPen(linepen(graphbox::colour::grid));
        for (double x : graph_.gridx()) painter.drawLine(QLineF(x, graphbox::top, x, graphbox::gridBottom));

        // The noisy raw intervals first, so that the means stay readable over them.
        for (GraphSeries series : {GraphSeries::Elapsed, GraphSeries::SixthSpeed, GraphSeries::Interval,
                 GraphSeries::CumulativeMean, GraphSeries::RecentMean}) {
            painter.setPen(linepen(seriescolour(series)));
            // Segments not marked drawn are passed over, leaving gaps in the series.
            for (const GraphSegment& s : graph_.segments(series))
                if (s.drawn) painter.drawLine(QLineF(s.x1, s.y1, s.x2, s.y2));
        }
        painter.setPen(linepen(graphbox::colour::average));
        const double average = graph_.averagey();
        painter.drawLine(QLineF(graphbox::left, average, graphbox::averageLineRight, average));
    }

    // The frame is drawn after the series, in the window text colour, so no series covers it; its
    // horizontal lines are the top and the baseline, its sides run from top to gridBottom.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    painter.drawLine(QLineF(graphbox::left, graphbox::top, graphbox::right, graphbox::top));
    painter.drawLine(QLineF(graphbox::left, graphbox::baseline, graphbox::right, graphbox::baseline));
    painter.drawLine(QLineF(graphbox::left, graphbox::top, graphbox::left, graphbox::gridBottom));
    painter.drawLine(QLineF(graphbox::right, graphbox::gridBottom, graphbox::right, graphbox::top));

    // The cursor line comes last so it stands over everything else.
    if (cursorShown_) {
        painter.setPen(linepen(graphbox::colour::cursor));
        painter.drawLine(QLineF(cursorX_, graphtooltipbox::cursorTop, cursorX_, graphtooltipbox::cursorBottom));
    }
}

void SpeedGraphView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // Event positions are pixels; multiplying by twipsPerPixel gives the twips the graph model
    // uses.
    showtooltipat(at.x() * twipsPerPixel, at.y() * twipsPerPixel);
}

void SpeedGraphView::leaveEvent(QEvent*) { hidetooltip(); }

void SpeedGraphView::showtooltipat(double x, double y)
{
    // graphtooltipat decides from the stored graph whether the point calls for a tooltip and where
    // each piece goes.
    const GraphTooltip tip = graphtooltipat(graph_, x, y);
    if (!tip.visible) {
        hidetooltip();
        return;
    }
    lbltooltip->setText(tip.lines.join(QLatin1Char('\n')));
    movetwips(*lbltooltip, tip.boxLeft, tip.boxTop);
    lbltooltip->show();
    lbltooltip->raise();
    for (std::size_t s = 0; s < markers.size(); ++s) {
        movetwips(*markers[s], tip.markers[s].left, tip.markers[s].top);
        // Each marker is moved every time but shows only while its series is inSight at the
        // cursor.
        markers[s]->setVisible(tip.markers[s].inSight);
    }
    cursorShown_ = true;
    cursorX_ = tip.cursorx;
    update();
}

void SpeedGraphView::hidetooltip()
{
    lbltooltip->hide();
    for (QLabel* label : markers) label->hide();
    // Repaints only when a cursor line was drawn, so the many moves outside the box cost no
    // repaint.
    if (cursorShown_) update();
    cursorShown_ = false;
}

bool SpeedGraphView::tooltipshown() const { return lbltooltip->isVisible() || cursorShown_; }

}  // namespace n7v
