// The key line of a game: typed through the engine with the expected keys.
#include "core/romaji/keyline.h"
#include "typingtestsupport.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

using S = Spelling;

// The flags come from the settings that settingswith builds for these preferred spellings.
KeyViewFlags flagswith(const std::vector<Spelling>& preferred) { return testing::settingswith(preferred).keyviewflags; }

// The whole key line for a kana text. The tests check only its start, since the line is padded to
// keylinepresses + 1 keys.
QString romaji(const char16_t* kana, const std::vector<Spelling>& preferred = {})
{
    return makeromaji(QString::fromUtf16(kana), flagswith(preferred));
}

struct KeyLineRow {
    const char* name;
    const char16_t* kana;
    std::vector<Spelling> preferred;
    const char* line;  // the beginning of the key line
};

// Cases where the context picks the keys. ん before a consonant is a single n under S::n, but
// before な, や, ゆ or よ it becomes nn. っ before a vowel or な has no consonant to double, so it is
// spelled xtu.
TEST(KeyLine, FollowsThePreferredSpellings)
{
    const KeyLineRow rows[] = {
        {"first spellings", u"しゃしんをとった", {}, "syasinwototta"},
        {"three-key spellings", u"しゃしん",
            {S::shi, S::sha, S::tsu, S::chi, S::hu, S::zi, S::nn, S::xn, S::fwa, S::whi, S::qwi, S::zya, S::cha,
                S::qwa},
            "shashinn"},
        {"short spellings", u"しつふぁうぃくぃじゃくぁち", {}, "situfawiqijaqati"},
        {"long spellings", u"しつふぁうぃくぃじゃくぁち",
            {S::shi, S::tsu, S::fwa, S::whi, S::qwi, S::jya, S::kwa, S::chi}, "shitsufwawhiqwijyakwachi"},
        {"fu small u under fa", u"ふぅ", {S::fa}, "fwu"},
        {"fu small u under fwa", u"ふぅ", {S::fwa}, "fwu"},
        {"n before ka", u"んか", {S::n}, "nka"},
        {"nn before ka", u"かんか", {S::nn}, "kannka"},
        {"n before na", u"んな", {}, "nnna"},
        {"n before ya", u"んや", {}, "nnya"},
        {"n before yu", u"んゆ", {}, "nnyu"},
        {"n before yo", u"んよ", {}, "nnyo"},
        {"xn before na", u"んな", {S::xn}, "xnna"},
        {"doubled k", u"っか", {}, "kka"},
        {"xtu", u"っか", {S::xtu}, "xtuka"},
        {"ltu", u"っか", {S::ltu}, "ltuka"},
        {"doubled c under ca", u"っか", {S::ca}, "cca"},
        {"tt before a vowel", u"っあ", {}, "xtua"},
        {"tt before na", u"っな", {}, "xtuna"},
        {"preferences that choose a key", u"かせふじぁ", {S::ca, S::ce, S::hu, S::zi, S::la}, "cacehuzila"},
        {"pairs", u"ちゃちゃきょヴぁ", {S::tya}, "tyatyakyova"},
        {"game starting with single-n n under nn", u"んか", {S::nn}, "nnka"},
    };
    for (const KeyLineRow& row : rows) {
        const QString line = romaji(row.kana, row.preferred);
        EXPECT_TRUE(line.startsWith(QLatin1String(row.line))) << row.name << ": " << line.left(30).toStdString();
    }
}

// In kana input a voiced kana becomes its plain half-width kana followed by the mark ﾞ or ﾟ.
TEST(KeyLine, KanaInputGivesKanaKeysAndSoundMarks)
{
    EXPECT_TRUE(makekanakeys(QString::fromUtf16(u"がっこう")).startsWith(QString::fromUtf16(u"ｶﾞｯｺｳ")));
    EXPECT_TRUE(makekanakeys(QString::fromUtf16(u"ぱ")).startsWith(QString::fromUtf16(u"ﾊﾟ")));
}

// か types k then a, and the last key a repeats until the line holds keylinepresses + 1 keys, so it
// has keylinepresses a's. An empty text gives an empty line.
TEST(KeyLine, HoldsTheFirst2001KeysAndRepeatsTheLastPastTheEnd)
{
    const QString line = romaji(u"か");
    ASSERT_EQ(line.size(), keylinepresses + 1);
    EXPECT_TRUE(line.startsWith(QLatin1String("kaa")));
    EXPECT_EQ(line.count(u'a'), keylinepresses);
    EXPECT_EQ(makekanakeys(QString::fromUtf16(u"あ")).size(), keylinepresses + 1);
    EXPECT_TRUE(romaji(u"").isEmpty());
}

TEST(KeyLine, CoversAGameWhoseClearCountNeedsMoreThan2000Keys)
{
    // A custom word of six keys for every four kana (sya si n), typed past 2000 keys.
    QString kana;
    // 400 repeats make 1600 kana and 2400 keys. A clear count of 1500 covers 375 groups, 375 × 6 =
    // 2250 keys. A count of 1499 stops after しゃし, 374 × 6 + 3 + 2 = 2249 keys.
    for (int i = 0; i < 400; ++i) kana += QString::fromUtf16(u"しゃしん");
    const struct {
        const char* name;
        int clearmojisuu;
        int keys;
    } rows[] = {
        {"last kana one key", 1500, 2250}, {"last kana two keys", 1499, 2249},  // ends on the し of si
    };
    for (const auto& row : rows) {
        testing::TypingDriver driver;
        driver.start(testing::plaintext(kana), row.clearmojisuu);
        QString typed;
        int blanklines = 0;
        // The 3000-key bound stops a game that never clears. A blank romaji line at any step would
        // count in blanklines.
        while (driver.game.inplay() && typed.size() < 3000) {
            if (driver.game.romalinetext().isEmpty()) ++blanklines;
            // The expected key is recorded before it is typed; each key is typed with a time of 1.
            typed += QChar(driver.game.nextkey());
            driver.type(driver.game.nextkey(), 1);
        }
        EXPECT_TRUE(driver.game.cleared()) << row.name;
        EXPECT_EQ(typed.size(), row.keys) << row.name;
        EXPECT_EQ(blanklines, 0) << row.name;
        // The first key line must equal the keys actually typed, including those past 2000
        // presses.
        EXPECT_EQ(driver.game.dakenkeylines().first(), typed) << row.name;
    }
}

}  // namespace
}  // namespace n7v
