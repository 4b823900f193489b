#include "core/platform/clock.h"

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

void cacheLocalTimeZone()
{
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
}

}  // namespace n7v
