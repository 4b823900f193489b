#pragma once
// The level of a saved game: a rank name chosen by its speed in kana per
// minute, on the fixed ladder of the built-in modes or on the player's own
// ladder in the custom-word modes.
#include <QString>
#include <QStringList>

namespace n7v {

inline constexpr int levelCount = 60;

// Kana per minute per level step of a built-in mode folder ("data/tango/" ...).
int levelspacing(const QString& folder);
// Name of level j (0 .. 59) of the built-in ladder.
QString levelname(int j);
// Level of a built-in mode: Str(j) & ".  " & name, such as " 20.  Ｃ級".
QString chooselevel(const QString& folder, double kanaPerMinute);
// Level of a custom-word mode: the player's bare name of the highest level
// reached with levelkankaku kana per minute per step. jisakulevel holds the
// 60 names (missing names read as empty).
QString customlevel(double kanaPerMinute, double levelkankaku, const QStringList& jisakulevel);
// True for the two custom-word mode folders.
bool isjisakufolder(const QString& folder);

}  // namespace n7v
