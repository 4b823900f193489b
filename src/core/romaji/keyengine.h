#pragma once
// The key state of a game and the step-by-step spelling engine: at every
// moment one expected key and at most one alternative for the next key press.
// Keys are single UTF-16 characters; 0 means "no key".
#include "core/common/inputmethod.h"
#include "core/romaji/kanatables.h"
#include "core/romaji/keyviewflags.h"

#include <QString>

#include <vector>

namespace n7v {

class KeyEngine {
public:
    KeyEngine(const KeyViewFlags& keyviewflags, InputMethod nyuuryoku);

    // The start of typing: takes the game's kana text, clears the key state,
    // puts `kanapos` on the first kana and works out the first key.
    void start(const QString& kanastream);

    // The player's key, after the key maps (the key line feeds `nextkey`).
    void settypedkey(char16_t key) { typedkey_ = key; }

    // Judge-side rules of an accepted key, run before `acceptkey`: the short
    // spelling, the display correction and the skipped second n. Returns the
    // change of the romaji-line position.
    int beforeaccept(char16_t key);
    // The optional second n of ん: when `key` is it, ends the chance and
    // returns true; `offset` gets the change of the romaji-line position.
    bool takeoptionaln(char16_t key, int& offset);
    // The ち correction, after a hit has been handled.
    int chicorrection(char16_t key) const;

    // An accepted key: ends the optional-n chance and steps the unit.
    void acceptkey();
    // Completes the unit when its last key is in (returns the kana passed,
    // characters without a key included) and works out the next key.
    int advanceunit();
    // The key line's stand-in for the short spellings and the single-n ん
    // under `nn` (romaji only).
    void adjustforkeyline();

    void makenextkey();

    // Whether a key types `kana` (a character that none does is passed over).
    bool haskey(char16_t kana) const;
    // Whether the kana after a unit's first changes the unit's keys: only
    // for ん, っ and the units of two kana. Any other kana is spelt the same
    // whatever follows it.
    static bool keysdependonnext(char16_t kana, char16_t next)
    {
        return kana == u'ん' || kana == u'っ' || unitkind(kana, next) != UnitKind::single;
    }

    char16_t nextkey() const { return nextkey_; }
    char16_t nextkey2() const { return nextkey2_; }
    char16_t typedkey() const { return typedkey_; }
    bool pendingn() const { return pendingn_; }
    bool singlen() const { return singlen_; }
    int keystep() const { return keystep_; }
    int keysteps() const { return keysteps_; }
    bool twokana() const { return twokana_; }
    int kanapos() const { return kanapos_; }
    const QString& kanacopy() const { return kanacopy_; }
    // The current kana and the one after it, as the tables read them.
    char16_t nowkana() const { return nowkana_; }
    char16_t nowkananext() const { return nextkana_; }
    InputMethod nyuuryoku() const { return input_; }
    const KeyViewFlags& keyviewflags() const { return flags_; }

private:
    bool pref(Spelling s) const { return flags_(s); }
    void expect(char16_t key, char16_t alternative = 0);
    void expectpreferred(bool swapped, char16_t key, char16_t other);
    void takenowkana();
    int passkeyless();

    void makeromajikey();
    void makefirstkey();
    void makesecondkey();
    void makekanafirstkey();
    void makekanasecondkey();

    // Spelling rules of the kana with several spellings (spellingrules.cpp).
    void makenkey();
    void makeshikey();
    void maketsukey();
    void makechikey();
    void makettukey();
    void makekwakey();
    void makefakey();
    void makewikey();
    void makeqikey();
    void makejakey();
    void makepairkey();
    void makepairfirst();
    void makepairsecond();
    void makepairvowel();
    void makefallbackkey();
    void makexlkeys(bool lfirst, char16_t middle, char16_t last);

    KeyViewFlags flags_;
    InputMethod input_;

    QString kanacopy_;
    std::vector<char16_t> normalized_;  // kanacopy_ as the tables read it
    int kanapos_ = 1;
    char16_t nowkana_ = 0;
    char16_t nextkana_ = 0;
    UnitKind unit_ = UnitKind::single;

    char16_t nextkey_ = 0;
    char16_t nextkey2_ = 0;
    char16_t typedkey_ = 0;
    int keystep_ = 0;
    int keysteps_ = 0;
    bool twokana_ = false;
    bool pendingn_ = false;
    bool singlen_ = false;
};

}  // namespace n7v
