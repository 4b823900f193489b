#pragma once
// Labels that react to a click, as the score windows' clickable captions, the password
// screen's passwords and the finger chart's keys do.
#include <functional>

class QLabel;

namespace n7v {

// Calls `handler` when `label` is clicked with the left button (on release, inside it)
// while it is enabled: never while its window is locked or lies under another.
void onlabelclick(QLabel* label, std::function<void()> handler);

}  // namespace n7v
