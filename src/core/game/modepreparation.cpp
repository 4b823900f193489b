/*
 * Reads the mode's records and runs the set-up. Only when the set-up succeeds does it build the
 * typing engine from the key view settings, the input method, the mode row and the demonstration
 * rule.
 */
#include "core/game/modepreparation.h"

#include "core/common/passwords.h"
#include "core/common/settings.h"
#include "core/game/gameround.h"

namespace n7v {

PreparedMode preparemode(GameState state)
{
    PreparedMode prepared;
    loadrecords(state);
    prepared.setup = setupmode(state);
    if (prepared.setup.ok) {
        EngineSettings settings;
        settings.keyviewflags = KeyViewFlags::fromvalues(readkeyview().keyviewflags);
        settings.nyuuryoku = state.nyuuryoku;
        settings.row = state.row;
        settings.pcdemonstration = pcdemonstrationapplies(
            state.jisaku.pcdemo == 1, state.row, passwordentered(readpasswordini(), demonstrationPassword));
        prepared.game = std::make_unique<TypingGame>(settings);
    }
    // The state is moved out last, after the set-up and the engine settings have read it.
    prepared.state = std::move(state);
    return prepared;
}

}  // namespace n7v
