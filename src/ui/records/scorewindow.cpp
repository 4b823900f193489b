/*
 * Builds the widgets the score tables share: column labels 255 twips high with their alignment,
 * black grid lines, and a white word-wrapped notice.
 */
#include "ui/records/scorewindow.h"

#include "ui/common/controls.h"

#include "platform/twips.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace n7v {

QLabel* makecolumnlabel(QWidget* parent, double left, double top, double width, bool rightAligned)
{
    QLabel* label = makelabel(parent, QString(), left, top, width, 255);
    label->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return label;
}

void makegridline(QWidget* parent, double x1, double y1, double x2, double y2)
{
    auto* line = new QFrame(parent);
    line->setStyleSheet(QStringLiteral("background: black"));
    const QRect box = pxrect(x1, y1, x2 - x1, y2 - y1);
    // A horizontal line has y1 equal to y2, so its box can come out zero pixels high; std::max
    // keeps one pixel so the line still shows.
    line->setGeometry(box.x(), box.y(), std::max(box.width(), 1), std::max(box.height(), 1));
}

QLabel* makenotice(QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    QLabel* notice = makelabel(parent, text, left, top, width, height);
    // The fill with a white Window colour makes the notice opaque over the table it covers.
    notice->setAutoFillBackground(true);
    QPalette palette = notice->palette();
    palette.setColor(QPalette::Window, Qt::white);
    notice->setPalette(palette);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->setWordWrap(true);
    return notice;
}

}  // namespace n7v
