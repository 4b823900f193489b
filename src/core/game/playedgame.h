#pragma once
// What passes between the game state and the typing engine: the question text a
// round hands to the engine, and the figures a finished game hands to the end of
// a game (finishgame).
//
//   game.startgame(gametextof(state.text), state.clearmojisuu);
//   ... keys until KeyOutcome::finished ...
//   finishgame(state, figuresof(game, state.text));
#include "core/game/finishgame.h"
#include "core/game/wordprep.h"
#include "core/romaji/typinggame.h"

namespace n7v {

GameText gametextof(const QuestionText& text);
GameFigures figuresof(const TypingGame& game, const QuestionText& text);

}  // namespace n7v
