// Record work on its own thread: the window keeps drawing, and once the work
// takes longer than a glance the save's progress bar stands over it.
#include "ui/common/recordsaving.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace n7v {
namespace {

TEST(RecordSaving, LongWorkShowsItsProgressUntilItEnds)
{
    QWidget window;
    window.resize(700, 600);
    window.show();
    std::atomic<bool> release = false;
    RecordSaving work(
        [&release](QString*, const RecordSaving::Progress& progress, const RecordSaving::Landed&) {
            progress(1, 4);
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return true;
        },
        &window);
    QSignalSpy finished(&work, &RecordSaving::finished);
    auto* bar = window.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    // The work goes on until the bar has been seen, however long that takes.
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible() && bar->value() == 250; }, 10'000));
    EXPECT_EQ(bar->text(), QStringLiteral("記録を保存しています… 25%"));
    release = true;
    ASSERT_TRUE(finished.wait(10'000));
    EXPECT_TRUE(finished.first().at(0).toBool());
    EXPECT_FALSE(bar->isVisible());
}

}  // namespace
}  // namespace n7v
