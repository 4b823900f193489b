#pragma once
// The level of a saved game: a rank name chosen by its speed in kana per
// minute, on the fixed ladder of the built-in modes or on the player's own
// ladder in the custom-word modes.
#include "core/common/levelnames.h"

#include <QString>

#include <array>

namespace n7v {

struct mode;

// Kana per minute per level step of a mode (the mode table's ladder); no row
// gives the Japanese words' ladder.
int levelspacing(const mode* row);
// Level of a built-in mode: Str(j) & ".  " & name, such as " 20.  Ｃ級".
QString chooselevel(const mode* row, double kanaPerMinute);
// Level of a custom-word mode: the player's bare name of the highest level
// reached with levelkankaku kana per minute per step.
QString customlevel(double kanaPerMinute, double levelkankaku, const std::array<QString, levelCount>& jisakulevel);

}  // namespace n7v
