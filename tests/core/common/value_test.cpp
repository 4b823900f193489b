#include "core/common/value.h"

#include <gtest/gtest.h>

using namespace n7v;

TEST(Value, EmptyIsZeroInArithmeticAndNothingInText)
{
    const value empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.toDouble(), 0);
    EXPECT_EQ(empty.toText(), "");
    EXPECT_EQ((empty + value(3)).toInteger(), 3);
    EXPECT_EQ((empty + value(u"ab")).toText(), "ab");
    EXPECT_TRUE(empty == value(0));
    EXPECT_TRUE(empty == value(u""));
    EXPECT_EQ(Str(empty), " 0");
}

TEST(Value, TextsJoinNumbersAddNumericTextsCountAsNumbers)
{
    EXPECT_EQ((value(u"ab") + value(u"cd")).toText(), "abcd");
    EXPECT_EQ((value(2) + value(0.5)).toDouble(), 2.5);
    EXPECT_EQ((value(u"300") + value(3)).toInteger(), 303);
    EXPECT_EQ((value(10) - value(u"4")).toInteger(), 6);
    EXPECT_TRUE(value(u"300") == value(300));
    EXPECT_FALSE(value(u"9") > value(10));
    EXPECT_TRUE(value(u"9") > value(u"10"));  // two texts: by character codes
    EXPECT_TRUE(value(u"b") > value(u"a"));
}

TEST(Value, StoringAFloatIntoAnIntegerRoundsHalvesToEven)
{
    EXPECT_EQ(value(2.5).toInteger(), 2);
    EXPECT_EQ(value(3.5).toInteger(), 4);
    EXPECT_EQ(value(u"2.5").toInteger(), 2);
    bool ok = true;
    EXPECT_EQ(value(u"abc").toInteger(&ok), 0);
    EXPECT_FALSE(ok);
}

TEST(Value, TextConversions)
{
    EXPECT_EQ(value(0.187).toText(), "0.187");
    EXPECT_EQ(Str(value(0.187)), " .187");
    EXPECT_EQ(Str(value(u"300")), " 300");
    EXPECT_EQ(Str(value(-4)), "-4");
    EXPECT_EQ(value(QDateTime(QDate(2004, 1, 15), QTime(21, 3, 44))).toText(), "2004/01/15 21:03:44");
    EXPECT_EQ(value(qsizetype(5)).toInteger(), 5);
    EXPECT_EQ(value("roma").toText(), "roma");
}
