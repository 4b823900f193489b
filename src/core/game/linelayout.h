#pragma once
// Where the game window's three question lines stand and which of them show, as
// windowsiti.ini sets them, each array in the order romaji, hiragana, display text.
// With the keyboard guide on, a line placed where the keyboard stands is hidden (in
// memory only, the file is not changed): a scrolling line whose offset is beyond
// 3120 twips, a fixed-row pair beyond 2880 twips.
#include "core/common/settings.h"

#include <array>

namespace n7v {

inline constexpr int keyguidescrolllimit = 3120;  // twips below the top of the lines' area
inline constexpr int keyguidefixedlimit = 2880;

struct LineLayout {
    std::array<int, 3> scroll{};  // offsets in twips
    std::array<int, 3> fixed{};
    std::array<bool, 3> viewscroll{};
    std::array<bool, 3> viewkotei{};
};

LineLayout linelayout(const WindowsitiSettings& windowsiti, bool keyguide);

}  // namespace n7v
