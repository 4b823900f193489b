/*
 * Paints the history graphs in twips turned into pixels: a black box, then the update segments,
 * then the history segments over them. setsegments swaps both lists and schedules a repaint.
 */
#include "ui/records/historygraphview.h"

#include "platform/colours.h"
#include "platform/twips.h"

#include <QPainter>

namespace n7v {

namespace {

constexpr double viewHeight = 3120;

// Converts a point in twips to pixels by dividing each coordinate by twipsPerPixel.
QPointF at(double x, double y) { return QPointF(x / twipsPerPixel, y / twipsPerPixel); }

void drawsegments(QPainter& painter, const QList<GraphSegment>& segments, int colour)
{
    // A pen width of 0 is Qt's cosmetic pen, one pixel wide whatever the scale.
    painter.setPen(QPen(colourfromnumber(colour), 0));
    for (const GraphSegment& s : segments)
        if (s.drawn) painter.drawLine(at(s.x1, s.y1), at(s.x2, s.y2));
}

}  // namespace

HistoryGraphView::HistoryGraphView(QWidget* parent)
    : QWidget(parent)
{
    // Clicks pass through to the widgets beneath the graph.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // 120 twips wider than the box's right edge, so the right side of the frame is not clipped.
    setGeometry(pxrect(0, 0, historybox::right + 120, viewHeight));
}

void HistoryGraphView::setsegments(const QList<GraphSegment>& history, const QList<GraphSegment>& updates)
{
    history_ = history;
    updates_ = updates;
    update();
}

void HistoryGraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(QRectF(at(historybox::left, historybox::top), at(historybox::right, historybox::bottom)));
    // The history lies over the updates where they share a segment.
    drawsegments(painter, updates_, historybox::updateColour);
    drawsegments(painter, history_, historybox::historyColour);
}

}  // namespace n7v
