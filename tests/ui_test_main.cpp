// Window tests need one QApplication for the whole run; they run headless.
#include <QApplication>
#include <gtest/gtest.h>

// Read by LeakSanitizer in a sanitizer build: the sound server's client library
// keeps its connection state to the end of the process, which is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse.so\n"; }

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
