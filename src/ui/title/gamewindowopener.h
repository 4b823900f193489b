#pragma once
// How a mode button shows the game window. The title window hands the chosen mode
// to opengamewindow(); whoever builds the game window installs the opener once at
// start-up (main.cpp), so tests can watch the hand-over without a game window.
// One game window at a time: while the last one opened is still there, a second
// call opens nothing.
//
//   setgamewindowopener([](const ModeChoice& chosen) {
//       auto* game = new frmbase(chosen);
//       game->show();
//       return game;
//   });
//   if (frmbase* game = opengamewindow(chosen)) connect(game, &frmbase::closed, ...);
#include "core/game/modechoice.h"

#include <functional>

namespace n7v {

class frmbase;

// Makes and shows the game window of a mode; it may return nullptr (tests).
using GameWindowOpener = std::function<frmbase*(const ModeChoice&)>;

void setgamewindowopener(GameWindowOpener opener);  // an empty opener opens nothing
// The game window opened, or nullptr when none was (no opener, or one still open).
frmbase* opengamewindow(const ModeChoice& chosen);

}  // namespace n7v
