#pragma once
// What each character of a game's kana text is typed with: the tables behind
// the key engine. Characters are UTF-16 code units; 0 stands for "none".

namespace n7v {

// The kana the tables know: katakana read as hiragana (ヴ stays ヴ), ゔ as ヴ,
// half-width katakana as their full-width kana. Other characters pass as they are.
char16_t normalizedkana(char16_t c);

// The key of the other spelling that a preference swaps in at the first key.
enum class Swap : unsigned char { none, kaca, sece, jizi, fuhu, xala };

// A kana typed as one key (vowels, ー) or as consonant and vowel (vowel != 0).
struct RomajiKana {
    char16_t first = 0;
    char16_t vowel = 0;
    Swap swap = Swap::none;
};
// 0-keyed entry (first == 0) when the kana has no entry of its own.
RomajiKana romajikana(char16_t kana);

// The ASCII key of a letter, digit, space or symbol, in both input methods.
char16_t symbolkey(char16_t c);

// Kana input: the half-width katakana key of a kana and, for a voiced or
// semi-voiced kana, the sound mark typed after it.
struct KanaKeys {
    char16_t key = 0;
    char16_t mark = 0;
};
KanaKeys kanainputkeys(char16_t kana);

// Kinds of romaji unit, chosen by the kana and the one after it.
enum class UnitKind : unsigned char { single, pair, fa, wi, qi, ja, kwa };
UnitKind unitkind(char16_t kana, char16_t next);

// The vowel key of a small kana (ぁ ゃ: a, ぃ: i, ぅ ゅ: u, ぇ: e, ぉ ょ: o).
char16_t smallvowel(char16_t small);

// A two-kana unit of the pair table: its consonant and its middle key. The し
// and ち rows take their keys from the preferences; ヴ units skip the middle.
enum class PairRow : unsigned char { plain, shi, chi, vu };
struct PairKeys {
    PairRow row = PairRow::plain;
    char16_t consonant = 0;
    char16_t middle = 0;
};
PairKeys pairkeys(char16_t kana);

// A kana that has no key of its own in romaji, typed in three keys:
// the small kana alone (x or l first), ゎ ゕ ゖ, and ゐ ゑ. first == 0 means
// x or l by the preference of the small kana.
struct FallbackKeys {
    char16_t first = 0;
    char16_t middle = 0;
    char16_t vowel = 0;
};
bool hasfallbackkeys(char16_t kana);
FallbackKeys fallbackkeys(char16_t kana);

}  // namespace n7v
