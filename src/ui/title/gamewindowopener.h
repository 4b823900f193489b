#pragma once
// How a mode button shows the game window. The title window only sets its hidden
// labels and calls opengamewindow(); whoever builds the game window installs the
// opener once at start-up (main.cpp), so the title window needs no knowledge of it
// and tests can watch the hand-over.
//
//   setgamewindowopener([] { (new frmbase)->show(); });
#include <functional>

namespace n7v {

using GameWindowOpener = std::function<void()>;

void setgamewindowopener(GameWindowOpener opener);  // an empty opener opens nothing
void opengamewindow();

}  // namespace n7v
