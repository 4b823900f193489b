// Work handed to a thread of its own hears when the window that asked for it is
// gone, and what it hands over then reaches no one.
#include "ui/common/offthread.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <future>

using namespace n7v;

namespace {

struct ReceiverCase {
    const char* name;
    bool gone;  // the receiver is destroyed while the work runs
};

class OffThread : public ::testing::TestWithParam<ReceiverCase> { };

TEST_P(OffThread, WorkIsAskedToStopOnlyOnceItsReceiverIsGone)
{
    auto* receiver = new QObject;
    std::promise<void> receiverSettled;
    std::promise<bool> stopAsked;
    bool delivered = false;
    runoffthreadinsteps<int>(
        receiver,
        [settled = receiverSettled.get_future().share(), &stopAsked](const auto& report, const std::stop_token& stop) {
            settled.wait();
            stopAsked.set_value(stop.stop_requested());
            report(1);
        },
        [&delivered](int) { delivered = true; });
    if (GetParam().gone) delete receiver;
    receiverSettled.set_value();
    EXPECT_EQ(stopAsked.get_future().get(), GetParam().gone);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, !GetParam().gone);
    if (!GetParam().gone) delete receiver;
}

INSTANTIATE_TEST_SUITE_P(Receivers, OffThread,
    ::testing::Values(ReceiverCase{"Gone", true}, ReceiverCase{"StillThere", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
