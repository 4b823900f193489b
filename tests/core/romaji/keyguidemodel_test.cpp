// The keyboard guide: the label of each key and where the fill goes.
#include "core/romaji/jiskeyboard.h"
#include "core/romaji/keyguidemodel.h"
#include "core/romaji/keymaps.h"
#include "typingtestsupport.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

// Expected label for one character: a code of 0 is the label given to ﾛ in kana input, and -1
// means no key types the character in that input, as for ﾛ in romaji or the null character.
struct LabelRow {
    char16_t key;
    InputMethod input;
    bool tenkey;
    int code;
    bool shift;
};

// The same character can map to different keys. '!' is 49 with Shift on the main keys but 97 with
// Shift when tenkey is set, while '\\' and '|' share code 220 and differ only by Shift.
TEST(KeyGuide, KeyLabelMap)
{
    const auto roma = InputMethod::roma;
    const auto kana = InputMethod::kana;
    const LabelRow rows[] = {
        {u'a', roma, false, 65, false},
        {u'A', roma, false, 65, true},
        {u'_', roma, false, 95, false},
        {u'?', roma, false, 191, true},
        {u'!', roma, false, 49, true},
        {u'7', roma, true, 103, false},
        {u'0', roma, true, 96, false},
        {u'9', roma, true, 105, false},
        {u'7', roma, false, 55, false},
        {u'!', roma, true, 97, true},
        {u'\\', roma, false, 220, false},
        {u'|', roma, false, 220, true},
        {u'ﾛ', kana, false, 0, false},
        {u'ｯ', kana, false, 90, true},
        {u'ﾞ', kana, false, 192, false},
        {u'ｰ', kana, false, 220, false},
        {u'ｦ', kana, false, 48, true},
        {u'3', kana, false, 51, false},
        {u'ﾛ', roma, false, -1, false},
        {0, roma, false, -1, false},
    };
    for (const LabelRow& row : rows) {
        const KeyLabel label = keylabelof(row.key, row.input, row.tenkey);
        EXPECT_EQ(label.code, row.code) << int(row.key);
        EXPECT_EQ(label.shift, row.shift) << int(row.key);
    }
}

// The guide fills the key that types the character: for every character a key of the
// keyboard types, in either input, the labelled key with its Shift types it.
TEST(KeyGuide, TheLabelledKeyTypesTheCharacter)
{
    // Counts every character checked, so a key table that loses characters fails the total below.
    int checked = 0;
    for (const JisKeyTop& top : jiskeyboard()) {
        const std::pair<InputMethod, char16_t> typed[] = {{InputMethod::roma, top.plain},
            {InputMethod::roma, top.shifted}, {InputMethod::kana, top.kana}, {InputMethod::kana, top.smallkana}};
        for (const auto& [input, character] : typed) {
            if (character == 0 || character == u'_') continue;  // the space bar types the underscore
            const KeyLabel label = keylabelof(character, input, false);
            // A label code of 0 stands for the ro key, so roKeyCode is pressed instead.
            const int code = label.code == 0 ? roKeyCode : label.code;
            const bool kana = input == InputMethod::kana;
            EXPECT_EQ(typedcharacterof(code, label.shift, kana, {}), character) << top.code << " " << int(character);
            ++checked;
        }
    }
    // The four groups counted separately: 48 plain, 46 shifted, 48 kana and 10 small kana
    // characters, after the skips above.
    EXPECT_EQ(checked, 48 + 46 + 48 + 10);
}

// movekeyguide takes the previous and next character. Going from a to A keeps 65 filled and adds
// 16 and 17, and going on to b clears 65 and 16 and fills 66.
TEST(KeyGuide, FillMovesToTheNextKey)
{
    KeyGuideModel guide;
    guide.movekeyguide(0, u'a', InputMethod::roma, false);
    EXPECT_TRUE(guide.filled(65));
    EXPECT_FALSE(guide.filled(16));
    guide.movekeyguide(u'a', u'A', InputMethod::roma, false);
    EXPECT_TRUE(guide.filled(65));
    EXPECT_TRUE(guide.filled(16));
    EXPECT_TRUE(guide.filled(17));
    guide.movekeyguide(u'A', u'b', InputMethod::roma, false);
    EXPECT_FALSE(guide.filled(65));
    EXPECT_FALSE(guide.filled(16));
    EXPECT_TRUE(guide.filled(66));
}

TEST(KeyGuide, FollowsAGame)
{
    testing::TypingDriver driver;
    driver.start(QString::fromUtf16(u"っか"));
    EXPECT_TRUE(driver.game.keyguide().filled('K'));
    driver.type(u'k');
    // っか is typed kka, so after the first k the next expected key is k again.
    EXPECT_TRUE(driver.game.keyguide().filled('K')) << "a doubled key stays filled";
    driver.type(u'x');
    EXPECT_TRUE(driver.game.keyguide().filled('K')) << "a miss leaves the fill";
    driver.type(u'c');  // the alternative: c is unfilled with the left-over letters
    EXPECT_FALSE(driver.game.keyguide().filled('K'));
    EXPECT_FALSE(driver.game.keyguide().filled('C'));
    EXPECT_TRUE(driver.game.keyguide().filled('A'));

    // A new game clears the old fill: over key codes 0 to 255 exactly one key, I, is filled for い.
    driver.start(QString::fromUtf16(u"い"));
    int filled = 0;
    for (int code = 0; code < 256; ++code) filled += driver.game.keyguide().filled(code);
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(driver.game.keyguide().filled('I'));
}

}  // namespace
}  // namespace n7v
