#include "ui/common/programicons.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace n7v {

namespace {

const QColor deepBlue(0x1e, 0x3f, 0x7a);
const QColor nightBlue(0x0b, 0x1a, 0x3a);
const QColor capWhite(0xf4, 0xf1, 0xe8);
const QColor leafGreen(0x3c, 0xb3, 0x71);

using IconPainter = std::function<void(QPainter&)>;

// Painted on images rather than pixmaps, so that any thread can paint them.
QList<QImage> drawiconimages(const IconPainter& paint)
{
    QList<QImage> images;
    for (int side : {16, 24, 32, 48, 64, 128}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / 64.0, side / 64.0);
        paint(painter);
        painter.end();
        images.append(image);
    }
    return images;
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

// The figure is filled as an outline taken at the design size, centred as a text
// is in its box: every size of the icon uses the one font engine of that size,
// where drawn as text each scale would load an engine of its own, and the title
// window's first texts wait while another thread loads fonts.
void paintseven(QPainter& painter, const QRectF& box)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(box.height() * 0.75));
    const QString seven = QStringLiteral("7");
    const QFontMetricsF metrics(font);
    const QPointF baseline(box.left() + (box.width() - metrics.horizontalAdvance(seven)) / 2,
        box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent());
    QPainterPath outline;
    outline.addText(baseline, font, seven);
    painter.fillPath(outline, deepBlue);
}

}  // namespace

QIcon iconfromimages(const QList<QImage>& images)
{
    QIcon icon;
    for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QList<QImage> programiconimages()
{
    return drawiconimages([](QPainter& painter) {
        paintbase(painter);
        painter.setBrush(QColor(0, 0, 0, 80));
        painter.drawRoundedRect(QRectF(12, 15, 40, 40), 7, 7);
        painter.setBrush(capWhite);
        painter.drawRoundedRect(QRectF(12, 11, 40, 40), 7, 7);
        paintseven(painter, QRectF(12, 11, 40, 40));
    });
}

QIcon programicon() { return iconfromimages(programiconimages()); }

QIcon miniicon()
{
    return iconfromimages(drawiconimages([](QPainter& painter) {
        paintbase(painter);
        painter.setBrush(leafGreen);
        painter.drawRoundedRect(QRectF(6, 22, 52, 20), 4, 4);
        painter.setBrush(capWhite);
        painter.drawRoundedRect(QRectF(9, 25, 46, 14), 3, 3);
        paintseven(painter, QRectF(9, 25, 14, 14));
    }));
}

}  // namespace n7v
