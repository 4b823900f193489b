#pragma once
// Turns a Qt key press into what the typing engine is fed: the virtual-key code
// of a Japanese (JIS) keyboard and the modifier mask (1 Shift, 2 Ctrl, 4 Alt).
#include <QChar>

class QKeyEvent;

namespace n7v {

struct JisKey {
    int code = 0;  // JIS virtual-key code; 0 when the key has none
    int mask = 0;  // 1 Shift, 2 Ctrl, 4 Alt
    bool operator==(const JisKey&) const = default;
};

enum class KeyLayout {
    // Kana input: the key's position on a JIS keyboard decides (the yen and ろ keys differ).
    PhysicalJis,
    // Romaji and symbol input: the character the player's own layout prints on the key
    // decides, so a keyboard that is not JIS types what its legends show.
    PrintedCharacters,
};

JisKey translatekey(const QKeyEvent& event, KeyLayout layout);

// The JIS key (code and Shift) that types an ASCII letter, digit or symbol; code 0 if none.
JisKey jiskeyforcharacter(QChar ch);

// The JIS code of an X11/Wayland key code (Linux input code + 8); 0 if the key has none.
int jiscodeforscancode(quint32 scanCode);

}  // namespace n7v
