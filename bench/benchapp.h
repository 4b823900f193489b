#pragma once
// The one QApplication of the window benchmarks, offscreen unless a platform is set.
#include <QApplication>

namespace n7v::benchdata {

inline QApplication& application()
{
    static int argc = 1;
    static char name[] = "n7v_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's own statics may be gone by the time static objects end.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace n7v::benchdata
