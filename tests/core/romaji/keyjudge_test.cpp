// Judging of key presses: what counts, what is ignored, and the end of a game.
#include "core/common/modetable.h"
#include "typingtestsupport.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

using testing::TypingDriver;

// Key codes as keydown receives them. In the mask, 1 is Shift; the tests below also send 2 with
// Ctrl and 3 for Shift with Ctrl.
constexpr int shiftkey = 16;
constexpr int ctrlkey = 17;
constexpr int shiftmask = 1;

// Keys are judged only while a game is in play: not before the first start, after the finish,
// after abort() or after resetgame(). The hit count stays 1 after the extra press.
TEST(KeyJudge, KeysOutsideAGameInPlayAreNotJudged)
{
    TypingDriver driver;
    EXPECT_FALSE(driver.game.keydown('A', 0).judged);  // before the first game
    driver.start(QString::fromUtf16(u"あ"));
    EXPECT_TRUE(driver.type(u'a').finished);
    EXPECT_FALSE(driver.game.inplay());
    const KeyOutcome after = driver.game.keydown('A', 0);  // would end the game a second time
    EXPECT_FALSE(after.judged);
    EXPECT_FALSE(after.finished);
    EXPECT_EQ(driver.game.statistics().hits(), 1);

    driver.start(QString::fromUtf16(u"かき"));
    driver.game.abort();
    EXPECT_FALSE(driver.game.keydown('K', 0).judged);
    driver.game.resetgame();
    EXPECT_FALSE(driver.game.keydown('K', 0).judged);
}

TEST(KeyJudge, ShiftAloneIsIgnoredOtherModifiersAreMisses)
{
    TypingDriver driver;
    driver.start(QString::fromUtf16(u"Ａか"));
    // Shift on its own is neither a hit nor a miss.
    EXPECT_FALSE(driver.game.keydown(shiftkey, shiftmask).judged);
    EXPECT_TRUE(driver.game.keydown(ctrlkey, 2).miss);
    EXPECT_TRUE(driver.game.keydown('A', 0).miss);  // "a" where "A" is expected
    EXPECT_TRUE(driver.game.keydown('A', 3).miss);  // Shift with Ctrl is not Shift
    EXPECT_TRUE(driver.game.keydown('A', shiftmask).hit);
    // The counts after these presses: misses from Ctrl, plain A and A with mask 3. hits() is 2 for
    // the single hit key, the one made with Shift.
    EXPECT_EQ(driver.game.statistics().hits(), 2);
    EXPECT_EQ(driver.game.statistics().shifthits(), 1);
    EXPECT_EQ(driver.game.statistics().miss(), 3);
    EXPECT_EQ(driver.game.romapos(), 1);
}

// Codes 112 and 106 map to p and j, as the key map table also shows.
TEST(KeyJudge, FunctionAndKeypadOperatorKeysAreJudgedAsTheirCharacters)
{
    TypingDriver driver;
    driver.start(QStringLiteral("pj"));
    EXPECT_TRUE(driver.game.keydown(112, 0).hit);  // F1 arrives as "p"
    EXPECT_TRUE(driver.game.keydown(106, 0).hit);  // keypad * arrives as "j"
}

TEST(KeyJudge, PcDemonstrationAcceptsEveryKeyButShiftAlone)
{
    // pcdemonstrationapplies is true only for the jisaku and kanajisaku modes with both flags
    // true. Either flag false, or the tango mode, turns it off.
    EXPECT_TRUE(pcdemonstrationapplies(true, findmode(QStringLiteral("data/jisaku/")), true));
    EXPECT_TRUE(pcdemonstrationapplies(true, findmode(QStringLiteral("data/kanajisaku/")), true));
    EXPECT_FALSE(pcdemonstrationapplies(true, findmode(QStringLiteral("data/tango/")), true));
    EXPECT_FALSE(pcdemonstrationapplies(true, findmode(QStringLiteral("data/jisaku/")), false));
    EXPECT_FALSE(pcdemonstrationapplies(false, findmode(QStringLiteral("data/jisaku/")), true));

    EngineSettings settings;
    settings.pcdemonstration = true;
    TypingDriver driver(settings);
    driver.start(QString::fromUtf16(u"しゃ"));
    EXPECT_FALSE(driver.game.keydown(shiftkey, shiftmask).judged);
    // With the demonstration on, any key hits, even Ctrl, and the kana still advance as if the
    // expected keys had been typed.
    EXPECT_TRUE(driver.game.keydown('Z', 0).hit);
    EXPECT_TRUE(driver.game.keydown(ctrlkey, 0).hit);
    const KeyOutcome last = driver.game.keydown('Q', shiftmask);
    EXPECT_TRUE(last.finished);
    EXPECT_EQ(driver.game.statistics().hits(), 4);
    // The key line keeps the expected keys sya, not the Z, Ctrl and Q that were pressed.
    EXPECT_EQ(driver.game.dakenkeylines()[0], QStringLiteral("sya"));
}

// With a clear count of 2 the game ends on the i that completes き, not at the end of the text. The
// four keys take 1000+1000+1000+1250 ms, which gives a time of 4.25 s.
TEST(KeyJudge, TheKeyThatReachesTheClearCountEndsTheGameAndTakesItsTime)
{
    TypingDriver driver;
    driver.start(testing::plaintext(QString::fromUtf16(u"かきくけこ")), 2);
    driver.type(u'k', 1000);
    EXPECT_FALSE(driver.type(u'a', 1000).finished);
    driver.type(u'k', 1000);
    const KeyOutcome outcome = driver.type(u'i', 1250);
    EXPECT_TRUE(outcome.finished);
    EXPECT_TRUE(driver.game.cleared());
    EXPECT_DOUBLE_EQ(driver.game.segettime(), 4.25);
    EXPECT_EQ(
        driver.game.dakenkeylines(), QStringList({"kaki", QString::fromUtf16(u"かき"), QString::fromUtf16(u"かき")}));
}

struct AccuracyRow {
    int hits;
    int miss;
    const char* text;
};

// Accuracy is cut, not rounded. 2/3 gives 66.66, not 66.67; 1/201 is 0.4975 and shows as .49 with
// no leading zero; and 200/201 shows as 99.5 with no trailing zero. Every text starts with a
// space.
TEST(KeyJudge, AccuracyTextIsExactAndCutToHundredths)
{
    const AccuracyRow rows[] = {
        {39, 1, " 97.5%"},
        {2, 1, " 66.66%"},
        {1, 200, " .49%"},
        {10, 0, " 100%"},
        {57, 43, " 57%"},
        {0, 3, " 0%"},
        {1, 19, " 5%"},
        {200, 1, " 99.5%"},
    };
    for (const AccuracyRow& row : rows)
        EXPECT_EQ(accuracytext(row.hits, row.miss), QString::fromLatin1(row.text)) << row.hits << "/" << row.miss;
}

// k and a hit and x misses, so 2 hits and 1 miss give the same text as accuracytext(2, 1).
TEST(KeyJudge, AccuracyFollowsEveryJudgedKey)
{
    TypingDriver driver;
    driver.start(QString::fromUtf16(u"かき"));
    driver.type(u'k');
    driver.type(u'a');
    driver.type(u'x');
    EXPECT_EQ(driver.game.statistics().seigoritu(), QStringLiteral(" 66.66%"));
}

}  // namespace
}  // namespace n7v
