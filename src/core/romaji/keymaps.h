#pragma once
// The JIS keyboard: a key code and the Shift state become the character the
// key types. Each map rewrites one character; characters it does not know
// pass unchanged.
#include <array>

namespace n7v {

// The character of a virtual-key code in code page 932: ASCII below 128, the
// half-width katakana for 161 to 223. Any other code (lead bytes of
// double-byte characters among them) gives a character of its own that no
// expected key can equal.
char16_t characterofkeycode(int keycode);

char16_t mapkey(char16_t typed);  // romaji use, unshifted
char16_t mapshiftkey(char16_t typed);  // on the result of mapkey, with Shift
char16_t mapkanakey(char16_t typed);  // JIS kana layout, unshifted
char16_t mapkanashiftkey(char16_t typed);  // on the result of mapkanakey, with Shift
char16_t maptenkey(char16_t typed);  // the numeric keypad digits

// True for the half-width katakana and sound marks that kana input expects.
bool iskanakey(char16_t key);

// The keypad rules of the two number modes.
struct KeypadRules {
    bool numbermode = false;  // the keypad digits stay keypad characters
    bool tenkeymode = false;  // the main-row digits are not digits
};

// The character a key press types: the maps above in turn, on the kana layout
// or the romaji one.
char16_t typedcharacterof(int keycode, bool shift, bool kanalayout, KeypadRules rules);

// typedcharacterof worked out once for every code a keyboard sends, so that
// a key press costs one load.
class KeyCodeTable {
public:
    explicit KeyCodeTable(KeypadRules rules);

    char16_t operator()(int keycode, bool shift, bool kanalayout) const
    {
        if (keycode >= 0 && keycode < codes) return table_[kanalayout][shift][keycode];
        return typedcharacterof(keycode, shift, kanalayout, rules_);
    }

private:
    static constexpr int codes = 256;
    KeypadRules rules_;
    std::array<std::array<std::array<char16_t, codes>, 2>, 2> table_{};
};

}  // namespace n7v
