/*
 * Holds the main frame at one fixed size, centred on the primary screen. Resize events and
 * window-state changes both lead to MDIForm_Resize, which undoes maximise and full screen and
 * restores the size, but leaves a minimised window alone. The constructor also makes the frame the
 * context's client area and follows the context's caption and icon signals.
 */
#include "ui/title/mdi.h"

#include "platform/twips.h"
#include "ui/common/windowcontext.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace n7v {

mdi::mdi(WindowContext& context, QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("MDIForm"));
    context.setclientarea(this);
    connect(&context, &WindowContext::framecaptionchanged, this, &QWidget::setWindowTitle);
    connect(&context, &WindowContext::frameiconchanged, this, &QWidget::setWindowIcon);
    setBackgroundRole(QPalette::Dark);  // the application-workspace colour behind the title window
    setAutoFillBackground(true);
    setFixedSize(pxsize(clientWidthTwips, clientHeightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void mdi::settitlewindow(QWidget* title) { setCentralWidget(title); }

void mdi::MDIForm_Resize()
{
    if (windowState() & Qt::WindowMinimized) return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) setWindowState(Qt::WindowNoState);
    const QSize normal = pxsize(clientWidthTwips, clientHeightTwips);
    // Calling resize raises another resizeEvent, which now finds the normal size and stops, so the
    // two do not loop.
    if (size() != normal) resize(normal);
}

void mdi::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

// A state change (maximise, full screen) is undone once the window system has
// finished applying it.
void mdi::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) QTimer::singleShot(0, this, &mdi::MDIForm_Resize);
}

}  // namespace n7v
