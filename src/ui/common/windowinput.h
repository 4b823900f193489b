#pragma once
// Whether a window takes input, without changing how it looks. A window under the one
// in front, or locked by a window it opened, is disabled so that no click, key, access
// key or focus reaches it; Qt would then paint its labels and buttons in the light grey
// of disabled controls. A window that takes no input here keeps the colours it had
// while it took input, and the controls it switched off itself (a mode button a password
// has not opened yet) keep their switched-off look.
//
//   setwindowinput(title, false);   // disabled, looks as before
//   setwindowinput(title, true);    // enabled, its own palette back
class QWidget;

namespace n7v {

void setwindowinput(QWidget& window, bool takesinput);

}  // namespace n7v
