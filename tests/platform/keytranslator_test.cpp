/*
 * Tests how a Qt key event becomes a JIS key, a code plus a modifier mask. In these rows Shift
 * sets bit 1, Control bit 2 and Alt bit 4. With PrintedCharacters the typed text picks the JIS
 * key, so US-printed symbols land on their JIS keys with whatever Shift JIS needs. With
 * PhysicalJis the key itself counts and its text is ignored. The last tests check the scan-code
 * table, that every printable ASCII character except underscore has a key, and that
 * typedcharacterof gives each character back from its key.
 */
#include "core/romaji/keymaps.h"
#include "platform/keytranslator.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace n7v {
namespace {

// One case; name is used both as the generated test name and as the printed value.
struct KeyRow {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    QString text;
    KeyLayout layout;
    JisKey expected;
};

// Makes a failure print only the row's name instead of the struct's raw bytes.
void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }

class KeyTranslation : public ::testing::TestWithParam<KeyRow> { };

TEST_P(KeyTranslation, GivesJisCodeAndMask)
{
    const KeyRow& row = GetParam();
    // The event carries no native scan code, so the result can depend only on key, modifiers, text
    // and layout.
    const QKeyEvent event(QEvent::KeyPress, row.qtKey, row.modifiers, row.text);
    EXPECT_EQ(translatekey(event, row.layout), row.expected);
}

// Short aliases keep each row on one line.
constexpr auto printed = KeyLayout::PrintedCharacters;
constexpr auto physical = KeyLayout::PhysicalJis;
const Qt::KeyboardModifiers none = Qt::NoModifier;
const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;

