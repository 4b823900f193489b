#pragma once
// The program's own icons, drawn at start-up: the normal icon (a key cap with a 7
// on a deep blue square) and the small-window icon (a strip window of the same
// colours), each at the sizes window managers ask for.
#include <QIcon>

namespace n7v {

QIcon programicon();
QIcon miniicon();

}  // namespace n7v
