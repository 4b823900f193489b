#pragma once
// Every window's frame in one table: which window it locks, whose position it takes,
// how its caption is built and how large it is. A row is found by the window's type,
// so a window without its row (or with two) fails to compile. applyframe() runs a
// window's steps from its row, so each window only names itself and its parent.
//
//   frmkeysetting(...) : FramedWindow(context, frameof<frmkeysetting>(), title, ...)
//   applyframe(context, *this, opener(), framerow<frmscore2>());
#include <QMetaObject>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <tuple>
#include <type_traits>

class QWidget;

namespace n7v {

class WindowContext;

class frmabout;
class frmall1rank;
class frmbase;
class frmending;
class frmhaikei;
class frmhitkanbyou;
class frmjisakusetting;
class frmkeygaido;
class frmkeysetting;
class frmmini;
class frmnyuuryokusetting;
class frmpassword;
class frmrankother;
class frmrireki;
class frmscore;
class frmscore2;
class frmscorechoose;
class frmscorederite;
class frmtimesetting;
class frmtitle;
class frmwindowsitisetting;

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
    bool locksParent;
    Placement placement;
    CaptionRule caption;
    QStringView ownText;
    int widthTwips;  // client area; 0 for small windows (their own layout sets it)
    int heightTwips;
};

// A row of the table: the window, the window it locks or is placed on, and its frame.
template <typename Window, typename Parent> struct Frame {
    using window = Window;
    using parent = Parent;
    FrameRow row;
};

inline constexpr auto frametable = [] {
    using P = Placement;
    using C = CaptionRule;
    constexpr auto row = [](bool locks, Placement placement, CaptionRule caption, QStringView ownText = {},
                             int width = 9915, int height = 7635) {
        return FrameRow{locks, placement, caption, ownText, width, height};
    };
    constexpr auto smallrow = [](CaptionRule caption, QStringView ownText) {
        return FrameRow{true, Placement::NotPlaced, caption, ownText, 0, 0};
    };
    return std::tuple{
        Frame<frmbase, frmtitle>{row(false, P::OverParent, C::BuiltByWindow)},
        Frame<frmscore, frmbase>{row(false, P::OverParent, C::BuiltByWindow, {}, 9915, 9600)},
        Frame<frmkeysetting, frmtitle>{row(true, P::OverParent, C::TitleAndOwnText, u"初期ローマ字表示設定")},
        Frame<frmwindowsitisetting, frmtitle>{row(true, P::OverParent, C::TitleAndOwnText, u"各文字表示設定")},
        Frame<frmjisakusetting, frmtitle>{row(true, P::OverParent, C::TitleAndOwnText, u"自作ワード設定")},
        Frame<frmkeygaido, frmtitle>{row(true, P::OverParent, C::TitleAndOwnText, u"運指表各設定")},
        Frame<frmhaikei, frmtitle>{row(true, P::OverParent, C::TitleAndOwnText, u"プレイ背景設定")},
        Frame<frmpassword, frmtitle>{row(true, P::OverParent, C::TitleAndOwnText, u"パスワード設定")},
        Frame<frmscorechoose, frmtitle>{row(true, P::OverParent, C::TitleAndOwnText, u"成績表示選択")},
        Frame<frmnyuuryokusetting, frmtitle>{smallrow(C::TitleAndOwnText, u"入力方式の設定")},
        Frame<frmtimesetting, frmtitle>{smallrow(C::TitleAndOwnText, u"開始カウント設定")},
        Frame<frmmini, frmtitle>{smallrow(C::TitleAndOwnText, u"省スペース設定")},
        Frame<frmabout, frmtitle>{smallrow(C::DesignCaption, u"About")},
        Frame<frmending, frmpassword>{row(true, P::OverParent, C::TitleAndOwnText, u"エンディング")},
        // The ranking window locks nothing; its return and close enable the chooser.
        Frame<frmscore2, frmscorechoose>{row(false, P::OverParent, C::BuiltByWindow)},
        Frame<frmall1rank, frmscorechoose>{row(true, P::OverParent, C::TitleAndOwnText, u"全成績一覧")},
        Frame<frmrireki, frmscorechoose>{row(false, P::OverParent, C::BuiltByWindow, {}, 9915, 8295)},
        Frame<frmhitkanbyou, frmscore2>{row(true, P::BelowParent3300, C::BuiltByWindow, {}, 9915, 2625)},
        Frame<frmrankother, frmscore2>{row(false, P::OverParent, C::BuiltByWindow)},
        Frame<frmscorederite, frmscore2>{smallrow(C::DesignCaption, u"成績削除確認")},
    };
}();

namespace frametablelookup {

template <typename Window, typename... Frames> constexpr std::size_t rowcount(const std::tuple<Frames...>&)
{
    return (std::size_t{std::is_same_v<Window, typename Frames::window>} + ... + 0);
}

template <typename Window, typename... Frames> constexpr std::size_t rowindex(const std::tuple<Frames...>&)
{
    constexpr bool matches[] = {std::is_same_v<Window, typename Frames::window>...};
    std::size_t index = 0;
    while (index + 1 < sizeof...(Frames) && !matches[index]) ++index;
    return index;
}

}  // namespace frametablelookup

// The row of a window, found at compile time.
template <typename Window> constexpr const FrameRow& framerow()
{
    static_assert(frametablelookup::rowcount<Window>(frametable) == 1, "a window needs one row in frametable");
    return std::get<frametablelookup::rowindex<Window>(frametable)>(frametable).row;
}

// What a window hands the base class that frames it: its row, and its class name,
// which becomes its object name.
struct NamedFrame {
    const FrameRow& row;
    QString name;
};

template <typename Window> NamedFrame frameof()
{
    return {framerow<Window>(),
        QString::fromLatin1(Window::staticMetaObject.className()).section(QStringLiteral("::"), -1)};
}

// Runs the frame steps of `row` in the calling order: lockparent, full-size sizing and
// placeonparent, copytitleicon, makecaption. `parent` may be nullptr where the row
// needs none. applyhaikei stays with the window, since a few windows paint their
// background their own way.
void applyframe(const WindowContext& context, QWidget& window, QWidget* parent, const FrameRow& row);

}  // namespace n7v
