#pragma once
// The windows that lie in the frame's client area (the title window and every
// full-size window over it) form a stack: the one raised last and still open is
// the window in front. Only it takes input: every window under it is disabled,
// so its access keys, Enter and Esc, its buttons and its mouse clicks do nothing
// until the windows over it have closed. A window that comes to the front again
// gets back the focus it had when it was covered.
//
// A window's own lock (lockparent, for a window a settings window opened from)
// is kept apart from the cover: a window takes input when it is in front AND not
// locked, so a small dialog that locks the title and a full-size window over it
// never undo each other. A window locked by several windows it opened stays locked
// until the last of them has closed. Locked or covered, a window keeps its look
// (ui/common/windowinput.h).
//
// Windows join by themselves: makefullsize() joins the window it places in the
// client area, and the title window joins it when it is made. Nothing else is needed.
class QObject;
class QWidget;

namespace n7v {

// Puts `window` on the stack of its parent widget (the client area); a top-level
// window has no stack and is left alone.
void joinwindowstack(QWidget& window);

// Locks or frees `window` for `holder`, a window it opened (lockparent/unlockparent).
// It stays locked while any holder holds it: freeing twice, or for a holder that never
// locked it, changes nothing, and a holder deleted without freeing it frees it. A
// window on a stack stays disabled while another window covers it, whatever its lock.
// A click on a locked window raises the window that locked it last (or the one in
// front of that, should it be locked too) and gives it the keyboard back.
void setwindowlocked(QWidget& window, const QObject& holder, bool locked);

// Whether `window` lies on a stack under another open window.
bool iswindowcovered(const QWidget& window);

}  // namespace n7v
