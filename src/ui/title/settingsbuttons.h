#pragma once
// The title button of the window that edits each settings file, by the file's
// settings type (core/common/settingsfiles.h): the title lays its settings buttons
// out from it, and the tests open every file's window through it. A file of the
// catalogue without its branch here fails to compile.
//
//   if (constexpr std::optional<TitleButton> b = editorbutton<HaikeiSettings>()) (title.*b->member)->click();
#include "core/common/passwords.h"
#include "core/common/settings.h"
#include "ui/title/frmtitle.h"

#include <optional>
#include <type_traits>

namespace n7v {

struct TitleButton {
    QPushButton* frmtitle::*member;
    const char* name;
    const char16_t* caption;
    int left;
    int top;
    void (frmtitle::*handler)();
};

// The title button whose window edits a settings file; none for a file no window edits.
template <typename Settings> constexpr std::optional<TitleButton> editorbutton()
{
    using S = Settings;
    using T = TitleButton;
    if constexpr (std::is_same_v<S, RomakanaSettings>)
        return T{&frmtitle::cmdnyuuryokusetting, "cmdnyuuryokusetting", u"入力方式設定(&1)", 5760, 4080,
            &frmtitle::cmdnyuuryokusetting_Click};
    else if constexpr (std::is_same_v<S, KeyviewSettings>)
        return T{&frmtitle::cmdkeysetting, "cmdkeysetting", u"ローマ字表示設定(&2)", 5760, 4440,
            &frmtitle::cmdkeysetting_Click};
    else if constexpr (std::is_same_v<S, WindowsitiSettings>)
        return T{&frmtitle::cmdwindowitisetting, "cmdwindowitisetting", u"各文字表示設定(&3)", 5760, 4800,
            &frmtitle::cmdwindowitisetting_Click};
    else if constexpr (std::is_same_v<S, KeyhairetuSettings>)
        return T{
            &frmtitle::cmdkeygaido, "cmdkeygaido", u"キー配列表示設定(&4)", 5760, 5160, &frmtitle::cmdkeygaido_Click};
    else if constexpr (std::is_same_v<S, TimeSettings>)
        return T{
            &frmtitle::cmdtimesetting, "cmdtimesetting", u"時間設定(&5)", 5760, 5520, &frmtitle::cmdtimesetting_Click};
    else if constexpr (std::is_same_v<S, JisakuSettings>)
        return T{&frmtitle::cmdjisakusetting, "cmdjisakusetting", u"自作ワード設定(&7)", 5760, 6240,
            &frmtitle::cmdjisakusetting_Click};
    else if constexpr (std::is_same_v<S, PasswordEntries>)
        return T{&frmtitle::cmdpasssetting, "cmdpasssetting", u"パスワード設定(&8)", 7560, 4080,
            &frmtitle::cmdpasssetting_Click};
    else if constexpr (std::is_same_v<S, MiniSettings>)
        return T{&frmtitle::cmdmini, "cmdmini", u"省スペース設定(&9)", 7560, 4440, &frmtitle::cmdmini_Click};
    else if constexpr (std::is_same_v<S, HaikeiSettings>)
        return T{&frmtitle::cmdhaikeisetting, "cmdhaikeisetting", u"プレイ背景設定(&V)", 7560, 4800,
            &frmtitle::cmdhaikeisetting_Click};
    else if constexpr (std::is_same_v<S, AnimeSettings>)
        return std::nullopt;  // a fresh start writes it; no window edits it
    else
        static_assert(sizeof(S) == 0, "a settings file needs the title button of the window that edits it");
}

}  // namespace n7v
