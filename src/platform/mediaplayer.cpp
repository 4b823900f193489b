#include "platform/mediaplayer.h"

#include "platform/mediabackend.h"

#include <QFileInfo>

namespace n7v {
namespace {

// Opens each file with the player that suits it, keeping that player until the next file.
class FilePlayer final : public MediaPlayer {
public:
    void open(const QString& path) override
    {
        const bool midi = ismidifile(path);
        if (!current_ || midi != currentIsMidi_) {
            if (current_) current_->close();
            const MediaBackendMaker make = mediabackendmaker();
            current_.reset(make ? make(midi) : nullptr);
            currentIsMidi_ = midi;
        }
        if (current_) current_->open(path);
    }
    void play() override
    {
        if (current_) current_->play();
    }
    void pause() override
    {
        if (current_) current_->pause();
    }
    void stop() override
    {
        if (current_) current_->stop();
    }
    void close() override
    {
        if (current_) current_->close();
    }
    bool isplaying() const override { return current_ && current_->isplaying(); }

private:
    std::unique_ptr<MediaPlayer> current_;
    bool currentIsMidi_ = false;
};

class FilePlayers final : public MediaPlayers {
public:
    std::unique_ptr<MediaPlayer> make() override { return std::make_unique<FilePlayer>(); }
};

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
