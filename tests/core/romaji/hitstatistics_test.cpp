// Hit statistics against clock readings given by hand: intervals, 20-hit means, speeds.
#include "core/romaji/hitstatistics.h"

#include "core/common/numbertext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace n7v {
namespace {

class HitStatisticsTest : public ::testing::Test {
protected:
    void hitafter(qint64 ms)
    {
        now += ms;
        stats.counthit(now);
    }

    qint64 now = 0;
    HitStatistics stats;
};

TEST_F(HitStatisticsTest, FirstHitIsTimedFromTheStartOfTyping)
{
    now = 5000;
    stats.start(now);
    hitafter(187);
    EXPECT_DOUBLE_EQ(stats.seimituhitkanbyou()[1], 0.187);
    EXPECT_DOUBLE_EQ(stats.hitkanbyou()[1], 0.187);
    EXPECT_EQ(stats.hitkanbyoutext(), QStringLiteral("0.187"));
    EXPECT_EQ(stats.hitmisstext(), QStringLiteral("HIT"));
}

TEST_F(HitStatisticsTest, ShiftTypedHitCountsTwoAndLeavesAZeroInterval)
{
    stats.start(now);
    hitafter(100);
    hitafter(200);
    hitafter(300);
    stats.addshifthit();
    hitafter(400);
    EXPECT_EQ(stats.hits(), 5);
    EXPECT_EQ(stats.shifthits(), 1);
    EXPECT_DOUBLE_EQ(stats.seimituhitkanbyou()[4], 0.0);
    EXPECT_DOUBLE_EQ(stats.seimituhitkanbyou()[5], 0.4);
    EXPECT_DOUBLE_EQ(stats.hitkanbyou()[5], (0.1 + 0.2 + 0.3 + 0.4) / 5);
}

TEST_F(HitStatisticsTest, MeanCoversTheLastTwentyHits)
{
    stats.start(now);
    for (int i = 1; i <= 21; ++i) hitafter(i * 10);
    double first20 = 0;
    for (int i = 1; i <= 20; ++i) first20 += i * 0.01;
    EXPECT_NEAR(stats.hitkanbyou()[20], first20 / 20, 1e-12);
    EXPECT_NEAR(stats.hitkanbyou()[21], (first20 - 0.01 + 0.21) / 20, 1e-12);
}

// Summed as decimal seconds in binary, twenty intervals of 150 ms come to a
// hair under 3 s, and the mean would show as 0.149.
TEST_F(HitStatisticsTest, MeanOfWholeMillisecondsIsCutExactly)
{
    stats.start(now);
    for (int i = 1; i <= 45; ++i) {
        hitafter(150);
        ASSERT_EQ(stats.hitkanbyoutext(), QStringLiteral("0.15")) << "hit " << i;
    }
}

// Shift-typed keys leave zero intervals in the window as it slides on.
TEST_F(HitStatisticsTest, MeanWindowSlidesOverShiftSkippedCounts)
{
    stats.start(now);
    for (int key = 0; key < 60; ++key) {
        if (key % 7 == 3) stats.addshifthit();
        hitafter(90 + key * 37 % 250);
        const int h = stats.hits();
        double sum = 0;
        for (int i = std::max(1, h - 19); i <= h; ++i) sum += stats.seimituhitkanbyou()[i];
        ASSERT_NEAR(stats.hitkanbyou()[h], sum / std::min(h, 20), 1e-12) << "hit count " << h;
    }
}

TEST_F(HitStatisticsTest, SpeedTexts)
{
    stats.start(now);
    for (int i = 0; i < 119; ++i) hitafter(500);
    hitafter(1000);  // 120 hits in 60.5 s
    EXPECT_EQ(stats.sokudotext(), QStringLiteral("119"));
    EXPECT_EQ(stats.timetext(), QStringLiteral("60"));
    stats.takekanaspeed(30, 20500);
    EXPECT_EQ(stats.sokudohiraganatext(), QStringLiteral("87"));
}

// The speeds are worked in integers; they must give what cutting the decimal
// quotient gives, also where binary seconds put it a hair under a whole number
// and in games long enough for the quotient to come within a billionth of one.
TEST(WholePerMinute, GivesTheCutOfTheDecimalQuotient)
{
    const auto cut = [](qint64 count, qint64 ms) {
        const double seconds = double(ms) / 1000;
        return seconds > 0 ? static_cast<qint64>(cutdecimals(double(count) / seconds * 60, 0)) : 0;
    };
    for (qint64 count = 0; count <= 400; ++count)
        for (qint64 ms = -5; ms <= 3000; ms += 7)
            ASSERT_EQ(wholeperminute(count, ms), cut(count, ms)) << count << " " << ms;
    const qint64 wholes[][2] = {{100, 30000}, {3, 300}, {7, 2100}, {120, 60500}, {1, 3}, {10, 100}};
    for (const auto& [count, ms] : wholes) EXPECT_EQ(wholeperminute(count, ms), cut(count, ms)) << count << " " << ms;
    // Games of an hour and more at `speed` a minute, timed a few milliseconds
    // long: the quotient falls just under `speed`, within a billionth of it
    // for some, where the decimal cut gives `speed` itself.
    int withinabillionth = 0;
    for (const qint64 speed : {97, 300, 517})
        for (qint64 count = speed * 60; count < speed * 300; count += 7) {
            const qint64 ms = (count * 60000 + speed - 1) / speed;
            const qint64 gap = speed * ms - count * 60000;
            if (double(gap) * 1e9 <= double(speed) * double(ms)) ++withinabillionth;
            ASSERT_EQ(wholeperminute(count, ms), cut(count, ms)) << count << " " << ms;
        }
    EXPECT_GT(withinabillionth, 0);
}

TEST_F(HitStatisticsTest, NoTimeElapsedGivesZeroSpeeds)
{
    stats.start(now);
    stats.counthit(now);
    stats.takekanaspeed(1, now);
    EXPECT_EQ(stats.sokudotext(), QStringLiteral("0"));
    EXPECT_EQ(stats.sokudohiraganatext(), QStringLiteral("0"));
    EXPECT_EQ(stats.hitkanbyoutext(), QStringLiteral("0"));
}

TEST_F(HitStatisticsTest, IntervalsGrowWithTheGame)
{
    stats.start(now);
    for (int i = 0; i < 12000; ++i) hitafter(1);
    EXPECT_EQ(stats.seimituhitkanbyou().size(), 12001u);
    EXPECT_DOUBLE_EQ(stats.seimituhitkanbyou()[12000], 0.001);
}

TEST_F(HitStatisticsTest, MissIsCounted)
{
    stats.start(now);
    stats.countmiss();
    EXPECT_EQ(stats.miss(), 1);
    EXPECT_EQ(stats.hitmisstext(), QStringLiteral("MISS"));
}

}  // namespace
}  // namespace n7v
