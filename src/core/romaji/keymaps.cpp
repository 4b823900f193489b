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

// The character of a key's code becomes the character the key prints: a capital
// letter its small one, the code of a punctuation key its symbol.
char16_t mapkey(char16_t typed)
{
    if (typed == u' ') return u'_';
    for (const JisKeyTop& key : jiskeyboard())
        if (characterofkeycode(key.code) == typed) return key.plain;
    return typed;
}

// The first key that prints the character gives its Shift character (the yen key
// before the ろ key, which prints the same backslash).
char16_t mapshiftkey(char16_t typed)
{
    for (const JisKeyTop& key : jiskeyboard())
        if (key.plain == typed && key.shifted) return key.shifted;
    return typed;
}

char16_t mapkanakey(char16_t typed)
{
    if (typed == u' ') return u'_';
    for (const JisKeyTop& key : jiskeyboard())
        if (characterofkeycode(key.code) == typed) return key.kana;
    return typed;
}

char16_t mapkanashiftkey(char16_t typed)
{
    for (const JisKeyTop& key : jiskeyboard())
        if (key.kana == typed && key.smallkana) return key.smallkana;
    return typed;
}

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
