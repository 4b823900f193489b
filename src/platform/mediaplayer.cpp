/*
 * Chooses the playing method by file suffix and holds the player maker in use: the one passed to
 * setappmediaplayers if any, else a FilePlayers made on first use.
 */
#include "platform/mediaplayer.h"

#include "platform/fileplayer.h"

#include <QFileInfo>

namespace n7v {
namespace {

MediaPlayers* installedPlayers = nullptr;

}  // namespace

bool ismidifile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("mid") || suffix == QLatin1String("midi") || suffix == QLatin1String("rmi");
}

MediaPlayers& appmediaplayers()
{
    static FilePlayers filePlayers;
    return installedPlayers ? *installedPlayers : filePlayers;
}

void setappmediaplayers(MediaPlayers* players) { installedPlayers = players; }

}  // namespace n7v
