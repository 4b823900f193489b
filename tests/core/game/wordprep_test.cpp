/*
 * Tests the word preparation steps on hand-built lists. repeattango grows a short list, splittango
 * and segmenttango derive reading, display, kana and segment lists from each entry, joinwords or
 * joinchars builds the question streams from them, and shuffletango reorders the derived lists.
 * FixedRandom supplies fixed draws, so each swap can be traced by hand.
 */
#include "core/game/wordprep.h"

#include "core/platform/random.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

// Fills only the raw entries and their count; the derived lists stay empty until the split and
// segment steps run.
WordLists listof(const QStringList& entries)
{
    WordLists words;
    words.tangolist = entries;
    words.tangocount = qint16(entries.size());
    return words;
}

// Runs the split step, then the segment step, giving the derived lists that the join and shuffle
// tests start from.
WordLists prepared(const QStringList& entries)
{
    WordLists words = listof(entries);
    splittango(words);
    segmenttango(words);
    return words;
}

// expected is the smallest whole multiple of size that reaches 2000, or size itself when it
// already does: 1295 doubles to 2590, 4954 stays.
struct RepeatRow {
    const char* name;
    int size;
    int expected;
};

class RepeatTango : public testing::TestWithParam<RepeatRow> { };

// For 11 entries, 182 copies give 2002, the first multiple of 11 not below 2000; slot i must hold
// entry i mod 11.
TEST_P(RepeatTango, GrowsToWholeCopiesOfAtLeast2000)
{
    const RepeatRow row = GetParam();
    QStringList entries;
    for (int i = 0; i < row.size; ++i) entries << QString::number(i) + u"　x"_s;
    WordLists words = listof(entries);
    ASSERT_TRUE(repeattango(words));
    EXPECT_EQ(words.tangocount, row.expected);
    ASSERT_GE(words.tangolist.size(), row.expected);
    for (int i = 0; i < row.expected; ++i) ASSERT_EQ(words.tangolist.at(i), entries.at(i % row.size));
}

// Sizes of every built-in list that is repeated, and the large lists that are not.
INSTANTIATE_TEST_SUITE_P(BuiltInSizes, RepeatTango,
    testing::Values(RepeatRow{"digits", 10, 2000}, RepeatRow{"rightHand", 11, 2002}, RepeatRow{"leftHand", 15, 2010},
        RepeatRow{"letters", 26, 2002}, RepeatRow{"symbols", 31, 2015}, RepeatRow{"lettersAndDigits", 36, 2016},
        RepeatRow{"smallAndCapitals", 52, 2028}, RepeatRow{"kana72", 72, 2016}, RepeatRow{"allKeys", 92, 2024},
        RepeatRow{"kana187", 187, 2057}, RepeatRow{"one", 1, 2000}, RepeatRow{"exactly2000", 2000, 2000},
        RepeatRow{"japaneseWords", 1295, 1295 * 2}, RepeatRow{"english", 4954, 4954}),
    [](const auto& info) { return std::string(info.param.name); });

// With no entries, no number of copies reaches 2000, so the step must report failure and leave the
// count at zero.
TEST(RepeatTangoEmpty, RefusesInsteadOfLoopingForever)
{
    WordLists words;
    EXPECT_FALSE(repeattango(words));
    EXPECT_EQ(words.tangocount, 0);
}

// Entries split at the first full-width space: an entry without one yields empty lists, and a
// leading space leaves the reading empty but keeps the display. Kana drop the ・ marks, and each
// segment is the count of kana between marks, behind a space.
TEST(SplitAndSegment, SplitsAtFirstSpaceAndCountsGroups)
{
    const WordLists words = prepared({u"きょう・と　京都"_s, u"ねこ　猫"_s, u"か・な　仮名"_s,
        u"あ・い　表示に　空白"_s, u"空白なし"_s, u"　空"_s, u"あいうえおかきくけこさし・す　長"_s, u"・を　頭"_s});
    EXPECT_EQ(words.readinglist,
        (QStringList{u"きょう・と"_s, u"ねこ"_s, u"か・な"_s, u"あ・い"_s, {}, {}, u"あいうえおかきくけこさし・す"_s,
            u"・を"_s}));
    EXPECT_EQ(words.displaylist,
        (QStringList{u"京都"_s, u"猫"_s, u"仮名"_s, u"表示に　空白"_s, {}, u"空"_s, u"長"_s, u"頭"_s}));
    EXPECT_EQ(words.kanalist,
        (QStringList{
            u"きょうと"_s, u"ねこ"_s, u"かな"_s, u"あい"_s, {}, {}, u"あいうえおかきくけこさしす"_s, u"を"_s}));
    // A group of ten kana or more takes two digits; a mark first opens with an empty group.
    EXPECT_EQ(
        words.segmentlist, (QStringList{u" 3 1"_s, u" 2"_s, u" 1 1"_s, u" 1 1"_s, {}, {}, u" 12 1"_s, u" 0 1"_s}));
}

