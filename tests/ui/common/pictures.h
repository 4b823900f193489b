#pragma once
// What a player sees of a window, read from its picture (QWidget::grab):
//
//   const QImage shot = window.grab().toImage();
//   EXPECT_GT(pixelswhere(shot, area, samecolour(QColor(40, 90, 160))), 100);
//   EXPECT_EQ(pixelswhere(shot, area, darktext), 0);
#include <QImage>
#include <QRect>

namespace n7v {

// The pixels of `area` (clipped to the picture) for which `wanted(colour)` holds.
template <typename Wanted> int pixelswhere(const QImage& picture, const QRect& area, Wanted wanted)
{
    const QRect inside = area & picture.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) count += wanted(picture.pixelColor(x, y)) ? 1 : 0;
    return count;
}

inline auto samecolour(const QColor& colour)
{
    return [colour](const QColor& c) { return c.rgb() == colour.rgb(); };
}

// Black text and its smoothed edges, on any of the program's backgrounds.
inline bool darktext(const QColor& c) { return c.red() + c.green() + c.blue() < 96; }

}  // namespace n7v
