#pragma once
// The score windows lie over one another inside the frame, and the one underneath
// stays enabled (the chooser under the ranking window). Marked as sub-windows of
// the frame, their access keys only reach them while the focus is inside them, so
// only the window in front takes keys. A top-level window (in some tests) is left
// as it is.
class QWidget;

namespace n7v {

void takekeysonlyinfront(QWidget& window);
// Shows, raises and focuses a window that has just been built, with the focus on `first`.
void bringtofront(QWidget& window, QWidget* first);

}  // namespace n7v
