#pragma once
// The constants of the check numbers that guard a mode's record files. Every
// writer and every verifier (game window, password screen, score viewers)
// uses these same values: changing one makes every existing record set read
// as edited.
#include <cstdint>
#include <string_view>

namespace n7v {

// Start value of the status number (7 digits).
inline constexpr std::int64_t statusseed = 4817263;
// Start value of the rank-1 number (7 digits, not statusseed).
inline constexpr std::int64_t rank1seed = 6290417;
// Start value of the interval-file number (6 digits).
inline constexpr double checkseed = 538261;
// Weight of each interval, and multiplier of a history row's sum (1 digit).
inline constexpr int checkweight = 7;
// Multiplier of the integer part in makechecknumber (3 digits).
inline constexpr int checkscale = 613;
// Digit tables: digit d becomes the character at index d.
inline constexpr std::string_view statusdigits = "7302948516";
inline constexpr std::string_view checkdigits = "5918270364";

}  // namespace n7v
