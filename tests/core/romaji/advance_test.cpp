// Advancing after an accepted key: kana position, display segments, labels.
#include "typingtestsupport.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

using testing::TypingDriver;

// The k and y keys alone pass no kana. The a key completes き and ゃ together. kanapos counts from
// 1, so passing two kana moves it from 1 to 3.
TEST(Advance, PairCompletesTwoKanaOnItsLastKey)
{
    TypingDriver driver;
    driver.start(QString::fromUtf16(u"きゃあ"));
    EXPECT_EQ(driver.type(u'k').kanapassed, 0);
    EXPECT_EQ(driver.type(u'y').kanapassed, 0);
    EXPECT_EQ(driver.game.hiraganalinetext(), QString::fromUtf16(u"きゃあ"));
    EXPECT_EQ(driver.type(u'a').kanapassed, 2);
    EXPECT_EQ(driver.game.kanapos(), 3);
    EXPECT_EQ(driver.game.hiraganahit(), 2);
    EXPECT_EQ(driver.game.hiraganalinetext(), QString::fromUtf16(u"あ"));
}

// After ん is passed by the first n, a second n is still accepted and counted as a hit. It moves
// neither the kana position nor the guide, and it clears the optional n text.
TEST(Advance, OptionalSecondNCountsAHitWithoutMoving)
{
    TypingDriver driver;
    driver.start(QString::fromUtf16(u"んか"));
    driver.type(u'n');
    EXPECT_EQ(driver.game.nexttypentext(), QStringLiteral("n"));
    const KeyOutcome second = driver.type(u'n');
    EXPECT_TRUE(second.optionaln);
    EXPECT_TRUE(second.hit);
    EXPECT_FALSE(second.guidemoved);
    EXPECT_EQ(driver.game.kanapos(), 2);
    EXPECT_EQ(driver.game.statistics().hits(), 2);
    EXPECT_EQ(driver.game.nexttypentext(), QString());
    EXPECT_EQ(driver.game.nextkey(), u'k');
}

TEST(Advance, SpaceIsShownAsAWordAfterTheFirstKey)
{
    TypingDriver driver;
    driver.start(QString::fromUtf16(u"　あ　"));
    // Before any key the space shows as "_"; after the first key it shows as the word.
    EXPECT_EQ(driver.game.nexttypetext(), QStringLiteral("_"));
    driver.type(u'_');
    driver.type(u'a');
    EXPECT_EQ(driver.game.nexttypetext(), QStringLiteral("スペース"));
}

TEST(Advance, DisplayLineFollowsTheSegments)
{
    // 日本 (に・ほん) and 語 (ご), each followed by a separator.
    TypingDriver driver;
    // segmentlengthsof reads the space-separated counts. 日 covers one kana, 本 covers two (ほん), and
    // the separators and 語 cover one each.
    const GameText text{QString::fromUtf16(u"にほん　ご　"), QString::fromUtf16(u"日本　語　"),
        segmentlengthsof(QStringLiteral(" 1 2 1 1 1"))};
    EXPECT_EQ(text.segmentlengths, QList<int>({1, 2, 1, 1, 1}));
    driver.start(text, 6);
    EXPECT_TRUE(driver.type(u'n').kanapassed == 0);
    EXPECT_TRUE(driver.type(u'i').displayadvanced);
    EXPECT_EQ(driver.game.segmentpos(), 1);
    EXPECT_EQ(driver.game.kanjilinetext(), QString::fromUtf16(u"本　語　"));
    driver.type(u'h');
    // ほ alone does not finish the 本 segment; only the following n moves the display on.
    EXPECT_FALSE(driver.type(u'o').displayadvanced);
    EXPECT_EQ(driver.game.segmentpos(), 1);
    EXPECT_TRUE(driver.type(u'n').displayadvanced);
    EXPECT_EQ(driver.game.segmentpos(), 2);
    EXPECT_EQ(driver.game.kanjilinetext(), QString::fromUtf16(u"　語　"));
}

TEST(Advance, PairOverTwoDisplayCharactersMovesTwoSegmentsAtOnce)
{
    TypingDriver driver;
    // Each display character covers one kana, so the pair きゃ passes two segments with one key.
    driver.start(GameText{QString::fromUtf16(u"きゃく"), QString::fromUtf16(u"キャク"), {1, 1, 1}}, 3);
    driver.type(u'k');
    driver.type(u'y');
    EXPECT_TRUE(driver.type(u'a').displayadvanced);
    EXPECT_EQ(driver.game.segmentpos(), 2);
    EXPECT_EQ(driver.game.kanjilinetext(), QString::fromUtf16(u"ク"));
    EXPECT_EQ(driver.game.kanjirows().caption(0, 2), 0);  // passed cells are blank
    EXPECT_EQ(driver.game.kanjirows().caption(0, 3), u'ク');
}

TEST(Advance, DisplayLongerThan2000SegmentsKeepsItsPlace)
{
    QString kana;
    for (int i = 0; i < 2500; ++i) kana += QString::fromUtf16(u"あ");
    TypingDriver driver;
    driver.start(kana);
    for (int i = 0; i < 2100; ++i) driver.type(u'a', 1);
    EXPECT_EQ(driver.game.segmentpos(), 2100);
    // Past 2000 segments the position keeps counting, and the line still shows 13 characters.
    EXPECT_EQ(driver.game.kanjilinetext().size(), 13);
}

TEST(Advance, RomajiLineShowsTheNextKeysOfTheKeyLine)
{
    TypingDriver driver(testing::settingswith({Spelling::nn}));
    driver.start(QString::fromUtf16(u"しんぶんし"));
    EXPECT_TRUE(driver.game.romalinetext().startsWith(QStringLiteral("sinnbunnsiiii")));
    driver.type(u's');
    driver.type(u'i');
    driver.type(u'n');
    // With nn spelling shown, b after one n is accepted, and the romaji line drops both n
    // characters.
    driver.type(u'b');  // a single n while nn is shown: the line moves past both n
    EXPECT_TRUE(driver.game.romalinetext().startsWith(QStringLiteral("unnsiii")));
    EXPECT_EQ(driver.game.romalinetext().size(), 19);
}

}  // namespace
}  // namespace n7v
