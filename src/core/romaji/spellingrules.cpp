// The kana with several romaji spellings, and the kana whose keys depend on
// their neighbour. Each procedure runs once per step of its unit and sets the
// expected key and its alternative from the step, the preferences and, where
// a spelling branches, the key typed at the step before.
#include "core/romaji/keyengine.h"

#include <utility>

namespace n7v {

namespace {

// True for the な row, や ゆ よ and ん itself. Each of these begins its romaji with n or y, so a lone n
// before them would join the next kana's keys; ん then needs a second key.
bool takesdoublen(char16_t next)
{
    switch (next) {
    case u'な':
    case u'に':
    case u'ぬ':
    case u'ね':
    case u'の':
    case u'や':
    case u'ゆ':
    case u'よ':
    case u'ん': return true;
    default: return false;
    }
}

}  // namespace

// Chooses how ん is typed. At step 0 the kana after it decides between a required two-key spelling
// and a single n. At step 1 the second key is always n, whichever of n or x came first.
void KeyEngine::makenkey()
{
    if (keystep_ == 0) {
        if (takesdoublen(nextkana_)) {
            // Two keys: nn, or xn when the xn flag is set.
            keysteps_ = 2;
            expectpreferred(pref(Spelling::xn), u'n', u'x');
        } else {
            // A single n finishes the kana. singlen_ marks it so that beforeaccept, takeoptionaln
            // and adjustforkeyline can account for a second n that the player may still type.
            expect(u'n');
            keysteps_ = 1;
            singlen_ = true;
        }
    } else if (keystep_ == 1) {
        // The second key is now required, so it no longer counts as optional and pendingn_ is
        // dropped.
        singlen_ = false;
        nextkey_ = u'n';
        pendingn_ = false;
    }
}

void KeyEngine::makeshikey()
{
    // Sized for the longest spelling, shi. When si or ci is taken, beforeaccept cuts it to two:
    // for example s then i at step 1 sets keysteps_ to 2.
    keysteps_ = 3;
    const bool ci = pref(Spelling::ci);
    // With ci preferred, c leads and i follows at once. Otherwise s leads and either i (si) or h
    // (shi) follows.
    if (keystep_ == 0)
        expectpreferred(ci, u's', u'c');
    else if (keystep_ == 1 && ci)
        expect(u'i');
    else if (keystep_ == 1)
        expectpreferred(pref(Spelling::shi), u'i', u'h');
    else if (keystep_ == 2)
        expect(u'i');
}

void KeyEngine::maketsukey()
{
    // t, then u for tu or s for tsu; the third step only runs after s.
    keysteps_ = 3;
    if (keystep_ == 0)
        expect(u't');
    else if (keystep_ == 1)
        expectpreferred(pref(Spelling::tsu), u'u', u's');
    else if (keystep_ == 2)
        expect(u'u');
}

// ち after t is two keys: the step after t is the last one.
void KeyEngine::makechikey()
{
    // The branch at step 1 follows the key actually typed, not the preference, so both ti and chi
    // are accepted once the first key is in.
    keysteps_ = 3;
    if (keystep_ == 0) {
        expectpreferred(pref(Spelling::chi), u't', u'c');
    } else if (keystep_ == 1 && typedkey_ == u'c') {
        expect(u'h');
    } else if (keystep_ == 1 && typedkey_ == u't') {
        keystep_ = 2;
        expect(u'i');
    } else if (keystep_ == 2) {
        expect(u'i');
    }
}

// Three keys for a small kana spelt x or l first; lfirst makes l the expected first key. Used for
// っ and for the fallback small kana.
void KeyEngine::makexlkeys(bool lfirst, char16_t middle, char16_t last)
{
    keysteps_ = 3;
    if (keystep_ == 0)
        expectpreferred(lfirst, u'x', u'l');
    else if (keystep_ == 1)
        expect(middle);
    else if (keystep_ == 2)
        expect(last);
}

// Under doubling, っ is the consonant of the kana after it. A kana without a
// consonant key (a vowel, な行, ん, the end of the text) cannot be doubled: the
// っ is then typed xtu or ltu, so the game never stops at it.
void KeyEngine::makettukey()
{
    // An explicit xtu or ltu preference skips doubling altogether; ltu picks which letter leads.
    if (pref(Spelling::xtu) || pref(Spelling::ltu)) {
        makexlkeys(pref(Spelling::ltu), u't', u'u');
        return;
    }
    // key stays 0 when the next kana cannot be doubled, which sends the っ to the xtu/ltu spelling
    // below.
    char16_t key = 0;
    char16_t alternative = 0;
    switch (nextkana_) {
    // For kana with two consonant spellings, the preference swaps key and alternative so that the
    // doubled letter matches how the next kana will be typed. For example, っし with ci preferred
    // expects c and also accepts s.
    case u'し':
        key = u's';
        alternative = u'c';
        if (pref(Spelling::ci)) std::swap(key, alternative);
        break;
    case u'じ':
        key = u'j';
        alternative = u'z';
        if (pref(Spelling::zya)) std::swap(key, alternative);
        break;
    case u'ち':
        key = u't';
        alternative = u'c';
        if (pref(Spelling::chi)) std::swap(key, alternative);
        break;
    case u'つ': key = u't'; break;
    default: {
        const RomajiKana kana = romajikana(nextkana_);
        // Doubles only when `vowel` is set and the first key is a consonant other than n, x or v.
        const bool doubles = kana.vowel && kana.first != u'n' && kana.first != u'x' && kana.first != u'v';
        if (!doubles) break;
        key = kana.first;
        // The alternative is the first letter of the other spelling of ka/ca, se/ce or fu/hu. It
        // stays 0 for kana with no such pair.
        if (kana.swap == Swap::kaca) alternative = u'c';
        if (kana.swap == Swap::sece) alternative = u'c';
        if (kana.swap == Swap::fuhu) alternative = u'h';
        const bool swapped = (kana.swap == Swap::kaca && pref(Spelling::ca))
            || (kana.swap == Swap::sece && pref(Spelling::ce)) || (kana.swap == Swap::fuhu && pref(Spelling::hu));
        if (swapped) std::swap(key, alternative);
    }
    }
    if (key) {
        keysteps_ = 1;
        expect(key, alternative);
    } else {
        // With neither xtu nor ltu set, the la preference decides between x and l.
        makexlkeys(pref(Spelling::la), u't', u'u');
    }
}

void KeyEngine::makekwakey()
{
    const bool kwa = pref(Spelling::kwa);
    // After k, kwa follows as w then a. After q, the qa flag picks a (qa) or w (qwa), and a ends
    // qwa.
    if (keystep_ == 0)
        expectpreferred(kwa, u'q', u'k');
    else if (keystep_ == 1 && typedkey_ == u'k')
        expect(u'w');
    else if (keystep_ == 1)
        expectpreferred(!pref(Spelling::qa), u'a', u'w');
    else if (keystep_ == 2)
        expect(u'a');
}

void KeyEngine::makefakey()
{
    // The vowel key of the small kana after ふ. Before ぅ only fwu is accepted, so w is the only key
    // at step 1.
    const char16_t vowel = smallvowel(nextkana_);
    if (keystep_ == 0)
        expect(u'f');
    else if (keystep_ == 1 && nextkana_ == u'ぅ')
        expect(u'w');
    else if (keystep_ == 1)
        expectpreferred(pref(Spelling::fwa), vowel, u'w');
    else if (keystep_ == 2)
        expect(vowel);
}

void KeyEngine::makewikey()
{
    const char16_t vowel = smallvowel(nextkana_);
    if (keystep_ == 0)
        expect(u'w');
    else if (keystep_ == 1)
        expectpreferred(pref(Spelling::whi), vowel, u'h');
    else if (keystep_ == 2)
        expect(vowel);
}

void KeyEngine::makeqikey()
{
    const char16_t vowel = smallvowel(nextkana_);
    if (keystep_ == 0)
        expect(u'q');
    else if (keystep_ == 1)
        expectpreferred(pref(Spelling::qwi), vowel, u'w');
    else if (keystep_ == 2)
        expect(vowel);
}

void KeyEngine::makejakey()
{
    const char16_t vowel = smallvowel(nextkana_);
    // z or a following ぃ always leads to y (zya, jyi). After j, the ja flag picks the vowel
    // directly (ja) or y first (jya).
    if (keystep_ == 0)
        expectpreferred(pref(Spelling::zya), u'j', u'z');
    else if (keystep_ == 1 && (typedkey_ == u'z' || nextkana_ == u'ぃ'))
        expect(u'y');
    else if (keystep_ == 1)
        expectpreferred(!pref(Spelling::ja), vowel, u'y');
    else if (keystep_ == 2)
        expect(vowel);
}

void KeyEngine::makepairkey()
{
    if (keystep_ == 0)
        makepairfirst();
    else if (keystep_ == 1)
        makepairsecond();
    else if (keystep_ == 2)
        makepairvowel();
}

void KeyEngine::makepairfirst()
{
    const PairKeys keys = pairkeys(nowkana_);
    // The ち row pairs lead with t or c by the tya preference; every other row has a fixed
    // consonant.
    if (keys.row == PairRow::chi)
        expectpreferred(!pref(Spelling::tya), u't', u'c');
    else
        expect(keys.consonant);
}

void KeyEngine::makepairsecond()
{
    const PairKeys keys = pairkeys(nowkana_);
    // Before ぃ only the y spelling exists (syi, tyi), so the h spelling is not offered.
    const bool smalli = nextkana_ == u'ぃ';
    switch (keys.row) {
    case PairRow::plain: expect(keys.middle); break;
    case PairRow::shi:
        if (smalli)
            expect(u'y');
        else
            expectpreferred(pref(Spelling::sha), u'y', u'h');
        break;
    case PairRow::chi:
        // After t, the pair continues as tya; h (cha) is only offered after c.
        if (smalli || typedkey_ == u't')
            expect(u'y');
        else
            expectpreferred(pref(Spelling::cha), u'y', u'h');
        break;
    case PairRow::vu:
        // The vu row has no middle key: step 1 is moved to the vowel step, so the pair is typed in
        // two keys.
        keystep_ = 2;
        makepairvowel();
        break;
    }
}

void KeyEngine::makepairvowel() { expect(smallvowel(nextkana_)); }

// The small kana alone, ゎ ゕ ゖ, ゐ and ゑ: three keys, as an input method types them.
void KeyEngine::makefallbackkey()
{
    const FallbackKeys keys = fallbackkeys(nowkana_);
    // No fixed first key: spelt with x or l first, chosen by the la preference.
    if (keys.first == 0) {
        makexlkeys(pref(Spelling::la), keys.middle, keys.vowel);
        return;
    }
    keysteps_ = 3;
    if (keystep_ == 0)
        expect(keys.first);
    else if (keystep_ == 1)
        expect(keys.middle);
    else if (keystep_ == 2)
        expect(keys.vowel);
}

// Returns how far romapos must move beyond the usual one character when the typed spelling differs
// from the one the key line shows. Typing the short spelling where the line shows the long one
// gives +1. For example, the line shows shi and the player types s,i: at the i the offset is +1,
// so romapos skips the h. Typing the long key where the line shows the short spelling gives −1.
int KeyEngine::beforeaccept(char16_t key)
{
    int offset = 0;
    // Only roma input has alternative spellings of different lengths, and they only branch at the
    // second key.
    if (input_ == InputMethod::roma && keystep_ == 1) {
        const char16_t vowel = smallvowel(nextkana_);
        auto shortens = [&](char16_t shortkey, bool shortshown, char16_t longkey, bool longshown) {
            if (key == shortkey) {
                keysteps_ = 2;
                if (longshown) offset = 1;
            } else if (key == longkey && shortshown) {
                offset = -1;
            }
        };
        switch (unit_) {
        case UnitKind::single:
            if (nowkana_ == u'し') shortens(u'i', !pref(Spelling::shi), u'h', pref(Spelling::shi));
            if (nowkana_ == u'つ') shortens(u'u', !pref(Spelling::tsu), u's', pref(Spelling::tsu));
            break;
        case UnitKind::fa:
            if (nextkana_ != u'ぅ') shortens(vowel, !pref(Spelling::fwa), u'w', pref(Spelling::fwa));
            break;
        case UnitKind::wi: shortens(vowel, !pref(Spelling::whi), u'h', pref(Spelling::whi)); break;
        case UnitKind::qi: shortens(vowel, !pref(Spelling::qwi), u'w', pref(Spelling::qwi)); break;
        case UnitKind::ja:
            if (nextkana_ != u'ぃ') shortens(vowel, pref(Spelling::ja), u'y', !pref(Spelling::ja));
            break;
        case UnitKind::kwa: shortens(u'a', pref(Spelling::qa), u'w', !pref(Spelling::qa)); break;
        case UnitKind::pair: break;
        }
    }
    // The line shows nn but the player went on after a single n: the line's second n is passed
    // over.
    if (singlen_ && pendingn_ && pref(Spelling::nn)) {
        offset += 1;
        singlen_ = false;
        pendingn_ = false;
    }
    return offset;
}

// Accepts n as the optional second key of ん. If the line shows a single n, the extra key takes −1
// so romapos does not run ahead: n,n over a line "n" advances it by one.
bool KeyEngine::takeoptionaln(char16_t key, int& offset)
{
    offset = 0;
    if (key != u'n' || !pendingn_) return false;
    pendingn_ = false;
    singlen_ = false;
    if (!pref(Spelling::nn)) offset = -1;
    return true;
}

// Only ち alone: ちゃ ちゅ ちぇ ちょ ちぃ are spelt in three keys either way.
int KeyEngine::chicorrection(char16_t key) const
{
    // Evaluated after the key is accepted. c where the line shows ti costs one position, because
    // chi has a key more; t where the line shows chi gains one, because ti has no h.
    if (input_ != InputMethod::roma || nowkana_ != u'ち' || twokana_) return 0;
    if (keystep_ == 1 && key == u'c' && !pref(Spelling::chi)) return -1;
    if (keystep_ == 2 && key == u't' && pref(Spelling::chi)) return 1;
    return 0;
}

// Sets keysteps_ from preferences alone, by the same short-spelling rules as beforeaccept, so the
// step count matches the spelling the key line shows. For ん under the nn preference, it makes n
// the expected second key.
void KeyEngine::adjustforkeyline()
{
    if (input_ != InputMethod::roma) return;
    if (keystep_ == 1) {
        const bool shorten = (unit_ == UnitKind::single && nowkana_ == u'し' && !pref(Spelling::shi))
            || (unit_ == UnitKind::single && nowkana_ == u'つ' && !pref(Spelling::tsu))
            || (unit_ == UnitKind::fa && nextkana_ != u'ぅ' && !pref(Spelling::fwa))
            || (unit_ == UnitKind::wi && !pref(Spelling::whi)) || (unit_ == UnitKind::qi && !pref(Spelling::qwi))
            || (unit_ == UnitKind::ja && nextkana_ != u'ぃ' && pref(Spelling::ja))
            || (unit_ == UnitKind::kwa && pref(Spelling::qa));
        if (shorten) keysteps_ = 2;
    }
    if (nowkana_ == u'ん' && pref(Spelling::nn) && singlen_) {
        nextkey_ = u'n';
        keysteps_ = 2;
    }
}

}  // namespace n7v
