/*
 * Compile-time tables over the kana from ぁ to ー give each kana's romaji keys, kana-input keys and
 * fallback keys. Small functions decide how a kana joins the kana after it. normalizedkana turns
 * katakana and half-width kana into the hiragana the tables are keyed on, leaving ヴ as katakana;
 * the lookups take kana in that form. A character outside the table range gives a zero entry.
 */
#include "core/romaji/kanatables.h"

#include <array>

namespace n7v {

namespace {

constexpr char16_t firsthiragana = u'ぁ';  // U+3041
constexpr char16_t lastkana = u'ー';  // U+30FC
// The range spans both hiragana and katakana, so ヴ has a slot.
constexpr int tablesize = lastkana - firsthiragana + 1;

// Valid only when intable holds; each lookup checks that first.
constexpr int slot(char16_t kana) { return kana - firsthiragana; }
constexpr bool intable(char16_t c) { return c >= firsthiragana && c <= lastkana; }

// Rows of kana sharing a first key, with the vowel of each kana.
struct Row {
    // kana and vowels are parallel strings: kana i takes the row's first key followed by
    // vowels[i], and the whole row shares one swap.
    const char16_t* kana;
    char16_t first;
    const char16_t* vowels;
    Swap swap;
};

// The tables are worked out by the compiler: a lookup is one load.
constexpr std::array<RomajiKana, tablesize> romajitable = [] {
    // Slots not named below stay zero-initialised.
    std::array<RomajiKana, tablesize> t{};
    const Row rows[] = {
        {u"かくこ", u'k', u"auo", Swap::kaca},
        {u"きけ", u'k', u"ie", Swap::none},
        {u"がぎぐげご", u'g', u"aiueo", Swap::none},
        {u"さすそ", u's', u"auo", Swap::none},
        {u"せ", u's', u"e", Swap::sece},
        {u"ざずぜぞ", u'z', u"aueo", Swap::none},
        {u"じ", u'j', u"i", Swap::jizi},
        {u"たてと", u't', u"aeo", Swap::none},
        {u"だぢづでど", u'd', u"aiueo", Swap::none},
        {u"なにぬねの", u'n', u"aiueo", Swap::none},
        {u"はひへほ", u'h', u"aieo", Swap::none},
        {u"ふ", u'f', u"u", Swap::fuhu},
        {u"ばびぶべぼ", u'b', u"aiueo", Swap::none},
        {u"ぱぴぷぺぽ", u'p', u"aiueo", Swap::none},
        {u"まみむめも", u'm', u"aiueo", Swap::none},
        {u"やゆよ", u'y', u"auo", Swap::none},
        {u"らりるれろ", u'r', u"aiueo", Swap::none},
        {u"わを", u'w', u"ao", Swap::none},
        {u"ヴ", u'v', u"u", Swap::none},
        {u"ぁぃぅぇぉ", u'x', u"aiueo", Swap::xala},
    };
    // For example, こ gets k, o and the swap of its row.
    for (const Row& row : rows)
        for (int i = 0; row.kana[i]; ++i) t[slot(row.kana[i])] = {row.first, row.vowels[i], row.swap};
    const char16_t* vowels = u"あいうえお";
    // A bare vowel is the vowel letter alone, with 0 as its vowel.
    for (int i = 0; vowels[i]; ++i) t[slot(vowels[i])] = {u"aiueo"[i], 0, Swap::none};
    // The long mark is typed as a hyphen.
    t[slot(u'ー')] = {u'-', 0, Swap::none};
    return t;
}();

constexpr std::array<KanaKeys, tablesize> kanainputtable = [] {
    std::array<KanaKeys, tablesize> t{};
    const char16_t* plain = u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれ"
                            u"ろわをんぁぃぅぇぉゃゅょっー";
    const char16_t* plainkeys = u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｬｭｮｯｰ";
    // plain and plainkeys must stay the same length and order, because the loop reads plainkeys at
    // the index of plain; each kana gets its key and no mark.
    for (int i = 0; plain[i]; ++i) t[slot(plain[i])] = {plainkeys[i], 0};
    const char16_t* voiced = u"がぎぐげござじずぜぞだぢづでどばびぶべぼ";
    const char16_t* voicedkeys = u"ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ";
    // A voiced kana is the key of its unvoiced kana followed by the voicing mark key; the
    // semivoiced loop below does the same with the other mark.
    for (int i = 0; voiced[i]; ++i) t[slot(voiced[i])] = {voicedkeys[i], u'ﾞ'};
    const char16_t* semivoiced = u"ぱぴぷぺぽ";
    for (int i = 0; semivoiced[i]; ++i) t[slot(semivoiced[i])] = {u"ﾊﾋﾌﾍﾎ"[i], u'ﾟ'};
    t[slot(u'ヴ')] = {u'ｳ', u'ﾞ'};
    return t;
}();

constexpr std::array<FallbackKeys, tablesize> fallbacktable = [] {
    std::array<FallbackKeys, tablesize> t{};
    // Only these eight kana get a nonzero vowel, which hasfallbackkeys tests; only ゐ and ゑ get a
    // first key.
    t[slot(u'ゃ')] = {0, u'y', u'a'};
    t[slot(u'ゅ')] = {0, u'y', u'u'};
    t[slot(u'ょ')] = {0, u'y', u'o'};
    t[slot(u'ゎ')] = {0, u'w', u'a'};
    t[slot(u'ゕ')] = {0, u'k', u'a'};
    t[slot(u'ゖ')] = {0, u'k', u'e'};
    t[slot(u'ゐ')] = {u'w', u'y', u'i'};
    t[slot(u'ゑ')] = {u'w', u'y', u'e'};
    return t;
}();

// Half-width katakana U+FF61..U+FF9F and the full-width kana they stand for.
constexpr char16_t halfwidthfirst = u'｡';
// Index c - U+FF61 picks the full-width form, so the string must list one character for each code
// from U+FF61 to U+FF9F, in order.
constexpr const char16_t* halfwidthkana = u"。「」、・をぁぃぅぇぉゃゅょっーあいうえおかきくけこさしすせそたちつてとな"
                                          u"にぬねのはひふへほまみむめもやゆよらりるれろわん゛゜";

// The small kana that make a two-kana unit of the pair table after a kana.
const char16_t* pairseconds(char16_t kana)
{
    // unitkind checks this list before its special cases, so ふ followed by ゃ is a pair while ふ
    // followed by ぁ is fa.
    switch (kana) {
    case u'き':
    case u'し':
    case u'ち':
    case u'て':
    case u'に':
    case u'ひ':
    case u'み':
    case u'り':
    case u'ぎ':
    case u'ぢ':
    case u'で':
    case u'び':
    case u'ぴ': return u"ゃぃゅぇょ";
    case u'ヴ': return u"ぁぃぇぉ";
    case u'う': return u"ぁぉ";
    case u'と':
    case u'ど':
    case u'す':
    case u'ぐ': return u"ぁぃぅぇぉ";
    case u'く': return u"ぅ";
    case u'つ': return u"ぁぃぇぉ";
    case u'ふ': return u"ゃゅょ";
    default: return nullptr;
    }
}

}  // namespace

char16_t normalizedkana(char16_t c)
{
    // ゔ and ヴ both become the katakana ヴ, which is the form the tables hold.
    if (c == u'ゔ' || c == u'ヴ') return u'ヴ';
    // Katakana ァ to ヶ lie a fixed distance above their hiragana, so カ becomes か.
    if (c >= u'ァ' && c <= u'ヶ') return c - (u'ァ' - u'ぁ');
    if (c >= halfwidthfirst && c <= u'ﾟ') return halfwidthkana[c - halfwidthfirst];
    return c;
}

RomajiKana romajikana(char16_t kana) { return intable(kana) ? romajitable[slot(kana)] : RomajiKana{}; }

KanaKeys kanainputkeys(char16_t kana)
{
    // The standalone marks are checked before the table, where they have no keys.
    if (kana == u'゛') return {u'ﾞ', 0};
    if (kana == u'゜') return {u'ﾟ', 0};
    return intable(kana) ? kanainputtable[slot(kana)] : KanaKeys{};
}

char16_t symbolkey(char16_t c)
{
    // Space is left out here; below, it and the full-width space map to an underscore.
    if (c > 0x20 && c < 0x7F) return c;  // printable ASCII: itself
    // Full-width forms lie a fixed distance above ASCII, so ！ becomes !.
    if (c >= u'！' && c <= u'～') return c - (u'！' - u'!');  // full-width ASCII forms
    switch (c) {
    case u' ':
    case u'　': return u'_';
    case u'、':
    case u'､': return u',';
    case u'。':
    case u'｡': return u'.';
    case u'･':
    case u'・': return u'/';
    case u'「':
    case u'｢': return u'[';
    case u'」':
    case u'｣': return u']';
    case u'￥': return u'\\';
    case u'’': return u'\'';
    case u'‘': return u'`';
    case u'”':
    case u'“': return u'"';
    default: return 0;
    }
}

UnitKind unitkind(char16_t kana, char16_t next)
{
    if (const char16_t* seconds = pairseconds(kana))
        for (int i = 0; seconds[i]; ++i)
            if (seconds[i] == next) return UnitKind::pair;
    // じ has no pair list, so じ followed by a small ゃ, ぃ, ゅ, ぇ or ょ always gives ja.
    switch (kana) {
    case u'ふ':
        if (next == u'ぁ' || next == u'ぃ' || next == u'ぅ' || next == u'ぇ' || next == u'ぉ') return UnitKind::fa;
        break;
    case u'う':
        if (next == u'ぃ' || next == u'ぇ') return UnitKind::wi;
        break;
    case u'く':
        if (next == u'ぃ' || next == u'ぇ' || next == u'ぉ') return UnitKind::qi;
        if (next == u'ぁ') return UnitKind::kwa;
        break;
    case u'じ':
        if (next == u'ゃ' || next == u'ぃ' || next == u'ゅ' || next == u'ぇ' || next == u'ょ') return UnitKind::ja;
        break;
    default: break;
    }
    // Any other combination, including a next of 0, is one kana on its own.
    return UnitKind::single;
}

char16_t smallvowel(char16_t small)
{
    // Only small kana have a vowel here; any other character gives 0.
    switch (small) {
    case u'ぁ':
    case u'ゃ': return u'a';
    case u'ぃ': return u'i';
    case u'ぅ':
    case u'ゅ': return u'u';
    case u'ぇ': return u'e';
    case u'ぉ':
    case u'ょ': return u'o';
    default: return 0;
    }
}

PairKeys pairkeys(char16_t kana)
{
    // Each kana that pairseconds lists has an entry: し, ち and ヴ have rows of their own, and the
    // rest use the plain row with two leading keys, so き gives k then y; any other kana gives a
    // zero entry.
    switch (kana) {
    case u'し': return {PairRow::shi, u's', 0};
    case u'ち': return {PairRow::chi, 0, 0};
    case u'ヴ': return {PairRow::vu, u'v', 0};
    case u'き': return {PairRow::plain, u'k', u'y'};
    case u'に': return {PairRow::plain, u'n', u'y'};
    case u'ひ': return {PairRow::plain, u'h', u'y'};
    case u'み': return {PairRow::plain, u'm', u'y'};
    case u'り': return {PairRow::plain, u'r', u'y'};
    case u'ぎ': return {PairRow::plain, u'g', u'y'};
    case u'ぢ': return {PairRow::plain, u'd', u'y'};
    case u'び': return {PairRow::plain, u'b', u'y'};
    case u'ぴ': return {PairRow::plain, u'p', u'y'};
    case u'て': return {PairRow::plain, u't', u'h'};
    case u'で': return {PairRow::plain, u'd', u'h'};
    case u'う': return {PairRow::plain, u'w', u'h'};
    case u'と': return {PairRow::plain, u't', u'w'};
    case u'ど': return {PairRow::plain, u'd', u'w'};
    case u'く': return {PairRow::plain, u'q', u'w'};
    case u'す': return {PairRow::plain, u's', u'w'};
    case u'ぐ': return {PairRow::plain, u'g', u'w'};
    case u'つ': return {PairRow::plain, u't', u's'};
    case u'ふ': return {PairRow::plain, u'f', u'y'};
    default: return {};
    }
}

// True only for the eight kana that fallbacktable fills.
bool hasfallbackkeys(char16_t kana) { return fallbackkeys(kana).vowel != 0; }

FallbackKeys fallbackkeys(char16_t kana) { return intable(kana) ? fallbacktable[slot(kana)] : FallbackKeys{}; }

}  // namespace n7v
