#include "ui/common/frametable.h"

#include "ui/common/windowframe.h"

#include "platform/twips.h"

#include <QWidget>

namespace n7v {

namespace {

FrameRow row(const char* window, const char* parent, bool locks, Placement placement, CaptionRule caption,
    const QString& ownText, int width = 9915, int height = 7635)
{
    return FrameRow{
        QString::fromLatin1(window), QString::fromLatin1(parent), locks, placement, caption, ownText, width, height};
}

FrameRow smallrow(const char* window, const char* parent, CaptionRule caption, const QString& ownText)
{
    return row(window, parent, true, Placement::NotPlaced, caption, ownText, 0, 0);
}

}  // namespace

const QList<FrameRow>& frametable()
{
    using P = Placement;
    using C = CaptionRule;
    static const QList<FrameRow> rows = {
        row("frmbase", "frmtitle", false, P::OverParent, C::BuiltByWindow, {}),
        row("frmscore", "frmbase", false, P::OverParent, C::BuiltByWindow, {}, 9915, 9600),
        row("frmkeysetting", "frmtitle", true, P::OverParent, C::TitleAndOwnText,
            QStringLiteral("初期ローマ字表示設定")),
        row("frmwindowsitisetting", "frmtitle", true, P::OverParent, C::TitleAndOwnText,
            QStringLiteral("各文字表示設定")),
        row("frmjisakusetting", "frmtitle", true, P::OverParent, C::TitleAndOwnText, QStringLiteral("自作ワード設定")),
        row("frmkeygaido", "frmtitle", true, P::OverParent, C::TitleAndOwnText, QStringLiteral("運指表各設定")),
        row("frmhaikei", "frmtitle", true, P::OverParent, C::TitleAndOwnText, QStringLiteral("プレイ背景設定")),
        row("frmpassword", "frmtitle", true, P::OverParent, C::TitleAndOwnText, QStringLiteral("パスワード設定")),
        row("frmscorechoose", "frmtitle", true, P::OverParent, C::TitleAndOwnText, QStringLiteral("成績表示選択")),
        smallrow("frmnyuuryokusetting", "frmtitle", C::TitleAndOwnText, QStringLiteral("入力方式の設定")),
        smallrow("frmtimesetting", "frmtitle", C::TitleAndOwnText, QStringLiteral("開始カウント設定")),
        smallrow("frmmini", "frmtitle", C::TitleAndOwnText, QStringLiteral("省スペース設定")),
        smallrow("frmabout", "frmtitle", C::DesignCaption, QStringLiteral("About")),
        row("frmending", "frmpassword", true, P::OverParent, C::TitleAndOwnText, QStringLiteral("エンディング")),
        // The ranking window locks nothing; its return and close enable the chooser.
        row("frmscore2", "frmscorechoose", false, P::OverParent, C::BuiltByWindow, {}),
        row("frmall1rank", "frmscorechoose", true, P::OverParent, C::TitleAndOwnText, QStringLiteral("全成績一覧")),
        row("frmrireki", "frmscorechoose", false, P::OverParent, C::BuiltByWindow, {}, 9915, 8295),
        row("frmhitkanbyou", "frmscore2", true, P::BelowParent3300, C::BuiltByWindow, {}, 9915, 2625),
        row("frmrankother", "frmscore2", false, P::OverParent, C::BuiltByWindow, {}),
        smallrow("frmscorederite", "frmscore2", C::DesignCaption, QStringLiteral("成績削除確認")),
    };
    return rows;
}

const FrameRow& framerow(QStringView window)
{
    for (const FrameRow& r : frametable())
        if (r.window == window) return r;
    Q_ASSERT_X(false, "framerow", "window missing from the frame table");
    static const FrameRow unknown{{}, {}, false, Placement::NotPlaced, CaptionRule::BuiltByWindow, {}, 0, 0};
    return unknown;
}

void applyframe(const WindowContext& context, QWidget& window, QWidget* parent, QStringView name)
{
    const FrameRow& r = framerow(name);
    if (r.locksParent && parent) lockparent(*parent, window);
    if (r.placement != Placement::NotPlaced) {
        makefullsize(context, window, r.widthTwips, r.heightTwips);
        if (parent) placeonparent(window, *parent);
        if (parent && r.placement == Placement::BelowParent3300) window.move(window.x(), window.y() + px(3300));
    }
    copytitleicon(context, window);
    if (r.caption == CaptionRule::TitleAndOwnText)
        makecaption(context, window, r.ownText);
    else if (r.caption == CaptionRule::DesignCaption)
        window.setWindowTitle(r.ownText);
}

}  // namespace n7v
