/*
 * Makes the window visible, puts it above its siblings and activates it, then moves focus to
 * `first` when one is given.
 */
#include "ui/records/bringtofront.h"

#include <QWidget>

namespace n7v {

void bringtofront(QWidget& window, QWidget* first)
{
    window.show();
    window.raise();
    window.activateWindow();
    if (first) first->setFocus(Qt::OtherFocusReason);
}

}  // namespace n7v
