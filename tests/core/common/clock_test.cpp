/*
 * Checks the hand-driven clock and the program-wide clock and random source that tests can swap in
 * and out again.
 */
#include "core/platform/clock.h"
#include "core/platform/random.h"

#include <gtest/gtest.h>

using namespace n7v;

TEST(ManualClock, AdvancesMonotonicAndTimeOfDayTogether)
{
    ManualClock clock(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    clock.advance(1500);
    EXPECT_EQ(clock.milliseconds(), 1500);
    EXPECT_EQ(clock.now().time(), QTime(10, 0, 1, 500));
    // Shifting the time of day by 2000 ms leaves the monotonic count at 1500, so only now() moves,
    // to 10:00:03.500.
    clock.shifttimeofday(2000);
    EXPECT_EQ(clock.milliseconds(), 1500);
    EXPECT_EQ(clock.now().time(), QTime(10, 0, 3, 500));
}

TEST(AppSources, TestsCanInstallTheirOwn)
{
    ManualClock clock;
    FixedRandom random({0.25, 0.75});
    setappclock(&clock);
    setapprandom(&random);
    clock.advance(7);
    EXPECT_EQ(appclock().milliseconds(), 7);
    EXPECT_DOUBLE_EQ(apprandom().next(), 0.25);
    EXPECT_DOUBLE_EQ(apprandom().next(), 0.75);
    // Passing null takes the test's sources out again; the random source still answers afterwards,
    // with a value in [0, 1).
    setappclock(nullptr);
    setapprandom(nullptr);
    const double r = apprandom().next();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}
