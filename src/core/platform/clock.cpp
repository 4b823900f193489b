#include "platform/clock.h"

namespace n7v {

namespace {
Clock* installedClock = nullptr;
}

Clock& appClock()
{
    static SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

void setAppClock(Clock* clock) { installedClock = clock; }

}  // namespace n7v
