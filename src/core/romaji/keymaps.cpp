#include "core/romaji/keymaps.h"

namespace n7v {

namespace {

constexpr char16_t halfwidthbase = u'｡' - 161;  // code 161 is ｡ (U+FF61)
constexpr char16_t otherbytebase = 0xF700;  // private use: codes with no character of their own
constexpr int backslashkeycode = 226;  // the backslash key right of "/" (ろ)

constexpr char16_t halfwidth(int code) { return static_cast<char16_t>(halfwidthbase + code); }

// Looks `typed` up in two parallel strings.
char16_t lookup(char16_t typed, const char16_t* from, const char16_t* to)
{
    for (int i = 0; from[i]; ++i)
        if (from[i] == typed) return to[i];
    return typed;
}

}  // namespace

char16_t characterofkeycode(int keycode)
{
    if (keycode >= 0 && keycode < 128) return static_cast<char16_t>(keycode);
    if (keycode >= 161 && keycode <= 223) return halfwidth(keycode);
    return static_cast<char16_t>(otherbytebase + (keycode & 0xFF));
}

char16_t mapkey(char16_t typed)
{
    if (typed >= u'A' && typed <= u'Z') return typed + (u'a' - u'A');
    if (typed == u' ') return u'_';
    if (typed == characterofkeycode(backslashkeycode)) return u'\\';
    return lookup(typed, u"ｺｻｼｽｾｿﾀﾛﾜﾝﾞ", u":;,-./@[\\]^");
}

char16_t mapshiftkey(char16_t typed)
{
    if (typed >= u'a' && typed <= u'z') return typed - (u'a' - u'A');
    return lookup(typed, u"123456789:;,-./@[\\]^", u"!\"#$%&'()*+<=>?`{|}~");
}

char16_t mapkanakey(char16_t typed)
{
    if (typed == u' ') return u'_';
    if (typed == characterofkeycode(backslashkeycode)) return u'ﾛ';
    return lookup(
        typed, u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZｺｻｼｽｾｿﾀﾛﾜﾝﾞ", u"ﾜﾇﾌｱｳｴｵﾔﾕﾖﾁｺｿｼｲﾊｷｸﾆﾏﾉﾘﾓﾐﾗｾﾀｽﾄｶﾅﾋﾃｻﾝﾂｹﾚﾈﾎﾙﾒﾞﾟｰﾑﾍ");
}

char16_t mapkanashiftkey(char16_t typed) { return lookup(typed, u"ｱｲｳｴｵﾔﾕﾖﾂﾜ", u"ｧｨｩｪｫｬｭｮｯｦ"); }

char16_t maptenkey(char16_t typed) { return lookup(typed, u"`abcdefghi", u"0123456789"); }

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
