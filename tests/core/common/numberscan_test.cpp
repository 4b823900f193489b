/*
 * Checks that readsasnumber accepts a text only when, apart from blanks around it, the whole text
 * is one number; d counts as an exponent letter like E, and a point may stand without digits on
 * one side.
 */
#include "core/common/numbertext.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

TEST(ReadsAsNumber, AcceptsExactlyOneNumberWithBlanksAround)
{
    const std::pair<QString, double> numbers[] = {{u"5."_s, 5}, {u".5"_s, 0.5}, {u"+.5"_s, 0.5}, {u"-12"_s, -12},
        {u" 12 "_s, 12}, {u"\t7"_s, 7}, {u"1d3"_s, 1000}, {u"5E-04"_s, 0.0005}, {u"2e+2"_s, 200}};
    for (const auto& [text, expected] : numbers) {
        double number = -1;
        EXPECT_TRUE(readsasnumber(text, &number)) << text.toStdString();
        EXPECT_DOUBLE_EQ(number, expected) << text.toStdString();
    }
    // Each of these fails because something is left over or missing, or because the digits are
    // full-width.
    for (const QString& text :
        {u""_s, u"."_s, u"-"_s, u"1e"_s, u"1e+"_s, u"1 2"_s, u"1.2.3"_s, u"１２"_s, u"12a"_s, u"e5"_s})
        EXPECT_FALSE(readsasnumber(text)) << text.toStdString();
}

}  // namespace
}  // namespace n7v
