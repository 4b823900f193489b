#pragma once
// The mode the player chose: made by the title window (or the record chooser) and
// handed by value to the window it opens, and on from there (game window → result
// screen, ranking window → its graph, per-item rankings and history). It carries the
// mode's row of the mode table, so that no window or game looks the mode up again;
// the other fields keep the names of the hidden labels that carried them between
// windows.
//
//   std::optional<ModeChoice> chosen = choosemode(u"cmdtango"_s, InputMethod::kana);
//   if (chosen) ...   // the kana Japanese words: their folder, "145", "かな日本語", kana, "8k"
#include "core/common/inputmethod.h"

#include <QString>

#include <optional>

namespace n7v {

struct mode;

struct ModeChoice {
    QString lblfolder;  // the mode's folder: every record file of the mode is this folder + its name
    QString lblfoldernumber;  // makefoldernumber(lblfolder), "104"
    QString lblcmdcaption;  // the mode's caption in the opening window's words: "日本語", "日本語ローマ字"
    InputMethod nyuuryoku = InputMethod::roma;
    QString lbl8k2ch;  // the mode's theme, "8k"
    const mode* row = nullptr;  // the mode's row of the mode table (none: a folder of no mode)

    bool operator==(const ModeChoice&) const = default;
};

// The choice of a mode row, captioned as the title window and the game window say it.
ModeChoice playchoice(const mode& row, InputMethod nyuuryoku);
// The choice of a mode row, captioned as the score windows say it ("日本語ローマ字").
ModeChoice scorechoice(const mode& row);

// The mode a title button opens with the input method of romakana.ini (none when the
// file holds neither "roma" nor "kana"): nothing when a paired button gets no input
// method; a single mode is played with romaji input then.
std::optional<ModeChoice> choosemode(const QString& titlebutton, std::optional<InputMethod> nyuuryoku);

}  // namespace n7v
