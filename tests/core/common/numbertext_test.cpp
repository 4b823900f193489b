/*
 * Checks the helpers between numbers and text: Str puts a blank before a number that is not
 * negative and drops the zero before a fraction's point, plaintext gives the same digits without
 * them, and Format rounds to a digit pattern. Int, Mod, roundhalfeven and cutdecimals each keep
 * their own rounding rule, and Val and readsasnumber read text leniently and strictly.
 */
#include "core/common/numbertext.h"

#include <gtest/gtest.h>

using namespace n7v;

struct NumberTextRow {
    const char* name;
    double number;
    const char* str;
    const char* plain;
};

class NumberText : public ::testing::TestWithParam<NumberTextRow> { };

TEST_P(NumberText, StrAndPlainText)
{
    const NumberTextRow& row = GetParam();
    // Both show at most fifteen significant digits, so 0.1 + 0.2 comes out as .3; 0.0001 stays
    // plain while 1E-05 and 1.5E+20 take an exponent.
    EXPECT_EQ(Str(row.number).toStdString(), row.str);
    EXPECT_EQ(plaintext(row.number).toStdString(), row.plain);
}

INSTANTIATE_TEST_SUITE_P(Rows, NumberText,
    ::testing::Values(NumberTextRow{"zero", 0, " 0", "0"}, NumberTextRow{"whole", 3, " 3", "3"},
        NumberTextRow{"below_one_has_no_zero_in_Str", 0.49, " .49", "0.49"},
        NumberTextRow{"negative_fraction", -0.5, "-.5", "-0.5"}, NumberTextRow{"negative_whole", -12, "-12", "-12"},
        NumberTextRow{"fifteen_digits_hide_binary_noise", 0.1 + 0.2, " .3", "0.3"},
        NumberTextRow{"third", 1.0 / 3, " .333333333333333", "0.333333333333333"},
        NumberTextRow{"small_uses_exponent", 1e-05, " 1E-05", "1E-05"},
        NumberTextRow{"ten_thousandth_stays_plain", 0.0001, " .0001", "0.0001"},
        NumberTextRow{"fraction_with_whole", 123456.789, " 123456.789", "123456.789"},
        NumberTextRow{"large_uses_exponent", 1.5e20, " 1.5E+20", "1.5E+20"},
        NumberTextRow{"fifteen_digit_whole", 999999999999999.0, " 999999999999999", "999999999999999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberText, IntegersKeepEveryDigit)
{
    // Integers are not cut to fifteen digits: all nineteen digits of this one come out.
    EXPECT_EQ(Str(qint64(1234567890123456789)), " 1234567890123456789");
    EXPECT_EQ(Str(-7), "-7");
    EXPECT_EQ(plaintext(qint64(-7)), "-7");
}

struct FormatRow {
    double number;
    const char* pattern;
    const char* text;
};

TEST(NumberText, FormatRoundsHalvesAwayFromZeroOnTheDecimalForm)
{
    // Rounding works on the decimal form, so 2.345 gives 2.35 and -1.005 gives -1.01 although
    // their binary values lie just below; -0.001 rounds to 0.00 with no minus sign, and 125 keeps
    // all its digits under "00".
    const FormatRow rows[] = {
        {2.345, "0.00", "2.35"},
        {2.344, "0.00", "2.34"},
        {0.0005, "0.000", "0.001"},
        {57.0, "0.00", "57.00"},
        {0.187, "0.000", "0.187"},
        {99.999, "0.00", "100.00"},
        {-1.005, "0.00", "-1.01"},
        {-0.001, "0.00", "0.00"},
        {5, "00", "05"},
        {125, "00", "125"},
        {2.5, "0", "3"},
        {1e-05, "0.000", "0.000"},
        {123456.789, "0.00", "123456.79"},
    };
    for (const FormatRow& row : rows)
        EXPECT_EQ(Format(row.number, QString::fromLatin1(row.pattern)).toStdString(), row.text)
            << row.number << " " << row.pattern;
}

TEST(NumberText, IntIsFloorModKeepsDividendSignStoringRoundsHalfToEven)
{
    // Int takes the floor, so -2.5 gives -3; Mod keeps the sign of the dividend, so -7 mod 3 is
    // -1, and a zero divisor gives 0.
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Mod(-7, 3), -1);
    EXPECT_EQ(Mod(7, -3), 1);
    EXPECT_EQ(Mod(7, 0), 0);
    // Exact halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2; 2.51 is past the half
    // and goes to 3.
    EXPECT_EQ(roundhalfeven(2.5), 2);
    EXPECT_EQ(roundhalfeven(3.5), 4);
    EXPECT_EQ(roundhalfeven(-2.5), -2);
    EXPECT_EQ(roundhalfeven(2.51), 3);
}

TEST(NumberText, CutDecimalsCutsButNotBelowAValueOnTheStep)
{
    // Because the sum is not exactly 30, 100 / thirty * 60 can fall just short of 200, and
    // cutdecimals still gives 200 rather than 199.99, while 199.99999 really is cut to 199.99 and
    // 59.9 to 59.
    double thirty = 0;
    for (int i = 0; i < 100; ++i) thirty += .3;
    ASSERT_NE(thirty, 30.0);  // the representation error the cut guards against
    EXPECT_EQ(cutdecimals(100 / thirty * 60, 2), 200);
    EXPECT_EQ(cutdecimals(301 / 97.0 * 60, 2), 186.18);
    EXPECT_EQ(cutdecimals(101 / 30.7 * 60, 2), 197.39);
    EXPECT_EQ(cutdecimals(.1239, 3), .123);
    EXPECT_EQ(cutdecimals(199.99999, 2), 199.99);
    EXPECT_EQ(cutdecimals(59.9, 0), 59);
}

TEST(NumberText, ValReadsTheLeadingNumber)
{
    // Val reads the number at the start, skipping blanks even between digits, so "1 2" gives 12,
    // and gives 0 when no number starts the text.
    EXPECT_DOUBLE_EQ(Val(" 12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(Val("1 2"), 12);
    EXPECT_DOUBLE_EQ(Val(".12"), 0.12);
    EXPECT_DOUBLE_EQ(Val("5E-04"), 0.0005);
    EXPECT_DOUBLE_EQ(Val("-3"), -3);
    EXPECT_DOUBLE_EQ(Val("abc"), 0);
    EXPECT_DOUBLE_EQ(Val(""), 0);
}

TEST(NumberText, ReadsAsNumberNeedsTheWholeText)
{
    double n = 0;
    // Unlike Val, readsasnumber fails when anything but blanks follows the number, and on an empty
    // text or a lone point.
    EXPECT_TRUE(readsasnumber(" 300 ", &n));
    EXPECT_DOUBLE_EQ(n, 300);
    EXPECT_TRUE(readsasnumber(".12"));
    EXPECT_TRUE(readsasnumber("5E-04"));
    EXPECT_FALSE(readsasnumber("12a"));
    EXPECT_FALSE(readsasnumber(""));
    EXPECT_FALSE(readsasnumber("."));
}
