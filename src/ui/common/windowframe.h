#pragma once
// Window frame: the few steps every window but the title window takes when it
// opens, so that all windows look and lock the same way. What a step needs of the
// program around the window (the client area, the frame, the title's caption and
// icon) comes from the window's context (ui/common/windowcontext.h).
//
//   lockparent(parent, window)  disable the window that opened this one (it stays visible
//                               and keeps its look) until unlockparent; a covered window
//                               stays disabled anyway
//   unlockparent(parent, window) enable it again once every window that locked it has
//                               freed it; call it in OK, cancel/return AND in the close
//                               handler, so the close box frees the parent too
//   copytitleicon(context, window) the title window's icon becomes this window's icon
//   placeonparent(window, p)    put the window's top-left corner on the parent's
//   makecaption(context, window, own) caption = title caption + "　" (U+3000) + own text
//   applyhaikei(window, img)    play background from data/setting/haikei.ini:
//                               back colour, and unless switched off, the picture in
//                               img (stretched to 9975 x 7695 twips, or at its own size)
//
// Calling order in a window's load: lockparent (if it locks), placeonparent (if it is
// a full-size window), copytitleicon, makecaption, applyhaikei, then its own work.
// applyframe() runs the first four steps as the window's row of frametable says.
//
// Kinds of window:
//   full-size  9915 x 7635 twips, no border, a child of the frame's client area
//              lying exactly over its parent: use makefullsize() before placing it.
//   small      a fixed dialog with a border, placed by the windowing system: make it
//              a top-level window owned by the frame (the context's dialogowner()), never
//              a Qt child of the window it disables, since disabling a widget disables
//              its children.
//
// Only the window in front takes keys (ui/common/windowstack.h): the title window and
// every full-size window lie in the frame's client area as a stack, and every window
// under the front one is disabled, so its access keys, Enter, Esc and buttons do
// nothing until it is in front again (its focus then comes back). A window gets this
// for free: makefullsize() (and so applyframe() for a full-size row) puts it on the
// stack, and the title window joins it when it is made. Small windows are top-level
// dialogs that lock the title window (applyframe() with a locking row), so the title
// takes no keys either while one is open; Esc and Enter reach only the dialog.
// lockparent/unlockparent and the cover are kept apart: a covered window stays
// disabled after an unlock until the window over it closes.
//
// Windows talk by values and signals: what a window needs from the one that opens it
// is a value given to its constructor (the chosen mode is a ModeChoice,
// core/game/modechoice.h); what happened in it (closed, saved, chosen) it reports by a
// signal the opener connects, and the opener updates its own controls. No window
// reads or writes another window's controls. Example: the title window's playmode()
// opens frmbase(chosen) and restarts its ticker on frmbase::closed; frmmini::minisaved
// hands the small-window settings to the title, which sets its own icon and caption.
//
// Every caption and icon is taken from the context at the moment a window opens, so a
// caption changed by the small-window setting reaches every window opened afterwards.
#include <QIcon>
#include <QString>
#include <QStringView>

class QImage;
class QLabel;
class QPixmap;
class QWidget;

namespace n7v {

class WindowContext;

// `window` is the window that locks or frees its parent.
void lockparent(QWidget& parent, const QWidget& window);
void unlockparent(QWidget& parent, const QWidget& window);
void copytitleicon(const WindowContext& context, QWidget& window);
void placeonparent(QWidget& window, const QWidget& parent);
void makecaption(const WindowContext& context, QWidget& window, const QString& owntext);
void applyhaikei(QWidget& window, QLabel& imghaikei);

// The picture of a path, or a null picture when the path names no file that Qt
// can read as a picture (missing, a folder, a metafile, a damaged file, a JPEG cut
// short, a picture larger than Qt's reader holds); `problem` then says why, in
// words for the window. Safe on any thread.
QImage readpicture(const QString& path, QString* problem = nullptr);
// The background picture of a path, as readpicture.
QPixmap haikeipicture(const QString& path);
// Shows `picture` in `imghaikei` at (left, top) twips, stretched to 9975 x 7695
// twips or at its own size; a null picture hides it, leaving the back colour alone.
void showhaikeipicture(QLabel& imghaikei, const QPixmap& picture, bool stretch, double top, double left);

// Makes `window` a borderless child of the context's client area with the given client
// size in twips (default: the title window's 9915 x 7635), raised above the title and
// put on the client area's window stack: from its showing until it closes it is the
// window in front and the windows under it take no input.
void makefullsize(const WindowContext& context, QWidget& window, int widthTwips = 9915, int heightTwips = 7635);

// The stretched size of a background picture: 9975 x 7695 twips.
constexpr int haikeiWidthTwips = 9975;
constexpr int haikeiHeightTwips = 7695;

}  // namespace n7v
