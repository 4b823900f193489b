#include "core/romaji/keyguidemodel.h"

namespace n7v {

namespace {

struct KeyCaption {
    int code;
    char16_t plain;
    char16_t shifted;  // 0: the key types nothing else with Shift
};

// Kana input: the half-width katakana of each key, without and with Shift.
constexpr KeyCaption kanakeys[] = {
    {49, u'ﾇ', 0},
    {50, u'ﾌ', 0},
    {51, u'ｱ', u'ｧ'},
    {52, u'ｳ', u'ｩ'},
    {53, u'ｴ', u'ｪ'},
    {54, u'ｵ', u'ｫ'},
    {55, u'ﾔ', u'ｬ'},
    {56, u'ﾕ', u'ｭ'},
    {57, u'ﾖ', u'ｮ'},
    {48, u'ﾜ', u'ｦ'},
    {189, u'ﾎ', 0},
    {222, u'ﾍ', 0},
    {220, u'ｰ', 0},
    {81, u'ﾀ', 0},
    {87, u'ﾃ', 0},
    {69, u'ｲ', u'ｨ'},
    {82, u'ｽ', 0},
    {84, u'ｶ', 0},
    {89, u'ﾝ', 0},
    {85, u'ﾅ', 0},
    {73, u'ﾆ', 0},
    {79, u'ﾗ', 0},
    {80, u'ｾ', 0},
    {192, u'ﾞ', 0},
    {219, u'ﾟ', 0},
    {65, u'ﾁ', 0},
    {83, u'ﾄ', 0},
    {68, u'ｼ', 0},
    {70, u'ﾊ', 0},
    {71, u'ｷ', 0},
    {72, u'ｸ', 0},
    {74, u'ﾏ', 0},
    {75, u'ﾉ', 0},
    {76, u'ﾘ', 0},
    {187, u'ﾚ', 0},
    {186, u'ｹ', 0},
    {221, u'ﾑ', 0},
    {90, u'ﾂ', u'ｯ'},
    {88, u'ｻ', 0},
    {67, u'ｿ', 0},
    {86, u'ﾋ', 0},
    {66, u'ｺ', 0},
    {78, u'ﾐ', 0},
    {77, u'ﾓ', 0},
    {188, u'ﾈ', 0},
    {190, u'ﾙ', 0},
    {191, u'ﾒ', 0},
    {0, u'ﾛ', 0},
};

// Symbols: the digits' Shift characters and the punctuation keys.
constexpr KeyCaption symbolkeys[] = {
    {49, 0, u'!'},
    {50, 0, u'"'},
    {51, 0, u'#'},
    {52, 0, u'$'},
    {53, 0, u'%'},
    {54, 0, u'&'},
    {55, 0, u'\''},
    {56, 0, u'('},
    {57, 0, u')'},
    {189, u'-', u'='},
    {222, u'^', u'~'},
    {220, u'\\', u'|'},
    {192, u'@', u'`'},
    {219, u'[', u'{'},
    {187, u';', u'+'},
    {186, u':', u'*'},
    {221, u']', u'}'},
    {188, u',', u'<'},
    {190, u'.', u'>'},
    {191, u'/', u'?'},
};

template <std::size_t n> KeyLabel findin(const KeyCaption (&table)[n], char16_t key)
{
    for (const KeyCaption& caption : table) {
        if (caption.plain == key) return {caption.code, false};
        if (caption.shifted == key) return {caption.code, true};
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
        label = findin(kanakeys, key);
    if (label.code < 0 && key != 0) label = findin(symbolkeys, key);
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
