#pragma once
// The bookkeeping around a game: reading the mode's records when the window
// opens, verifying them before a game, starting a round and aborting one.
#include "core/game/gamestate.h"
#include "core/game/modesetup.h"

#include <QString>

namespace n7v {

class RandomSource;

// Reads allkeiken.ini and the first rows of the ranking of state.folder (those
// the status number guards) into state.records. A
// damaged set sets recordsdamaged and recordsmessage: the window shows the
// message and the mode's records are never written.
void loadrecords(GameState& state);

// fuseiflag = 0, then 1 when statusnumber.dat does not match the records in
// memory. A damaged set is not compared (and is never saved).
void checkstatusnumber(GameState& state);

// Outcome of a write of the record set: on failure nothing was changed.
struct SaveResult {
    bool ok = true;
    QString message;  // for the window when ok is false
};

// Rewrites allkeiken.ini and statusnumber.dat from the state.
SaveResult savekeiken(GameState& state);

// The start of a round at the end of the countdown: checks the records
// (fuseiflag; the window shows the tamper notice when it is 1 and the game is
// played all the same), clears the results of the last game and builds the
// question text. Returns the key line the engine builds from state.text.
KeyLine startround(GameState& state, RandomSource& random);

// Marks the start of typing (the engine's startplay): the millisecond clock
// and the time of day in whole seconds since midnight.
void markstart(GameState& state, double starttime, qint64 clockstart);

// Esc during play: adds the whole seconds since the start of typing (read
// twice from appclock()), the hits and one abort to the totals, saves them
// unless the records are flagged or damaged, and checks the records again. Does nothing
// when no game is in play.
SaveResult abortgame(GameState& state, qint64 hits);

}  // namespace n7v
