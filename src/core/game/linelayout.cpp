/*
 * Copies the offsets and show flags of windowsiti.ini into three-entry arrays, where a setting of
 * 1 means shown. With the keyboard guide on, each line whose offset passes its limit is hidden.
 */
#include "core/game/linelayout.h"

namespace n7v {

LineLayout linelayout(const WindowsitiSettings& w, bool keyguide)
{
    LineLayout layout;
    layout.scroll = {int(w.itienglishscroll), int(w.itihiraganascroll), int(w.itikanjiscroll)};
    layout.fixed = {int(w.itienglishkotei), int(w.itihiraganakotei), int(w.itikanjikotei)};
    layout.viewscroll = {w.viewenglishscroll == 1, w.viewhiraganascroll == 1, w.viewkanjiscroll == 1};
    layout.viewkotei = {w.viewenglishkotei == 1, w.viewhiraganakotei == 1, w.viewkanjikotei == 1};
    if (!keyguide) return layout;
    // An offset equal to its limit still shows.
    for (size_t i = 0; i < layout.scroll.size(); ++i) {
        if (layout.scroll[i] > keyguidescrolllimit) layout.viewscroll[i] = false;
        if (layout.fixed[i] > keyguidefixedlimit) layout.viewkotei[i] = false;
    }
    return layout;
}

}  // namespace n7v
