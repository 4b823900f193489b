#pragma once
// The JIS keyboard: a key code and the Shift state become the character the
// key types. Each map rewrites one character; characters it does not know
// pass unchanged.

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

}  // namespace n7v
