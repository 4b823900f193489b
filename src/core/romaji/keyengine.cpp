/*
 * Turns a game's kana text into expected keys, one press at a time. start normalizes the text once
 * and puts kanapos_, a 1-based position, on the first character that some key types. makenextkey
 * then sets nextkey_ and nextkey2_ for the current step of the unit. Each accepted press goes
 * through acceptkey, which raises keystep_, and then advanceunit, which moves kanapos_ past the
 * unit once keystep_ reaches keysteps_ and works out the next key. Romaji units go through the
 * spelling rules and the romaji table; kana input uses the half-width key and its sound mark.
 */
#include "core/romaji/keyengine.h"

#include <algorithm>

namespace n7v {

KeyEngine::KeyEngine(const KeyViewFlags& keyviewflags, InputMethod nyuuryoku)
    : flags_(keyviewflags)
    , input_(nyuuryoku)
{
}

void KeyEngine::start(const QString& kanastream)
{
    // The size of kanacopy_ bounds kanapos_ in passkeyless, while takenowkana reads only
    // normalized_.
    kanacopy_ = kanastream;
    // Read as the tables read it once, rather than at every unit.
    normalized_.resize(kanastream.size());
    std::transform(kanastream.cbegin(), kanastream.cend(), normalized_.begin(),
        [](QChar c) { return normalizedkana(c.unicode()); });
    nextkey_ = nextkey2_ = 0;
    pendingn_ = singlen_ = twokana_ = false;
    keystep_ = keysteps_ = 0;
    // One-based: takenowkana reads index kanapos_ - 1.
    kanapos_ = 1;
    // The kana must be read before passkeyless tests it, and makenextkey comes last so that the
    // first key belongs to the first character a key types.
    takenowkana();
    passkeyless();
    makenextkey();
}

void KeyEngine::expect(char16_t key, char16_t alternative)
{
    nextkey_ = key;
    nextkey2_ = alternative;
}

// Two spellings that swap places by a preference: the preferred key is
// expected, the other accepted.
void KeyEngine::expectpreferred(bool swapped, char16_t key, char16_t other)
{
    if (swapped)
        expect(other, key);
    else
        expect(key, other);
}

void KeyEngine::takenowkana()
{
    const std::size_t i = kanapos_ - 1;
    // Past the end both read as 0, so the last kana's unit sees no next kana, and after the last
    // character nowkana_ is 0.
    nowkana_ = i < normalized_.size() ? normalized_[i] : 0;
    nextkana_ = i + 1 < normalized_.size() ? normalized_[i + 1] : 0;
    unit_ = unitkind(nowkana_, nextkana_);
}

// The table lookups come first: most characters are kana with an entry.
bool KeyEngine::haskey(char16_t kana) const
{
    if (input_ == InputMethod::kana) return kanainputkeys(kana).key != 0 || symbolkey(kana);
    return romajikana(kana).first || kana == u'ん' || kana == u'し' || kana == u'つ' || kana == u'ち' || kana == u'っ'
        || hasfallbackkeys(kana) || symbolkey(kana);
}

// A character that no key types (a kanji in a custom reading, for one) is
// passed over, so that the game never stops at it.
int KeyEngine::passkeyless()
{
    int passed = 0;
    // The bound ends the loop one past the last character, where nowkana_ is 0 and haskey would
    // otherwise keep it running.
    while (kanapos_ <= kanacopy_.size() && !haskey(nowkana_)) {
        ++kanapos_;
        ++passed;
        takenowkana();
    }
    return passed;
}

void KeyEngine::acceptkey()
{
    // Any key typed while the optional second n is pending ends that chance.
    if (pendingn_) {
        singlen_ = false;
        pendingn_ = false;
    }
    ++keystep_;
    // An alternative holds only for the step just typed; the next step sets its own if it has one.
    nextkey2_ = 0;
}

int KeyEngine::advanceunit()
{
    int passed = 0;
    // Until the unit's last key is in, kanapos_ stays put and only the next key is made. For か
    // (keysteps_ 2), the first press leaves keystep_ at 1 and returns 0; the second returns 1,
    // plus any keyless characters passed after it.
    if (keystep_ == keysteps_) {
        passed = twokana_ ? 2 : 1;
        kanapos_ += passed;
        keysteps_ = keystep_ = 0;
        twokana_ = false;
        takenowkana();
        passed += passkeyless();
    }
    makenextkey();
    return passed;
}

void KeyEngine::makenextkey()
{
    if (input_ == InputMethod::kana) {
        if (keystep_ == 0)
            makekanafirstkey();
        else if (keystep_ == 1)
            makekanasecondkey();
        return;
    }
    makeromajikey();
}

void KeyEngine::makeromajikey()
{
    if (singlen_) pendingn_ = true;
    if (nowkana_ == u'ん') makenkey();
    // Every two-kana unit takes three keys and moves kanapos_ by two when done.
    if (unit_ != UnitKind::single) {
        keysteps_ = 3;
        twokana_ = true;
    }
    switch (unit_) {
    case UnitKind::pair: makepairkey(); return;
    case UnitKind::fa: makefakey(); return;
    case UnitKind::wi: makewikey(); return;
    case UnitKind::qi: makeqikey(); return;
    case UnitKind::ja: makejakey(); return;
    case UnitKind::kwa: makekwakey(); return;
    case UnitKind::single: break;
    }
    if (nowkana_ == u'し') makeshikey();
    if (nowkana_ == u'つ') maketsukey();
    if (nowkana_ == u'ち') makechikey();
    if (nowkana_ == u'っ') makettukey();
    if (hasfallbackkeys(nowkana_)) makefallbackkey();
    if (keystep_ == 0)
        makefirstkey();
    else if (keystep_ == 1)
        makesecondkey();
}

void KeyEngine::makefirstkey()
{
    const RomajiKana kana = romajikana(nowkana_);
    if (kana.first) {
        keysteps_ = kana.vowel ? 2 : 1;
        // The preference picks which spelling is expected. With Spelling::ca set, か expects c and
        // still accepts k.
        switch (kana.swap) {
        case Swap::none: expect(kana.first); break;
        case Swap::kaca: expectpreferred(pref(Spelling::ca), u'k', u'c'); break;
        case Swap::sece: expectpreferred(pref(Spelling::ce), u's', u'c'); break;
        case Swap::jizi: expectpreferred(pref(Spelling::zi), u'j', u'z'); break;
        case Swap::fuhu: expectpreferred(pref(Spelling::hu), u'f', u'h'); break;
        case Swap::xala: expectpreferred(pref(Spelling::la), u'x', u'l'); break;
        }
        return;
    }
    if (const char16_t key = symbolkey(nowkana_)) {
        keysteps_ = 1;
        expect(key);
    }
}

void KeyEngine::makesecondkey()
{
    // Only nextkey_ changes; acceptkey has already cleared the alternative.
    if (const char16_t vowel = romajikana(nowkana_).vowel) nextkey_ = vowel;
}

void KeyEngine::makekanafirstkey()
{
    keysteps_ = 1;
    const KanaKeys keys = kanainputkeys(nowkana_);
    if (keys.key) {
        nextkey_ = keys.key;
        // A voiced kana such as が is its half-width key and then the sound mark, two steps.
        if (keys.mark) keysteps_ = 2;
    } else if (const char16_t key = symbolkey(nowkana_)) {
        nextkey_ = key;
    }
}

void KeyEngine::makekanasecondkey()
{
    if (const char16_t mark = kanainputkeys(nowkana_).mark) nextkey_ = mark;
}

}  // namespace n7v
