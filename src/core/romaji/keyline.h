#pragma once
// The key line of a game: the keys of its first key presses as a player
// would type them who always presses the expected key, in the preferred
// spellings. Built by typing the game through a copy of the engine.
#include "romaji/keyengine.h"

#include <QString>

namespace n7v {

// Key presses the line covers beyond its first key.
constexpr int keylinepresses = 2000;

QString makeromaji(const QString& kanastream, const KeyViewFlags& keyviewflags);
QString makekanakeys(const QString& kanastream);
// The line of the input method.
QString makekeyline(const QString& kanastream, const KeyViewFlags& keyviewflags, InputMethod nyuuryoku);

}  // namespace n7v
