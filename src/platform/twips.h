#pragma once
// Window geometry is written in twips, as the layouts give it; this is the one
// place that turns twips into pixels (15 twips to the pixel).
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace n7v {

constexpr int twipsPerPixel = 15;

constexpr int px(double twips)
{
    return static_cast<int>(twips >= 0 ? twips / twipsPerPixel + 0.5 : twips / twipsPerPixel - 0.5);
}
constexpr int twips(int pixels) { return pixels * twipsPerPixel; }
inline QRect pxrect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize pxsize(double width, double height) { return QSize(px(width), px(height)); }
inline QPoint pxpoint(double left, double top) { return QPoint(px(left), px(top)); }

}  // namespace n7v
