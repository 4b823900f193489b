#pragma once
// The set-up of a mode when the game window opens, and the question text of
// each game: which list a mode plays, its clear count, whether it is
// repeated, shuffled and joined word by word, and which key line it types.
#include "core/game/gamestate.h"

#include <QString>

namespace n7v {

class RandomSource;

// Outcome of a set-up: a mode whose custom words or clear count cannot make
// a game gives a message for the window and no game.
struct SetupResult {
    bool ok = true;
    QString message;
};

// Empties the word lists and the question text, sets clearmojisuu to 0, then
// runs the set-up of state.row: clear count, list builder, repeattango
// where the mode repeats, splittango and segmenttango. A state without a mode
// row leaves the list empty (and is not ok).
SetupResult setupmode(GameState& state);

// The clear count of the custom-word modes must be a whole number from 1 to 32767
// (a 16-bit count holds it); *count gets it.
bool customclearcount(const value& jisakumojisuu, int* count);

// The key line a mode types from (built by the typing engine).
enum class KeyLine { romaji, kana };

// The question-text builder of the mode: shuffle (always, or for the custom
// modes when jisakurandom is 1), then joinwords or joinchars (custom modes:
// joinchars when jisakuspace is 0) into state.text, which is emptied first.
KeyLine buildquestiontext(GameState& state, RandomSource& random);

}  // namespace n7v
