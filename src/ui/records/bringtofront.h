#pragma once
// Shows, raises and focuses a score window that has just been built, with the
// focus on `first` (its button for Enter or Esc).
class QWidget;

namespace n7v {

void bringtofront(QWidget& window, QWidget* first);

}  // namespace n7v
