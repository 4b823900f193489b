#pragma once
// The ladder of 60 level names of the built-in modes (level j is reached at j
// times the mode's spacing in kana per minute). The custom-word modes start
// with the same names until the player renames them.
//
//   builtinlevelname(20) == "Ｃ級"
#include <QString>

namespace n7v {

constexpr int levelCount = 60;
QString builtinlevelname(int j);  // 0 to 59; "" outside

}  // namespace n7v
