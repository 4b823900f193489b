#include "core/romaji/keyline.h"

#include <algorithm>
#include <array>
#include <vector>

namespace n7v {

namespace {

// The keys of one unit as the key line types it, and the kana it covers.
struct UnitSpelling {
    static constexpr int maxkeys = 4;
    std::array<char16_t, maxkeys> keys{};
    int keycount = 0;
    int kanacount = 1;
};

// The spellings of the units of a game, each typed through the engine once,
// the first time it comes up: a game of 2000 units has a few hundred kinds.
class UnitSpellings {
public:
    UnitSpellings(const KeyViewFlags& keyviewflags, InputMethod nyuuryoku)
        : engine_(keyviewflags, nyuuryoku)
        , known_(tablesize)
    {
    }

    const KeyEngine& engine() const { return engine_; }

    UnitSpelling of(char16_t kana, char16_t next)
    {
        if (!KeyEngine::keysdependonnext(kana, next)) next = 0;
        const quint32 unit = quint32(kana) << 16 | next;
        // Open addressing on the unit's two characters; a kana is never 0.
        for (quint32 slot = (unit * 2654435761u) >> (32 - slotbits);; slot = (slot + 1) % tablesize) {
            Known& known = known_[slot];
            if (known.unit == unit) return known.spelling;
            if (known.unit != 0) continue;
            // A text of more kinds of unit than the table holds is spelt as it goes.
            if (used_ >= tablesize / 2) return spell(kana, next);
            ++used_;
            known = {unit, spell(kana, next)};
            return known.spelling;
        }
    }

private:
    static constexpr int slotbits = 12;
    static constexpr quint32 tablesize = 1u << slotbits;

    struct Known {
        quint32 unit = 0;
        UnitSpelling spelling;
    };

    // Types the unit through the engine, always the expected key, as a game
    // holding only this unit and the kana after it.
    UnitSpelling spell(char16_t kana, char16_t next)
    {
        text_ = {QChar(kana), QChar(next)};
        engine_.start(QString::fromRawData(text_.data(), next ? 2 : 1));
        engine_.adjustforkeyline();
        UnitSpelling spelling;
        spelling.kanacount = engine_.twokana() ? 2 : 1;
        for (int press = 0; press < UnitSpelling::maxkeys; ++press) {
            spelling.keys[spelling.keycount++] = engine_.nextkey();
            engine_.settypedkey(engine_.nextkey());
            engine_.acceptkey();
            if (engine_.advanceunit() > 0) break;
            engine_.adjustforkeyline();
        }
        return spelling;
    }

    KeyEngine engine_;
    std::array<QChar, 2> text_;  // the engine reads the unit's text from here
    std::vector<Known> known_;
    quint32 used_ = 0;
};

}  // namespace

// The line is the spellings of the units one after another, the characters
// that no key types passed over; past the last unit it repeats the last key,
// as the engine does once the text has run out.
QString makekeyline(
    const QString& kanastream, const KeyViewFlags& keyviewflags, InputMethod nyuuryoku, int clearmojisuu)
{
    UnitSpellings spellings(keyviewflags, nyuuryoku);
    const KeyEngine& engine = spellings.engine();
    const qsizetype length = kanastream.size();
    const char16_t* text = reinterpret_cast<const char16_t*>(kanastream.utf16());
    const auto kanaat = [&](qsizetype i) { return i < length ? normalizedkana(text[i]) : u'\0'; };
    // The kana of the unit at `position` and the one after it.
    qsizetype position = 0;
    char16_t kana = kanaat(0);
    char16_t next = kanaat(1);
    const auto moveto = [&](qsizetype to) {
        kana = to == position + 1 ? next : kanaat(to);
        next = kanaat(to + 1);
        position = to;
    };
    const auto passkeyless = [&] {
        while (position < length && !engine.haskey(kana)) moveto(position + 1);
    };
    // A long game must not run off the end of its line: the romaji line and
    // the typed keys saved at the end are read from it up to the last kana.
    const qsizetype kanatocover = std::min<qsizetype>(clearmojisuu, length);
    qsizetype presses = keylinepresses;
    passkeyless();
    bool covered = position >= kanatocover;
    std::vector<char16_t> keys;
    keys.reserve(keylinepresses + UnitSpelling::maxkeys);
    while (position < length && (qsizetype(keys.size()) <= presses || !covered)) {
        const UnitSpelling unit = spellings.of(kana, next);
        for (int key = 0; key < unit.keycount; ++key)
            if (unit.keys[key]) keys.push_back(unit.keys[key]);
        moveto(position + unit.kanacount);
        passkeyless();
        if (!covered && position >= kanatocover) {
            covered = true;
            presses = std::max<qsizetype>(presses, keys.size());
        }
    }
    if (keys.empty()) return {};
    const char16_t last = keys.back();
    keys.resize(presses + 1, last);
    return QString(reinterpret_cast<const QChar*>(keys.data()), qsizetype(keys.size()));
}

QString makeromaji(const QString& kanastream, const KeyViewFlags& keyviewflags, int clearmojisuu)
{
    return makekeyline(kanastream, keyviewflags, InputMethod::roma, clearmojisuu);
}

QString makekanakeys(const QString& kanastream, int clearmojisuu)
{
    return makekeyline(kanastream, KeyViewFlags{}, InputMethod::kana, clearmojisuu);
}

}  // namespace n7v
