/*
 * Turns a window that has a parent into a sub-window at its old place and on top, and shows,
 * raises and focuses a newly built window.
 */
#include "ui/records/frontkeys.h"

#include <QRect>
#include <QWidget>

namespace n7v {

void takekeysonlyinfront(QWidget& window)
{
    if (!window.parentWidget()) return;
    const QRect place = window.geometry();
    // Changing the flags can move the window, so its geometry is saved first and put back after.
    window.setWindowFlags(Qt::SubWindow);
    window.setGeometry(place);
    window.raise();
}

void bringtofront(QWidget& window, QWidget* first)
{
    window.show();
    window.raise();
    window.activateWindow();
    if (first) first->setFocus(Qt::OtherFocusReason);
}

}  // namespace n7v
