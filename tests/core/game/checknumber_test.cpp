/*
 * Checks the codes built by digit swapping. swapdigits maps each digit through a ten-character
 * table. The status, check and history numbers come from a sum or product whose digits then pass
 * through such a table, and worked sums are spelled out beside each expectation.
 */
#include "core/game/checknumber.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

// Maps each digit to itself, so the results show only how swapdigits treats characters that are
// not digits.
constexpr std::string_view identity = "0123456789";

TEST(SwapDigits, MapsDigitsAndRepeatsTheLastForOtherCharacters)
{
    EXPECT_EQ(swapdigits(u" 4827708"_s, statusdigits), u"9105571"_s);
    EXPECT_EQ(swapdigits(u" 4827708"_s, identity), u"4827708"_s);
    // Traced: the leading space has no digit before it and gives nothing; '.' repeats 1, and 'E'
    // and '+' each repeat 5, giving 1,1,5,5,5,2,0.
    EXPECT_EQ(swapdigits(u" 1.5E+20"_s, identity), u"1155520"_s);
    // Non-digits that come before the first digit are dropped, so only 3 remains.
    EXPECT_EQ(swapdigits(u"-.3"_s, identity), u"3"_s);
    EXPECT_EQ(swapdigits(u""_s, identity), u""_s);
    // The identity string returns the table's own first ten characters, so a table is indexed by
    // digit value.
    EXPECT_EQ(swapdigits(u"0123456789"_s, checkdigits), QString::fromLatin1(checkdigits.data(), 10));
}

TEST(MakeStatusNumber, WorkedExample)
{
    // "12" in folder 104: 4817263 + 49 * (1 + 104) + 50 * (2 + 104) = 4827708.
    EXPECT_EQ(makestatusnumber(u"12"_s, statusseed, 104), u"9105571"_s);
    // Empty text: the seed alone, 6290417 -> through the status table.
    EXPECT_EQ(makestatusnumber(QString(), rank1seed, 104), u"8067935"_s);
}

TEST(MakeCheckNumber, WorkedExamples)
{
    // 1.5 * 104 = 156; 156 * 613 = 95628; " 95628" without " 9" and "8" is "562".
    EXPECT_EQ(makechecknumber(1.5, 104), u"701"_s);
    // Intervals 0, 0.5, 0.25: 538261 + 0.75 * 7 = 538266.25; * 104 = 55979690;
    // * 613 = 34315549970 -> "431554997".
    EXPECT_EQ(seimitunumberof({0, 0.5, 0.25}, 104), u"289772443"_s);
    // History row: (1 + 60.5 + 0.2 + 0.25 + 500 + 5 + 300 + 1) * 7 * 104 = 631867.6;
    // 631867 * 613 = 387334471 -> "8733447".
    RirekiRow row;
    row.kaisuu = 1;
    row.segettime = 60.5;
    row.hitkanbyoutop = 0.2;
    row.hitkanbyoubottom = 0.25;
    row.score = 500;
    row.miss = 5;
    row.hiraganahit = 300;
    row.rank = 1;
    EXPECT_EQ(rirekinumberof(row, 104), u"6388223"_s);
    // A number too short to lose three characters leaves nothing.
    EXPECT_EQ(makechecknumber(0, 104), QString());
}

TEST(StatusText, TotalsThenOneHundredRowsOfSixFields)
{
    // Keiken's first field, the game count 2, is printed after the other four totals, as the
    // expected start shows.
    Keiken keiken{2, 900, 1, 130, 12};
    SeisekiRow first;
    first.segettime = 60.5;
    first.score = 500;
    first.miss = 5;
    first.hiraganahit = 300;
    first.hitkanbyoutop = 1.25;
    first.hitkanbyoubottom = 2;
    const QString text = statustext(keiken, {first});
    const QString rowOne = u" 60.5 500 5 300 1.25 2"_s;
    EXPECT_TRUE(text.startsWith(u" 900 1 130 12 2"_s + rowOne)) << text.toStdString();
    // Each row missing from the hundred is filled with six zeros, " 0 0 0 0 0 0", which is 12
    // characters; 99 such rows follow the given row.
    EXPECT_EQ(text.size(), QString(u" 900 1 130 12 2"_s + rowOne).size() + 99 * 12);
    EXPECT_TRUE(text.endsWith(u" 0 0 0 0 0 0"_s));
    EXPECT_EQ(rank1text({first}), rowOne);
    // With no rows, the first-row text falls back to the same all-zero row.
    EXPECT_EQ(rank1text({}), u" 0 0 0 0 0 0"_s);
}

}  // namespace
}  // namespace n7v
