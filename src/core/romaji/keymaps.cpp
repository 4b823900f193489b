#include "core/romaji/keymaps.h"

#include "core/romaji/jiskeyboard.h"

namespace n7v {

namespace {

constexpr char16_t halfwidthbase = u'｡' - 161;  // code 161 is ｡ (U+FF61)
constexpr char16_t otherbytebase = 0xF700;  // private use: codes with no character of their own

constexpr char16_t halfwidth(int code) { return static_cast<char16_t>(halfwidthbase + code); }

}  // namespace

char16_t characterofkeycode(int keycode)
{
    if (keycode >= 0 && keycode < 128) return static_cast<char16_t>(keycode);
    if (keycode >= 161 && keycode <= 223) return halfwidth(keycode);
    return static_cast<char16_t>(otherbytebase + (keycode & 0xFF));
}

namespace {

using KeyCharacter = char16_t JisKeyTop::*;

// The character of a key's code becomes the character the key types unshifted: a
// capital letter its small one, the code of a punctuation key its symbol, in romaji
// input; the key's kana in kana input. The space bar types the underscore.
char16_t unshifted(char16_t typed, KeyCharacter character)
{
    if (typed == u' ') return u'_';
    for (const JisKeyTop& key : jiskeyboard())
        if (characterofkeycode(key.code) == typed) return key.*character;
    return typed;
}

// The first key that types the character unshifted gives what it types with Shift
// (the yen key before the ろ key, which types the same backslash).
char16_t shifted(char16_t typed, KeyCharacter plain, KeyCharacter withshift)
{
    for (const JisKeyTop& key : jiskeyboard())
        if (key.*plain == typed && key.*withshift) return key.*withshift;
    return typed;
}

}  // namespace

char16_t mapkey(char16_t typed) { return unshifted(typed, &JisKeyTop::plain); }
char16_t mapshiftkey(char16_t typed) { return shifted(typed, &JisKeyTop::plain, &JisKeyTop::shifted); }
char16_t mapkanakey(char16_t typed) { return unshifted(typed, &JisKeyTop::kana); }
char16_t mapkanashiftkey(char16_t typed) { return shifted(typed, &JisKeyTop::kana, &JisKeyTop::smallkana); }

char16_t maptenkey(char16_t typed)
{
    // The keypad's codes 96 to 105 are the characters ` and a to i.
    if (typed == u'`') return u'0';
    if (typed >= u'a' && typed <= u'i') return u'1' + (typed - u'a');
    return typed;
}

bool iskanakey(char16_t key) { return key >= u'ｦ' && key <= u'ﾟ'; }

char16_t typedcharacterof(int keycode, bool shift, bool kanalayout, KeypadRules rules)
{
    char16_t typed = characterofkeycode(keycode);
    if (!rules.numbermode) typed = maptenkey(typed);
    if (rules.tenkeymode && keycode >= 47 && keycode <= 57) typed = u' ';
    if (kanalayout) {
        typed = mapkanakey(typed);
        return shift ? mapkanashiftkey(typed) : typed;
    }
    typed = mapkey(typed);
    return shift ? mapshiftkey(typed) : typed;
}

KeyCodeTable::KeyCodeTable(KeypadRules rules)
    : rules_(rules)
{
    for (bool kanalayout : {false, true})
        for (bool shift : {false, true})
            for (int code = 0; code < codes; ++code)
                table_[kanalayout][shift][code] = typedcharacterof(code, shift, kanalayout, rules);
}

}  // namespace n7v
