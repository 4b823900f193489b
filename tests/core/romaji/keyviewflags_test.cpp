// The spelling preferences as read from keyview.ini.
#include "core/common/settings.h"
#include "core/romaji/keyviewflags.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

using S = Spelling;

// fromvalues reads count values by position, so index 2 is ci, 8 is sha, 13 is xn and 34 is ltu.
// Entries left at 0 leave their spellings unset.
TEST(KeyViewFlags, ReadsTheFortyValuesInFileOrder)
{
    std::array<qint64, KeyViewFlags::count> values{};
    values[2] = 1;  // ci
    values[8] = 1;  // sha
    values[13] = 1;  // xn
    values[34] = 1;  // ltu
    values[39] = 2;  // only 1 counts
    const KeyViewFlags flags = KeyViewFlags::fromvalues(values);
    EXPECT_TRUE(flags(S::ci));
    EXPECT_TRUE(flags(S::sha));
    EXPECT_TRUE(flags(S::xn));
    EXPECT_TRUE(flags(S::ltu));
    EXPECT_FALSE(flags(S::qwi));
    EXPECT_FALSE(flags(S::si));
}

// The fresh-start values choose si and tt and leave xn off.
TEST(KeyViewFlags, DefaultsOfAFreshStartChooseOneSpellingPerGroup)
{
    const KeyViewFlags flags = KeyViewFlags::fromvalues(defaultkeyviewflags());
    EXPECT_TRUE(flags(S::si));
    EXPECT_TRUE(flags(S::tt));
    EXPECT_FALSE(flags(S::xn));
}

// Preferring jya clears ja and zya, the other spellings of its group. tya is in another group, so
// it keeps the value firstspellings() gave it.
TEST(KeyViewFlags, PreferringASpellingClearsTheRestOfItsGroup)
{
    KeyViewFlags flags = KeyViewFlags::firstspellings();
    flags.prefer(S::jya);
    EXPECT_TRUE(flags(S::jya));
    EXPECT_FALSE(flags(S::ja));
    EXPECT_FALSE(flags(S::zya));
    EXPECT_TRUE(flags(S::tya));
}

}  // namespace
}  // namespace n7v
