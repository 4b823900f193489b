#pragma once
// The character keys of a Japanese (JIS) keyboard, written once: what each key
// prints and types, with and without Shift, in romaji and symbol input and in kana
// input, and where it lies. The key maps (what a key press types), the keyboard
// guide (which key types a character, and how the guide draws the keys) and the key
// translator (which key a character, a Qt key or a scan code names) read this one
// table.
#include <QtGlobal>

#include <span>

namespace n7v {

struct JisKeyTop {
    int code;  // the virtual-key code
    int row;  // 0: the digit row, 1: the row of Q, 2: of A, 3: of Z
    quint32 scancode;  // the X11 and Wayland key code (the Linux input code + 8)
    char16_t plain;  // typed without Shift in romaji and symbol input
    char16_t shifted;  // typed with Shift; 0: nothing
    char16_t kana;  // the half-width katakana of kana input
    char16_t smallkana;  // with Shift in kana input; 0: the same kana
};

// The ろ key, right of "/": it types a backslash, and ろ in kana input.
constexpr int roKeyCode = 226;

// Every character key, row by row from the left.
std::span<const JisKeyTop> jiskeyboard();

}  // namespace n7v
