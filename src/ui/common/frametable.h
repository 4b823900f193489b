#pragma once
// Every window's frame in one table: which window it locks, whose position it takes,
// how its caption is built and how large it is. applyframe() runs a window's steps
// from its row, so each window only names itself and its parent.
#include <QList>
#include <QString>
#include <QStringView>

class QWidget;

namespace n7v {

class WindowContext;

enum class Placement {
    NotPlaced,  // small window: the windowing system places it
    OverParent,  // full-size: Top and Left of the parent
    BelowParent3300,  // the parent's Left, 3300 twips below the parent's Top
};

enum class CaptionRule {
    TitleAndOwnText,  // title caption, "　", ownText
    BuiltByWindow,  // the window builds it from the mode (game, score and ranking windows)
    DesignCaption,  // ownText as it stands, not built from the title
};

struct FrameRow {
    QString window;
    QString parent;  // the window it locks or is placed on
    bool locksParent;
    Placement placement;
    CaptionRule caption;
    QString ownText;
    int widthTwips;  // client area; 0 for small windows (their own layout sets it)
    int heightTwips;
};

const QList<FrameRow>& frametable();
// The row of a window; a window missing from the table is a programming error
// (asserted) and gets a row that does nothing but copy the icon.
const FrameRow& framerow(QStringView window);

// Runs the frame steps of `window`'s row in the calling order: lockparent,
// full-size sizing and placeonparent, copytitleicon, makecaption. `parent` may be
// nullptr where the row needs none. applyhaikei stays with the window, since a few
// windows paint their background their own way.
void applyframe(const WindowContext& context, QWidget& window, QWidget* parent, QStringView name);

}  // namespace n7v
