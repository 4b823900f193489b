#pragma once
// What the game window needs of its mode before a game can start: the mode's
// records, its word lists and the typing engine. All of it comes from files and
// the word lists, none from the window, so the window has it worked out on another
// thread while it shows itself.
//
//   PreparedMode prepared = preparemode(state);  // state: mode, folder, custom-word settings
//   if (!prepared.setup.ok) show(prepared.setup.message);
#include "core/game/gamestate.h"
#include "core/game/modesetup.h"
#include "core/romaji/typinggame.h"

#include <memory>

namespace n7v {

struct PreparedMode {
    // The state given, with the records read (loadrecords) and the word lists set up
    // (setupmode).
    GameState state;
    SetupResult setup;
    // The engine for the mode's games; none when the mode cannot be set up.
    std::unique_ptr<TypingGame> game;
};

// Reads the records of state.folder and sets up state.row with the custom-word
// settings in state.jisaku, then makes the engine from the spelling preferences and
// the passwords on disk.
PreparedMode preparemode(GameState state);

}  // namespace n7v
