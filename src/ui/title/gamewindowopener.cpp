#include "ui/title/gamewindowopener.h"

namespace n7v {

namespace {
GameWindowOpener& installedOpener()
{
    static GameWindowOpener opener;
    return opener;
}
}  // namespace

void setgamewindowopener(GameWindowOpener opener) { installedOpener() = std::move(opener); }

void opengamewindow()
{
    if (installedOpener()) installedOpener()();
}

}  // namespace n7v
