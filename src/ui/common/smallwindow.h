#pragma once
// A small window: a fixed-size dialog with a border, owned by the frame, with the
// frame steps, signals and ways out of every settings window (framedwindow.h).
//
//   class frmtimesetting : public SmallWindow {
//       frmtimesetting(WindowContext& context, QWidget* title)
//           : SmallWindow(context, frameof<frmtimesetting>(), title, 6315, 4230) { ... }
//   };
//   (new frmtimesetting(context, title))->show();
#include "ui/common/framedwindow.h"

namespace n7v {

// The OK and cancel buttons of the small windows: narrower than the standard button,
// so that the cancel button at its place stays inside the window.
constexpr int dialogButtonWidthTwips = 1455;

class SmallWindow : public FramedWindow {
    Q_OBJECT
public:
    // `frame` is the window's row of the frame table; `parent` the window it locks.
    SmallWindow(WindowContext& context, const NamedFrame& frame, QWidget* parent, int widthTwips, int heightTwips);
};

}  // namespace n7v
