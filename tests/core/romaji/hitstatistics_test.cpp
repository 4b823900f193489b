// Hit statistics against a manual clock: intervals, 20-hit means, speeds.
#include "core/romaji/hitstatistics.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

class HitStatisticsTest : public ::testing::Test {
protected:
    void hitafter(qint64 ms)
    {
        clock.advance(ms);
        stats.counthit();
    }

    ManualClock clock;
    HitStatistics stats{clock};
};

TEST_F(HitStatisticsTest, FirstHitIsTimedFromTheStartOfTyping)
{
    clock.advance(5000);
    stats.start();
    hitafter(187);
    EXPECT_DOUBLE_EQ(stats.seimituhitkanbyou()[1], 0.187);
    EXPECT_DOUBLE_EQ(stats.hitkanbyou()[1], 0.187);
    EXPECT_EQ(stats.hitkanbyoutext(), QStringLiteral("0.187"));
    EXPECT_EQ(stats.hitmisstext(), QStringLiteral("HIT"));
}

TEST_F(HitStatisticsTest, ShiftTypedHitCountsTwoAndLeavesAZeroInterval)
{
    stats.start();
    hitafter(100);
    hitafter(200);
    hitafter(300);
    clock.advance(400);
    stats.addshifthit();
    stats.counthit();
    EXPECT_EQ(stats.hits(), 5);
    EXPECT_EQ(stats.shifthits(), 1);
    EXPECT_DOUBLE_EQ(stats.seimituhitkanbyou()[4], 0.0);
    EXPECT_DOUBLE_EQ(stats.seimituhitkanbyou()[5], 0.4);
    EXPECT_DOUBLE_EQ(stats.hitkanbyou()[5], (0.1 + 0.2 + 0.3 + 0.4) / 5);
}

TEST_F(HitStatisticsTest, MeanCoversTheLastTwentyHits)
{
    stats.start();
    for (int i = 1; i <= 21; ++i) hitafter(i * 10);
    double first20 = 0;
    for (int i = 1; i <= 20; ++i) first20 += i * 0.01;
    EXPECT_NEAR(stats.hitkanbyou()[20], first20 / 20, 1e-12);
    EXPECT_NEAR(stats.hitkanbyou()[21], (first20 - 0.01 + 0.21) / 20, 1e-12);
}

TEST_F(HitStatisticsTest, SpeedTexts)
{
    stats.start();
    for (int i = 0; i < 119; ++i) hitafter(500);
    hitafter(1000);  // 120 hits in 60.5 s
    EXPECT_EQ(stats.sokudotext(), QStringLiteral("119"));
    EXPECT_EQ(stats.timetext(), QStringLiteral("60"));
    clock.setMilliseconds(20500);
    stats.takekanaspeed(30);
    EXPECT_EQ(stats.sokudohiraganatext(), QStringLiteral("87"));
}

TEST_F(HitStatisticsTest, NoTimeElapsedGivesZeroSpeeds)
{
    stats.start();
    stats.counthit();
    stats.takekanaspeed(1);
    EXPECT_EQ(stats.sokudotext(), QStringLiteral("0"));
    EXPECT_EQ(stats.sokudohiraganatext(), QStringLiteral("0"));
    EXPECT_EQ(stats.hitkanbyoutext(), QStringLiteral("0"));
}

TEST_F(HitStatisticsTest, IntervalsGrowWithTheGame)
{
    stats.start();
    for (int i = 0; i < 12000; ++i) hitafter(1);
    EXPECT_EQ(stats.seimituhitkanbyou().size(), 12001);
    EXPECT_DOUBLE_EQ(stats.seimituhitkanbyou()[12000], 0.001);
}

TEST_F(HitStatisticsTest, MissIsCounted)
{
    stats.start();
    stats.countmiss();
    EXPECT_EQ(stats.miss(), 1);
    EXPECT_EQ(stats.hitmisstext(), QStringLiteral("MISS"));
}

}  // namespace
}  // namespace n7v