// The Shift bit follows the modifiers, not the letter's case: "A" typed under Caps Lock gives mask
// 0. KeypadModifier moves keys to their own codes: Key_7 gives 55 on the digit row but 103 on the
// keypad.
INSTANTIATE_TEST_SUITE_P(Rows, KeyTranslation,
    ::testing::Values(KeyRow{"LetterPlain", Qt::Key_A, none, "a", printed, {65, 0}},
        KeyRow{"LetterWithShift", Qt::Key_A, shift, "A", printed, {65, 1}},
        KeyRow{"CapsLockLetterIsNoShift", Qt::Key_A, none, "A", printed, {65, 0}},
        KeyRow{"DigitRow", Qt::Key_7, none, "7", printed, {55, 0}},
        KeyRow{"SpaceBar", Qt::Key_Space, none, " ", printed, {32, 0}},
        KeyRow{"ShiftAloneHoldsShift", Qt::Key_Shift, none, "", printed, {16, 1}},
        KeyRow{"CtrlAloneHoldsCtrl", Qt::Key_Control, Qt::ControlModifier, "", printed, {17, 2}},
        KeyRow{"AltWithLetter", Qt::Key_X, Qt::AltModifier, "x", printed, {88, 4}},
        KeyRow{"CtrlLetterIgnoresControlText", Qt::Key_C, Qt::ControlModifier, "\x03", printed, {67, 2}},
        KeyRow{"Escape", Qt::Key_Escape, none, "\x1b", printed, {27, 0}},
        KeyRow{"Enter", Qt::Key_Return, none, "\r", printed, {13, 0}},
        KeyRow{"F1", Qt::Key_F1, none, "", printed, {112, 0}},
        // A US layout prints @ over 2 and types it with Shift: the JIS @ key has no Shift.
        KeyRow{"UsAtSign", Qt::Key_At, shift, "@", printed, {192, 0}},
        KeyRow{"UsColonIsJisColonKey", Qt::Key_Colon, shift, ":", printed, {186, 0}},
        KeyRow{"UsApostropheIsJisShift7", Qt::Key_Apostrophe, none, "'", printed, {55, 1}},
        KeyRow{"UsEqualsIsJisShiftMinus", Qt::Key_Equal, none, "=", printed, {189, 1}},
        KeyRow{"UsParenLeft", Qt::Key_ParenLeft, shift, "(", printed, {56, 1}},
        KeyRow{"JisDoubleQuote", Qt::Key_QuoteDbl, shift, "\"", printed, {50, 1}},
        KeyRow{"Backslash", Qt::Key_Backslash, none, "\\", printed, {220, 0}},
        KeyRow{"Tilde", Qt::Key_AsciiTilde, shift, "~", printed, {222, 1}},
        KeyRow{"UnderscoreIsTheRoKey", Qt::Key_Underscore, shift, "_", printed, {226, 1}},
        KeyRow{"YenSign", Qt::Key_yen, none, QString(QChar(0xa5)), printed, {220, 0}},
        KeyRow{"KeypadDigit", Qt::Key_7, keypad, "7", printed, {103, 0}},
        KeyRow{"KeypadZero", Qt::Key_0, keypad, "0", printed, {96, 0}},
        KeyRow{"KeypadStar", Qt::Key_Asterisk, keypad, "*", printed, {106, 0}},
        KeyRow{"KeypadSlash", Qt::Key_Slash, keypad, "/", printed, {111, 0}},
        KeyRow{"KeypadHomeWithoutNumLock", Qt::Key_Home, keypad, "", printed, {36, 0}},
        KeyRow{"KanaInputUsesTheKeyNotItsText", Qt::Key_2, shift, "@", physical, {50, 1}},
        KeyRow{"KanaInputLetter", Qt::Key_T, none, "t", physical, {84, 0}},
        KeyRow{"KanaInputAtKey", Qt::Key_At, none, "@", physical, {192, 0}},
        KeyRow{"KanaInputCaretKey", Qt::Key_AsciiCircum, none, "^", physical, {222, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Raw scan codes of a JIS keyboard map to the same codes the rows above expect for those keys;
// both Shift keys give 16.
TEST(KeyTranslation, JisKeyboardScanCodesGiveTheKeysOfTheJisLayout)
{
    struct Row {
        quint32 scanCode;
        int code;
    };
    const Row rows[] = {
        {10, 49}, {19, 48}, {20, 189}, {21, 222}, {132, 220},  // 1 0 - ^ yen
        {24, 81}, {33, 80}, {34, 192}, {35, 219},  // Q P @ [
        {38, 65}, {46, 76}, {47, 187}, {48, 186}, {51, 221},  // A L ; : ]
        {52, 90}, {58, 77}, {59, 188}, {60, 190}, {61, 191},  // Z M , . /
        {97, 226}, {65, 32}, {50, 16}, {62, 16}, {37, 17},  // ろ space shifts ctrl
        {9, 27}, {36, 13}, {67, 112}, {96, 123},  // Esc Enter F1 F12
    };
    // Streaming the scan code names which row failed.
    for (const Row& row : rows) EXPECT_EQ(jiscodeforscancode(row.scanCode), row.code) << row.scanCode;
    // A scan code outside the table gives 0, meaning no key.
    EXPECT_EQ(jiscodeforscancode(255), 0);
}

TEST(KeyTranslation, EveryPrintableAsciiCharacterHasAJisKey)
{
    // 0x21 to 0x7e is every printable ASCII character except space.
    for (char16_t c = 0x21; c < 0x7f; ++c) {
        if (c == u'_') continue;  // typed by the space bar in this game, never by a printed key
        EXPECT_NE(jiskeyforcharacter(QChar(c)).code, 0) << char(c);
    }
    // Underscore has no key of its own, so its code is 0.
    EXPECT_EQ(jiskeyforcharacter(QChar(u'_')).code, 0);
}

// A player whose keyboard is not JIS types what its keys print: the JIS key named for a
// printed character, with its Shift, types that character in the game.
TEST(KeyTranslation, TheKeyNamedForACharacterTypesIt)
{
    for (char16_t c = 0x21; c < 0x7f; ++c) {
        if (c == u'_') continue;
        const JisKey key = jiskeyforcharacter(QChar(c));
        // key.mask & 1 passes only the Shift bit, so the typed character depends on the key and
        // Shift alone.
        EXPECT_EQ(typedcharacterof(key.code, key.mask & 1, false, {}), c) << char(c);
    }
}

}  // namespace
}  // namespace n7v
