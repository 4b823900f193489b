#include "ui/common/controls.h"

#include "platform/twips.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace n7v {

void placetwips(QWidget& control, double left, double top, double width, double height)
{
    control.setGeometry(pxRect(left, top, width, height));
}

void movetwips(QWidget& control, double left, double top) { control.move(pxPoint(left, top)); }

QPushButton* makebutton(QWidget* parent, const QString& caption, double left, double top, double width, double height)
{
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(true);
    placetwips(*button, left, top, width, height);
    return button;
}

QLabel* makelabel(QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    auto* label = new QLabel(text, parent);
    movetwips(*label, left, top);
    if (width > 0 && height > 0)
        placetwips(*label, left, top, width, height);
    else
        label->adjustSize();
    return label;
}

void setfittedtext(QLabel& label, const QString& text)
{
    constexpr int smallestPixelSize = 6;
    static const char* const designFont = "n7vDesignFont";
    if (!label.property(designFont).isValid()) label.setProperty(designFont, label.font());
    QFont font = label.property(designFont).value<QFont>();
    const int room = label.contentsRect().width();
    int size = QFontInfo(font).pixelSize();
    while (size > smallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > room) font.setPixelSize(--size);
    label.setFont(font);
    label.setText(text);
}

QLabel* makehiddenlabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

}  // namespace n7v
