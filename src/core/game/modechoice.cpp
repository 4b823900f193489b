/*
 * Builds the ModeChoice a window is opened with from a mode table row; the choices differ only in
 * caption and input method.
 */
#include "core/game/modechoice.h"

#include "core/common/modetable.h"

namespace n7v {

ModeChoice playchoice(const mode& row, InputMethod nyuuryoku)
{
    return ModeChoice{row.folder, row.foldernumber(), row.playcaption, nyuuryoku, row.theme, &row};
}

ModeChoice scorechoice(const mode& row)
{
    return ModeChoice{
        row.folder, row.foldernumber(), row.scorecaption, row.side.value_or(InputMethod::roma), row.theme, &row};
}

std::optional<ModeChoice> choosemode(const QString& titlebutton, std::optional<InputMethod> nyuuryoku)
{
    const mode* row = modeforbutton(titlebutton, nyuuryoku);
    if (!row) return std::nullopt;
    // A found row with no input method given is played with romaji.
    return playchoice(*row, nyuuryoku.value_or(InputMethod::roma));
}

}  // namespace n7v
