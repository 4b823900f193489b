#pragma once
// The key line of a game: the keys of its key presses as a player would type
// them who always presses the expected key, in the preferred spellings. Built
// unit by unit from each kind of unit's keys, which a copy of the engine types
// once, so that the line is the one the engine would type key by key.
#include "core/romaji/keyengine.h"

#include <QString>

namespace n7v {

// Key presses the line covers beyond its first key, at the least; a game
// whose clear count needs more gets as many as it needs.
constexpr int keylinepresses = 2000;

// The line also covers every key of the first `clearmojisuu` kana of the
// stream (all of a shorter stream), past the first 2000 presses if need be.
QString makeromaji(const QString& kanastream, const KeyViewFlags& keyviewflags, int clearmojisuu = 0);
QString makekanakeys(const QString& kanastream, int clearmojisuu = 0);
// The line of the input method.
QString makekeyline(
    const QString& kanastream, const KeyViewFlags& keyviewflags, InputMethod nyuuryoku, int clearmojisuu = 0);

}  // namespace n7v
