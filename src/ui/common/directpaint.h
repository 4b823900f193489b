#pragma once
// Pixels of a widget written straight into its window's backing store and sent to
// the screen, without a paint event: for a widget that changes on a timer and
// knows its pixels (a scrolling line drawn once into an image). A repaint through
// the widget machinery works out dirty regions, sets up a painter and sends an
// event, and at a few steps a second on a busy machine that code is mostly
// fetched afresh each time; a direct write touches little besides the rows it copies.
//
//   if (!paintdirectly(line, [&](QImage& window, const QRect& place) { copyrows(window, place); }))
//       line.repaint();   // not wholly in view, or not an image of one device pixel a pixel
#include <QImage>
#include <QRect>

#include <functional>

class QWidget;

namespace n7v {

// Writes `widget`'s pixels with `write` (the window's image and the widget's
// rectangle in it) and shows them, when nothing stands in the way: the widget is
// shown on an exposed window, whole, under no other widget, and the window's
// backing store is an image of one device pixel a pixel and whole bytes a pixel.
// Otherwise false, with nothing written: the widget is to be repainted instead.
// `write` must write what the widget's paint event would paint, as any later
// repaint of the window paints that.
bool paintdirectly(QWidget& widget, const std::function<void(QImage&, const QRect&)>& write);

}  // namespace n7v
