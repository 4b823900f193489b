#include "ui/title/gamewindowopener.h"

#include "ui/game/frmbase.h"

#include <QPointer>

namespace n7v {

namespace {
GameWindowOpener& installedOpener()
{
    static GameWindowOpener opener;
    return opener;
}

QPointer<frmbase>& openGame()
{
    static QPointer<frmbase> game;
    return game;
}
}  // namespace

void setgamewindowopener(GameWindowOpener opener) { installedOpener() = std::move(opener); }

frmbase* opengamewindow(const ModeChoice& chosen)
{
    if (!installedOpener() || openGame()) return nullptr;
    openGame() = installedOpener()(chosen);
    return openGame();
}

}  // namespace n7v
