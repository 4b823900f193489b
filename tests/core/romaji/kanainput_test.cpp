// JIS kana input: one key per kana, a second key for the sound marks.
#include "typingtestsupport.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

struct KanaRow {
    const char* name;
    const char16_t* kana;
    std::vector<testing::Stroke> strokes;
    std::vector<bool> hits;
};

// Each row starts a fresh game in kana input and presses its strokes in order, checking stroke i
// against hits[i]. For example ぱ is key 70 then 219, and key 192 after 70 is a miss because it
// gives the voiced mark. In ゎあ the ゎ is passed over, so the single key 51 types あ. In あ3 the same
// key 51 types both characters, the digit being read through the romaji maps.
TEST(KanaInput, TypesJisKanaKeys)
{
    const KanaRow rows[] = {
        {"plain kana", u"かな", {{84, 0}, {85, 0}}, {true, true}},
        {"voiced in two keys", u"ば", {{70, 0}, {192, 0}}, {true, true}},
        {"semi-voiced in two keys", u"ぱ", {{70, 0}, {219, 0}}, {true, true}},
        {"semi-voiced refuses the voiced mark", u"ぱ", {{70, 0}, {192, 0}}, {true, false}},
        {"vu", u"ヴ", {{52, 0}, {192, 0}}, {true, true}},
        {"small kana with Shift", u"ぁゃっ", {{51, 1}, {55, 1}, {90, 1}}, {true, true, true}},
        {"small kana refuses the plain key", u"っ", {{90, 0}}, {false}},
        {"wo with Shift and 0", u"を", {{48, 1}}, {true}},
        {"long vowel on the yen key", u"ー", {{220, 0}}, {true}},
        {"ro on the backslash key", u"ろ", {{226, 0}}, {true}},
        {"digit inside a word through the romaji maps", u"あ3", {{51, 0}, {51, 0}}, {true, true}},
        {"letters with Shift", u"Ａ", {{65, 1}}, {true}},
        {"space bar", u"　", {{32, 0}}, {true}},
        {"katakana typed as its kana", u"カ", {{84, 0}}, {true}},
        {"character without a kana key is passed", u"ゎあ", {{51, 0}}, {true}},
    };
    for (const KanaRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new driver for each row, so no game state carries from one row to the next.
        testing::TypingDriver driver(testing::settingswith({}, InputMethod::kana));
        driver.start(QString::fromUtf16(row.kana));
        for (std::size_t i = 0; i < row.strokes.size(); ++i)
            EXPECT_EQ(driver.game.keydown(row.strokes[i].keycode, row.strokes[i].mask).hit, row.hits[i]) << i;
    }
}

// In kana input nextkey2() stays 0 at every step. Typing each expected key through the stroke
// strokeof gives leaves the half-width kana ｶｼﾝ as the first key line.
TEST(KanaInput, HasNoAlternatives)
{
    testing::TypingDriver driver(testing::settingswith({}, InputMethod::kana));
    driver.start(QString::fromUtf16(u"かしん"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(driver.game.nextkey2(), 0);
        driver.game.keydown(testing::strokeof(driver.game.nextkey(), true)->keycode, 0);
    }
    EXPECT_TRUE(driver.game.dakenkeylines()[0] == QString::fromUtf16(u"ｶｼﾝ"));
}

}  // namespace
}  // namespace n7v
