#include "ui/common/windowinput.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMovie>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QVariant>
#include <QWidget>

namespace n7v {

namespace {

// On the window: its disabled colours while it took input. On a control it switched
// off: the control's own palette before its disabled colours were pinned, or false
// when it had none of its own.
constexpr char keptProperty[] = "n7vinputkept";

QPalette withdisabledgroup(QPalette palette, const QPalette& from, QPalette::ColorGroup group)
{
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = static_cast<QPalette::ColorRole>(r);
        if (role != QPalette::NoRole) palette.setBrush(QPalette::Disabled, role, from.brush(group, role));
    }
    return palette;
}

// The controls inside `window` that are switched off by themselves, not by the window.
QList<QWidget*> switchedoff(const QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>())
        if (!control->isWindow() && control->testAttribute(Qt::WA_ForceDisabled)) controls.append(control);
    return controls;
}

// Draws a picture the same whether its label takes input or not, where Qt would
// grey the picture of a disabled label.
class SamePictureStyle final : public QProxyStyle {
public:
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        return mode == QIcon::Disabled ? pixmap : QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    }
};

QStyle* samepicturestyle()
{
    static QPointer<SamePictureStyle> style;
    if (!style) {
        style = new SamePictureStyle;  // over the application's style
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// Pictures (the play background, the title picture) are never switched off by their
// window, so their labels draw them alike in both states from now on.
void keeppictures(const QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const bool picture = !label->pixmap().isNull() || label->movie();
        if (picture && !label->isWindow() && label->style() != samepicturestyle()) label->setStyle(samepicturestyle());
    }
}

void keeplook(QWidget& window)
{
    if (window.property(keptProperty).isValid()) return;
    keeppictures(window);
    // A switched-off control pins the disabled colours it inherits now, before the
    // window's disabled colours become its active ones.
    for (QWidget* control : switchedoff(window)) {
        control->setProperty(keptProperty,
            control->testAttribute(Qt::WA_SetPalette) ? QVariant::fromValue(control->palette()) : QVariant(false));
        control->setPalette(withdisabledgroup(control->palette(), control->palette(), QPalette::Disabled));
    }
    const QPalette own = window.palette();
    window.setProperty(keptProperty, QVariant::fromValue(own));
    window.setPalette(withdisabledgroup(own, own, QPalette::Active));
}

void restorelook(QWidget& window)
{
    const QVariant kept = window.property(keptProperty);
    if (!kept.isValid()) return;
    window.setProperty(keptProperty, QVariant());
    // Only the disabled colours go back: a colour the window set meanwhile stays.
    window.setPalette(withdisabledgroup(window.palette(), kept.value<QPalette>(), QPalette::Disabled));
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QVariant own = control->property(keptProperty);
        if (!own.isValid() || control->isWindow()) continue;
        control->setProperty(keptProperty, QVariant());
        control->setPalette(own.userType() == QMetaType::QPalette ? own.value<QPalette>() : QPalette());
    }
}

}  // namespace

void setwindowinput(QWidget& window, bool takesinput)
{
    if (takesinput) {
        window.setEnabled(true);
        restorelook(window);
    } else {
        keeplook(window);
        window.setEnabled(false);
    }
}

}  // namespace n7v
