#pragma once
// The fill model of the on-screen keyboard guide: which key labels are filled
// with their finger colour. Labels are named by key-label code: the virtual-key
// code of the key, 0 for the ろ key, 17 for the right Shift and 95 for the
// space bar.
#include "core/romaji/jiskeyboard.h"
#include "core/romaji/keyengine.h"

#include <array>

namespace n7v {

// The label code of a key: its virtual-key code, 0 for the ろ key.
constexpr int keylabelcode(int code) { return code == roKeyCode ? 0 : code; }

struct KeyLabel {
    int code = -1;  // -1: the guide has no label for the character
    bool shift = false;
};

// The label of a key other than a letter: digits, kana, symbols, none.
KeyLabel otherlabelof(char16_t key, InputMethod nyuuryoku, bool tenkeymode);

// The label of the key that types `key`, and whether it needs Shift. In the
// ten-key mode the digits name the keypad keys.
inline KeyLabel keylabelof(char16_t key, InputMethod nyuuryoku, bool tenkeymode)
{
    // Letters first: no table holds them, and they are most of the keys.
    if (key >= u'a' && key <= u'z') return {key - u'a' + 'A', false};
    if (key >= u'A' && key <= u'Z') return {key - u'A' + 'A', true};
    return otherlabelof(key, nyuuryoku, tenkeymode);
}

class KeyGuideModel {
public:
    static constexpr int leftshift = 16;
    static constexpr int rightshift = 17;

    void clearkeyguide() { filled_ = {}; }
    // After an accepted key: unfills the typed key, the letters of the
    // left-over fills and the Shift keys, then fills the next key.
    void movekeyguide(char16_t typedkey, char16_t nextkey, InputMethod nyuuryoku, bool tenkeymode);

    bool filled(int code) const { return code >= 0 && code < codes && (filled_[code / 64] >> (code % 64) & 1); }

    using Word = unsigned long long;

private:
    static constexpr int codes = 256;

    void setfilled(int code, bool on)
    {
        if (code < 0 || code >= codes) return;
        const Word bit = Word(1) << (code % 64);
        filled_[code / 64] = on ? filled_[code / 64] | bit : filled_[code / 64] & ~bit;
    }

    // One bit a label code: a move changes a few words, never a loop over the labels.
    std::array<Word, codes / 64> filled_{};
};

}  // namespace n7v
