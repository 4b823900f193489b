#pragma once
// What the window benchmarks share: one application on the offscreen platform
// (unless QT_QPA_PLATFORM names another), a paint counter, and the wait for a
// shown window to be exposed.
#include "core/platform/memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>

namespace n7v::bench {

inline QApplication& application()
{
    keepfreememoryreturnable();  // as the program does at start-up
    static int argc = 1;
    static char name[] = "n7v_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's own statics may be gone by the time static objects end.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

// Counts the paint events a widget receives, and the pixels they cover.
struct PaintCounter : QObject {
    qint64 paints = 0;
    qint64 pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += qint64(rect.width()) * rect.height();
        }
        return false;
    }
};

// Nothing is painted until the window system shows the window.
inline void waitexposed(QWidget& window)
{
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle()->isExposed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Runs the event loop until `done` holds (a window reading its records on a thread of its own).
template <typename Done> void waitfor(Done done)
{
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

}  // namespace n7v::bench
