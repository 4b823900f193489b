#pragma once
// How a mode button shows the game window. The title window is given an opener
// when it is made: the program's opens the game window over the title
// (opengamewindow), a test's may watch the hand-over without a game window. The
// title opens one game window at a time.
//
//   frame.settitlewindow(new frmtitle(context, opengamewindow, &frame));
//   auto* title = new frmtitle(context, [](WindowContext&, const ModeChoice& chosen, QWidget&) {
//       ...;   // a test: what the game window would have opened on
//       return nullptr;
//   });
#include "core/game/modechoice.h"

#include <functional>

class QWidget;

namespace n7v {

class WindowContext;
class frmbase;

// Makes and shows the game window of a mode over the title window; it may return
// nullptr (tests).
using GameWindowOpener = std::function<frmbase*(WindowContext& context, const ModeChoice& chosen, QWidget& title)>;

// The program's opener: a new game window on the chosen mode, shown over the title.
frmbase* opengamewindow(WindowContext& context, const ModeChoice& chosen, QWidget& title);

}  // namespace n7v