// segmentends holds each segment's running end: " 2 1 1 1 1" gives 2,3,4,5,6, and the last end
// repeats to pad the list to 2001 slots.
TEST(Join, WordsAddASeparatorSegmentAfterEveryWord)
{
    WordLists words = prepared({u"ねこ　猫"_s, u"か・な　仮名"_s});
    QuestionText text;
    joinwords(words, text);
    EXPECT_EQ(text.kanastream, u"ねこ＿かな＿"_s);
    EXPECT_EQ(text.displaystream, u"猫＿仮名＿"_s);
    EXPECT_EQ(text.segmentstream, u" 2 1 1 1 1"_s);
    ASSERT_EQ(text.segmentends.size(), 2001);
    EXPECT_EQ(text.segmentends.mid(0, 6), (QList<int>{2, 3, 4, 5, 6, 6}));
    EXPECT_EQ(text.segmentends.last(), 6);
}

TEST(Join, CharsJoinWithoutSeparators)
{
    const WordLists words = prepared({u"ねこ　猫"_s, u"か・な　仮名"_s});
    QuestionText text;
    joinchars(words, text);
    EXPECT_EQ(text.kanastream, u"ねこかな"_s);
    EXPECT_EQ(text.segmentstream, u" 2 1 1"_s);
    EXPECT_EQ(text.segmentends.mid(0, 4), (QList<int>{2, 3, 4, 4}));
    EXPECT_EQ(text.segmentends.last(), 4);
}

// 4954 one-kana words are cut to 2000, each adding a kana and a separator, so 4000 characters and
// 4000 segments; the 2001st segment ends at 2001.
TEST(Join, WordsCapTheListAt2000ForTheRestOfTheOpening)
{
    QStringList entries;
    for (int i = 0; i < 4954; ++i) entries << u"あ　亜"_s;
    WordLists words = prepared(entries);
    QuestionText text;
    joinwords(words, text);
    EXPECT_EQ(words.tangocount, 2000);
    EXPECT_EQ(text.kanastream.size(), 4000);
    EXPECT_EQ(text.segmentends.at(2000), 2001);
    // Every one of the 4000 segments has its end, past the first 2001.
    ASSERT_EQ(text.segmentends.size(), 4000);
    EXPECT_EQ(text.segmentends.last(), 4000);
}

// Position i, in order, trades with entry int(x × (count − 1)): for four entries, swaps 0↔1, 1↔2,
// 2↔0, 3↔1 turn あ,い,うえ,お into あ,お,い,うえ. Only the derived lists move.
TEST(Shuffle, UsesPartnerIntOfXTimesCountMinusOne)
{
    {
        // Two entries always trade places: both partners are entry 0.
        WordLists words = prepared({u"あ　亜"_s, u"い　伊"_s});
        FixedRandom random({0.99});
        shuffletango(words, random);
        EXPECT_EQ(words.kanalist, (QStringList{u"い"_s, u"あ"_s}));
        EXPECT_EQ(words.displaylist, (QStringList{u"伊"_s, u"亜"_s}));
        EXPECT_EQ(words.tangolist.first(), u"あ　亜"_s);  // the entries themselves stay
    }
    {
        // Four entries, x = 0.5, 0.9, 0.0, 0.34: partners 1, 2, 0, 1.
        WordLists words = prepared({u"あ　亜"_s, u"い　伊"_s, u"う・え　宇江"_s, u"お　尾"_s});
        FixedRandom random({0.5, 0.9, 0.0, 0.34});
        shuffletango(words, random);
        EXPECT_EQ(words.kanalist, (QStringList{u"あ"_s, u"お"_s, u"い"_s, u"うえ"_s}));
        EXPECT_EQ(words.segmentlist, (QStringList{u" 1"_s, u" 1"_s, u" 1"_s, u" 1 1"_s}));
        EXPECT_EQ(words.displaylist, (QStringList{u"亜"_s, u"尾"_s, u"伊"_s, u"宇江"_s}));
    }
    {
        WordLists words = prepared({u"あ　亜"_s});
        FixedRandom random({0.7});
        shuffletango(words, random);
        EXPECT_EQ(words.kanalist, QStringList{u"あ"_s});
    }
}

}  // namespace
}  // namespace n7v
