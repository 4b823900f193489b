// Key codes and the Shift state to characters on a JIS keyboard.
#include "core/common/modetable.h"
#include "core/romaji/keymaps.h"
#include "typingtestsupport.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

// Romaji path: code to character, then the keypad digit map and the key map. The Shift map is
// applied to the result of those maps.
char16_t romajimaps(int code, bool shift)
{
    const char16_t typed = mapkey(maptenkey(characterofkeycode(code)));
    return shift ? mapshiftkey(typed) : typed;
}

// Kana path: the kana layout map on the raw character, with no keypad digit map, then the kana
// Shift map.
char16_t kanamaps(int code, bool shift)
{
    const char16_t typed = mapkanakey(characterofkeycode(code));
    return shift ? mapkanashiftkey(typed) : typed;
}

struct MapRow {
    int code;
    char16_t plain;
    char16_t shifted;
    char16_t kana;
    char16_t kanashifted;
};

TEST(KeyMaps, JisKeyboardTable)
{
    const MapRow rows[] = {
        {32, u'_', u'_', u'_', u'_'},
        {48, u'0', u'0', u'ﾜ', u'ｦ'},
        {49, u'1', u'!', u'ﾇ', u'ﾇ'},
        {50, u'2', u'"', u'ﾌ', u'ﾌ'},
        {51, u'3', u'#', u'ｱ', u'ｧ'},
        {52, u'4', u'$', u'ｳ', u'ｩ'},
        {53, u'5', u'%', u'ｴ', u'ｪ'},
        {54, u'6', u'&', u'ｵ', u'ｫ'},
        {55, u'7', u'\'', u'ﾔ', u'ｬ'},
        {56, u'8', u'(', u'ﾕ', u'ｭ'},
        {57, u'9', u')', u'ﾖ', u'ｮ'},
        {65, u'a', u'A', u'ﾁ', u'ﾁ'},
        {69, u'e', u'E', u'ｲ', u'ｨ'},
        {84, u't', u'T', u'ｶ', u'ｶ'},
        {89, u'y', u'Y', u'ﾝ', u'ﾝ'},
        {90, u'z', u'Z', u'ﾂ', u'ｯ'},
        {186, u':', u'*', u'ｹ', u'ｹ'},
        {187, u';', u'+', u'ﾚ', u'ﾚ'},
        {188, u',', u'<', u'ﾈ', u'ﾈ'},
        {189, u'-', u'=', u'ﾎ', u'ﾎ'},
        {190, u'.', u'>', u'ﾙ', u'ﾙ'},
        {191, u'/', u'?', u'ﾒ', u'ﾒ'},
        {192, u'@', u'`', u'ﾞ', u'ﾞ'},
        {219, u'[', u'{', u'ﾟ', u'ﾟ'},
        {220, u'\\', u'|', u'ｰ', u'ｰ'},
        {221, u']', u'}', u'ﾑ', u'ﾑ'},
        {222, u'^', u'~', u'ﾍ', u'ﾍ'},
        {226, u'\\', u'|', u'ﾛ', u'ﾛ'},
        {96, u'0', u'0', u'`', u'`'},
        {97, u'1', u'!', u'a', u'a'},
        {105, u'9', u')', u'i', u'i'},
        {106, u'j', u'J', u'j', u'j'},
        {112, u'p', u'P', u'p', u'p'},
    };
    for (const MapRow& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(romajimaps(row.code, false), row.plain);
        EXPECT_EQ(romajimaps(row.code, true), row.shifted);
        EXPECT_EQ(kanamaps(row.code, false), row.kana);
        EXPECT_EQ(kanamaps(row.code, true), row.kanashifted);
    }
}

TEST(KeyMaps, KeypadWithoutItsDigitMapKeepsItsOwnCharacters)
{
    // Without maptenkey the keypad codes keep their own characters, and Ctrl comes back as control
    // character 17.
    EXPECT_EQ(mapkey(characterofkeycode(96)), u'`');
    EXPECT_EQ(mapkey(characterofkeycode(101)), u'e');
    EXPECT_EQ(characterofkeycode(17), char16_t(17));  // Ctrl: a control character
}

// The table a game reads its keys through gives what the maps give, for every
// code a keyboard sends and for codes beyond.
TEST(KeyMaps, KeyCodeTableAgreesWithTheMaps)
{
    // Three sets of keypad rules: the default and each of the two one-flag sets. Each is built
    // into a KeyCodeTable and checked in both layouts, with and without Shift.
    for (const KeypadRules rules : {KeypadRules{}, KeypadRules{true, false}, KeypadRules{false, true}}) {
        const KeyCodeTable table(rules);
        for (bool kanalayout : {false, true})
            for (bool shift : {false, true})
                for (int code = -3; code < 300; ++code)
                    ASSERT_EQ(table(code, shift, kanalayout), typedcharacterof(code, shift, kanalayout, rules))
                        << code << " shift " << shift << " kana " << kanalayout << " number " << rules.numbermode
                        << " tenkey " << rules.tenkeymode;
    }
}

struct DigitModeRow {
    const char* folder;
    int keycode;
    bool hit;
};

// The number mode takes only the main-row 1 (49), the tenkey mode only the keypad 1 (97), and
// kigou takes either.
TEST(KeyMaps, DigitModesChooseTheirDigitKeys)
{
    const DigitModeRow rows[] = {
        {"data/number/", 49, true},
        {"data/number/", 97, false},
        {"data/tenkey/", 49, false},
        {"data/tenkey/", 97, true},
        {"data/kigou/", 49, true},
        {"data/kigou/", 97, true},
    };
    for (const DigitModeRow& row : rows) {
        EngineSettings settings;
        settings.row = findmode(QString::fromLatin1(row.folder));
        testing::TypingDriver driver(settings);
        driver.start(QStringLiteral("1"));
        EXPECT_EQ(driver.game.keydown(row.keycode, 0).hit, row.hit) << row.folder << " " << row.keycode;
    }
}

}  // namespace
}  // namespace n7v
