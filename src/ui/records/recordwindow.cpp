/*
 * Behaviour the score windows share: a close by any route runs Form_Unload to free the opener,
 * then the base close, then emits closed(), and Esc goes to the return button when one was set.
 */
#include "ui/records/recordwindow.h"

#include "core/platform/memory.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/common/windowframe.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace n7v {

RecordWindow::RecordWindow(WindowContext& context, const NamedFrame& frame, QWidget* opener)
    : context_(context)
    , frame_(frame.row)
    , opener_(opener)
{
    setObjectName(frame.name);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(windowsfont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
}

RecordWindow::~RecordWindow() { givebackfreememorylater(); }

void RecordWindow::Form_Unload()
{
    // opener_ is a QPointer, so an opener already deleted reads as null and nothing is unlocked.
    if (opener_) unlockparent(*opener_, *this);
}

void RecordWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) return QWidget::keyPressEvent(event);
    if (escbutton_)
        escbutton_->click();
    else
        close();
}

void RecordWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
    emit closed();
}

}  // namespace n7v
