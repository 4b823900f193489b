#pragma once
// The mode the player chose: made by the title window (or the record chooser) and
// handed by value to the window it opens, and on from there (game window → result
// screen, ranking window → its graph, per-item rankings and history). The fields keep
// the names of the hidden labels that carried them between windows.
#include "core/romaji/keyengine.h"

#include <QString>

namespace n7v {

struct ModeChoice {
    QString lblfolder;  // "data/tango/": every record file of the mode is this folder + its name
    QString lblfoldernumber;  // makefoldernumber(lblfolder), "104"
    QString lblcmdcaption;  // the mode's caption in the opening window's words: "日本語", "日本語ローマ字"
    InputMethod nyuuryoku = InputMethod::roma;
    QString lbl8k2ch;  // the mode's theme, "8k"
};

}  // namespace n7v
