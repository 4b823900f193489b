/*
 * Checks at compile time that each row's parent is the title window or has exactly one row, and
 * turns a row into the calls that frame a window.
 */
#include "ui/common/frametable.h"

#include "ui/common/windowframe.h"

#include "platform/twips.h"

#include <QWidget>

#include <tuple>
#include <type_traits>

namespace n7v {

namespace {

// A row's parent is the title window or a window with a row of its own.
template <typename... Frames> constexpr bool parentshaverows(const std::tuple<Frames...>& table)
{
    using frametablelookup::rowcount;
    // For example frmending's parent frmpassword has one row, so it passes; a parent with no row
    // fails the static_assert below.
    return (
        (std::is_same_v<typename Frames::parent, frmtitle> || rowcount<typename Frames::parent>(table) == 1) && ...);
}
static_assert(parentshaverows(frametable));

}  // namespace

void applyframe(const WindowContext& context, QWidget& window, QWidget* parent, const FrameRow& row)
{
    if (row.locksParent && parent) lockparent(*parent, window);
    if (row.placement != Placement::NotPlaced) {
        makefullsize(context, window, row.widthTwips, row.heightTwips);
        if (parent) placeonparent(window, *parent);
        // The window is placed on the parent first, then moved 3300 twips down; this is skipped
        // when there is no parent.
        if (parent && row.placement == Placement::BelowParent3300) window.move(window.x(), window.y() + px(3300));
    }
    copytitleicon(context, window);
    if (row.caption == CaptionRule::TitleAndOwnText)
        makecaption(context, window, row.ownText.toString());
    else if (row.caption == CaptionRule::DesignCaption)
        window.setWindowTitle(row.ownText.toString());
}

}  // namespace n7v
