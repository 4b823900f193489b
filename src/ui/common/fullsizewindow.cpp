/*
 * Builds a top-level window that deletes itself on close and runs its frame and background steps.
 * Form_Unload unlocks the parent, and closeEvent calls it before the default handling.
 */
#include "ui/common/fullsizewindow.h"

#include "ui/common/controls.h"
#include "ui/common/frametable.h"
#include "ui/common/windowframe.h"

#include <QCloseEvent>
#include <QLabel>

namespace n7v {

FullSizeWindow::FullSizeWindow(QStringView name, QWidget& parent)
    : QWidget(nullptr, Qt::Window)
    , lockedParent_(&parent)
{
    setObjectName(name.toString());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    imghaikei = new QLabel(this);
    applyframe(*this, &parent, name);
    applyhaikei(*this, *imghaikei);
}

void FullSizeWindow::Form_Unload()
{
    // The QPointer is null once the parent is destroyed, so a parent that is gone is skipped.
    if (lockedParent_) unlockparent(*lockedParent_);
}

void FullSizeWindow::setcancelbutton(QPushButton* button) { pressonescape(*this, button); }

void FullSizeWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

}  // namespace n7v
