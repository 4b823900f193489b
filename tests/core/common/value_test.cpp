/*
 * Pins down how value mixes empty, number, text and date. Empty counts as zero in arithmetic and
 * as nothing in text. Numeric texts act as numbers except when compared with other texts. Floats
 * round half to even when read as integers. Str gives non-negative numbers a leading space.
 */
#include "core/common/value.h"

#include <gtest/gtest.h>

using namespace n7v;

TEST(Value, EmptyIsZeroInArithmeticAndNothingInText)
{
    const value empty;
    EXPECT_TRUE(empty.isempty());
    EXPECT_EQ(empty.todouble(), 0);
    EXPECT_EQ(empty.totext(), "");
    EXPECT_EQ((empty + value(3)).tointeger(), 3);
    EXPECT_EQ((empty + value(u"ab")).totext(), "ab");
    EXPECT_TRUE(empty == value(0));
    EXPECT_TRUE(empty == value(u""));
    // Str takes the number form, so even an empty value shows as zero, with the space where a sign
    // would go.
    EXPECT_EQ(Str(empty), " 0");
}

TEST(Value, TextsJoinNumbersAddNumericTextsCountAsNumbers)
{
    EXPECT_EQ((value(u"ab") + value(u"cd")).totext(), "abcd");
    EXPECT_EQ((value(2) + value(0.5)).todouble(), 2.5);
    EXPECT_EQ((value(u"300") + value(3)).tointeger(), 303);
    EXPECT_EQ((value(10) - value(u"4")).tointeger(), 6);
    EXPECT_TRUE(value(u"300") == value(300));
    EXPECT_FALSE(value(u"9") > value(10));
    EXPECT_TRUE(value(u"9") > value(u"10"));  // two texts: by character codes
    EXPECT_TRUE(value(u"b") > value(u"a"));
}

TEST(Value, StoringAFloatIntoAnIntegerRoundsHalvesToEven)
{
    // Both 2.5 and 3.5 sit exactly halfway: 2.5 goes down to the even 2, and 3.5 goes up to the
    // even 4.
    EXPECT_EQ(value(2.5).tointeger(), 2);
    EXPECT_EQ(value(3.5).tointeger(), 4);
    EXPECT_EQ(value(u"2.5").tointeger(), 2);
    bool ok = true;
    // A text that is no number reads as 0, and only the ok flag tells that apart from a real zero.
    EXPECT_EQ(value(u"abc").tointeger(&ok), 0);
    EXPECT_FALSE(ok);
}

TEST(Value, TextConversions)
{
    EXPECT_EQ(value(0.187).totext(), "0.187");
    // Str drops the zero before the point and keeps a space for the sign, as the "-4" case below
    // shows.
    EXPECT_EQ(Str(value(0.187)), " .187");
    EXPECT_EQ(Str(value(u"300")), " 300");
    EXPECT_EQ(Str(value(-4)), "-4");
    EXPECT_EQ(value(QDateTime(QDate(2004, 1, 15), QTime(21, 3, 44))).totext(), "2004/01/15 21:03:44");
    EXPECT_EQ(value(qsizetype(5)).tointeger(), 5);
    EXPECT_EQ(value("roma").totext(), "roma");
}
