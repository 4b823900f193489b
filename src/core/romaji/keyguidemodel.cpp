#include "core/romaji/keyguidemodel.h"

#include "core/romaji/jiskeyboard.h"

namespace n7v {

namespace {

// The key whose kana, or small kana with Shift, is `key`.
KeyLabel kanalabel(char16_t key)
{
    for (const JisKeyTop& top : jiskeyboard()) {
        if (top.kana == key) return {keylabelcode(top.code), false};
        if (top.smallkana == key) return {keylabelcode(top.code), true};
    }
    return {};
}

// The first key that prints the symbol `key`, or prints it with Shift (the yen key
// before the ろ key, which prints the same backslash).
KeyLabel symbollabel(char16_t key)
{
    for (const JisKeyTop& top : jiskeyboard()) {
        if (top.plain >= u'a' && top.plain <= u'z') continue;  // a letter is its own label
        if (top.plain == key) return {keylabelcode(top.code), false};
        if (top.shifted == key) return {keylabelcode(top.code), true};
    }
    return {};
}

}  // namespace

KeyLabel otherlabelof(char16_t key, InputMethod nyuuryoku, bool tenkeymode)
{
    KeyLabel label;
    if (key >= u'0' && key <= u'9')
        label = {key - u'0' + '0', false};
    else if (key == u'_')
        label = {95, false};
    else if (key != 0 && nyuuryoku == InputMethod::kana)
        label = kanalabel(key);
    if (label.code < 0 && key != 0) label = symbollabel(key);
    constexpr int keypadoffset = 48;  // digit keys 48..57 become keypad keys 96..105
    if (tenkeymode && label.code >= '0' && label.code <= '9') label.code += keypadoffset;
    return label;
}

namespace {

// The letters whose fill a key of another spelling could leave behind, as
// bits of the word that holds the codes 64 to 127.
constexpr KeyGuideModel::Word leftoverletters = [] {
    KeyGuideModel::Word bits = 0;
    for (int code : {72, 89, 87, 83, 90, 74, 81, 75, 88, 76, 78, 84, 67, 70}) bits |= 1ULL << (code - 64);
    return bits;
}();

}  // namespace

void KeyGuideModel::movekeyguide(char16_t typedkey, char16_t nextkey, InputMethod nyuuryoku, bool tenkeymode)
{
    constexpr Word shiftkeys = Word(1) << leftshift | Word(1) << rightshift;
    setfilled(keylabelof(typedkey, nyuuryoku, tenkeymode).code, false);
    filled_[1] &= ~leftoverletters;
    filled_[0] &= ~shiftkeys;
    const KeyLabel next = keylabelof(nextkey, nyuuryoku, tenkeymode);
    setfilled(next.code, true);
    if (next.shift) filled_[0] |= shiftkeys;
}

}  // namespace n7v
