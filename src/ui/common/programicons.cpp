#include "ui/common/programicons.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <array>
#include <functional>

namespace n7v {

namespace {

const QColor deepBlue(0x1e, 0x3f, 0x7a);
const QColor nightBlue(0x0b, 0x1a, 0x3a);
const QColor capWhite(0xf4, 0xf1, 0xe8);
const QColor leafGreen(0x3c, 0xb3, 0x71);

using IconPainter = std::function<void(QPainter&)>;

QIcon drawicon(const IconPainter& paint)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / 64.0, side / 64.0);
        paint(painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void paintbase(QPainter& painter)
{
    QLinearGradient back(0, 0, 0, 64);
    back.setColorAt(0, deepBlue);
    back.setColorAt(1, nightBlue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(back);
    painter.drawRoundedRect(QRectF(1, 1, 62, 62), 12, 12);
}

// The figure 7 as DejaVu Sans Bold outlines it at the two sizes the icons draw it
// (30 and 10 pixels, centred in its box as a text is), from the box's top left
// corner. The icons are painted before the title window first shows, and as text
// each would load a font engine of its own while the title loads its first fonts.
using Outline = std::array<QPointF, 7>;
constexpr Outline sevenOnKeyCap{{{11.5625, 8.5}, {28.046875, 8.5}, {28.046875, 11.6875}, {19.53125, 30.375},
    {14.03125, 30.375}, {22.109375, 12.65625}, {11.5625, 12.65625}}};
constexpr Outline sevenOnStrip{{{4.1875, 3.15625}, {9.671875, 3.15625}, {9.671875, 4.21875}, {6.84375, 10.453125},
    {5, 10.453125}, {7.703125, 4.546875}, {4.1875, 4.546875}}};

void paintseven(QPainter& painter, const QPointF& corner, const Outline& seven)
{
    QPolygonF figure;
    for (const QPointF& point : seven) figure.append(corner + point);
    figure.append(figure.first());
    QPainterPath outline;
    outline.addPolygon(figure);
    painter.fillPath(outline, deepBlue);
}

}  // namespace

QIcon programicon()
{
    return drawicon([](QPainter& painter) {
        paintbase(painter);
        painter.setBrush(QColor(0, 0, 0, 80));
        painter.drawRoundedRect(QRectF(12, 15, 40, 40), 7, 7);
        painter.setBrush(capWhite);
        painter.drawRoundedRect(QRectF(12, 11, 40, 40), 7, 7);
        paintseven(painter, QPointF(12, 11), sevenOnKeyCap);
    });
}

QIcon miniicon()
{
    return drawicon([](QPainter& painter) {
        paintbase(painter);
        painter.setBrush(leafGreen);
        painter.drawRoundedRect(QRectF(6, 22, 52, 20), 4, 4);
        painter.setBrush(capWhite);
        painter.drawRoundedRect(QRectF(9, 25, 46, 14), 3, 3);
        paintseven(painter, QPointF(9, 25), sevenOnStrip);
    });
}

}  // namespace n7v
