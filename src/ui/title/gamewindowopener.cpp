/*
 * The program's GameWindowOpener makes the chosen mode's game window with frmbase::make, given the
 * title, shows it and returns it.
 */
#include "ui/title/gamewindowopener.h"

#include "ui/game/frmbase.h"

namespace n7v {

frmbase* opengamewindow(WindowContext& context, const ModeChoice& chosen, QWidget& title)
{
    frmbase* game = frmbase::make(context, chosen, &title);
    game->show();
    return game;
}

}  // namespace n7v
