#pragma once
// The kana pairs of the engine, taken from the all-kana drill that lists them.
#include "listrules.h"

namespace n7v::listrules {

KanaPairs enginekanapairs();

}  // namespace n7v::listrules
