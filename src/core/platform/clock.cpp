/*
 * Chooses the clock the program reads: the one a test installed, if any, otherwise a system clock
 * built on first use.
 */
#include "core/platform/clock.h"

namespace n7v {

namespace {
Clock* installedClock = nullptr;
}

Clock& appclock()
{
    static SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

void setappclock(Clock* clock) { installedClock = clock; }

void cachelocaltimezone()
{
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
}

}  // namespace n7v
