#include "platform/fontfamilies.h"

#include <gtest/gtest.h>

using namespace n7v;

// The Japanese faces come with the project's install script.
TEST(FontFamilies, KnowsTheInstalledFamiliesInAnyCase)
{
    EXPECT_TRUE(fontfamilyinstalled(u"IPAGothic"_qs));
    EXPECT_TRUE(fontfamilyinstalled(u"ipapgothic"_qs));
    EXPECT_TRUE(fontfamilyinstalled(u"Noto Sans CJK JP"_qs));
    EXPECT_FALSE(fontfamilyinstalled(u"No Such Family N7V"_qs));
    EXPECT_FALSE(fontfamilyinstalled(u"ＭＳ ゴシック"_qs));  // a Windows name, which only substitutions map
}
