#include "platform/fileplayer.h"

#include "core/common/fileops.h"

namespace n7v {
namespace {

class FilePlayer final : public MediaPlayer {
public:
    explicit FilePlayer(MediaBackends& backends)
        : backends_(backends)
    {
    }

    void open(const QString& path) override
    {
        path_ = path;
        playing_ = false;
        const bool midi = ismidifile(path);
        if (midi == midi_ && (current_ || waiting_)) {
            if (current_) current_->open(path);
            return;
        }
        dropplayer();
        midi_ = midi;
        if (!notregularfile(path).isEmpty()) return;  // silence, without loading anything for it
        waiting_ = std::make_unique<QObject>();
        backends_.whenready(midi, waiting_.get(), [this](MediaBackend* backend) { attach(backend); });
    }
    void play() override
    {
        playing_ = true;
        if (current_) current_->play();
    }
    void pause() override
    {
        playing_ = false;
        if (current_) current_->pause();
    }
    void stop() override
    {
        playing_ = false;
        if (current_) current_->stop();
    }
    void close() override
    {
        playing_ = false;
        path_.clear();
        if (current_) current_->close();
    }
    bool isplaying() const override { return current_ && current_->isplaying(); }

private:
    // The back-end is ready: what was asked meanwhile is done now.
    void attach(MediaBackend* backend)
    {
        waiting_.reset();
        current_.reset(backend ? backend->make() : nullptr);
        if (!current_ || path_.isEmpty()) return;
        current_->open(path_);
        if (playing_) current_->play();
    }
    void dropplayer()
    {
        waiting_.reset();  // a back-end still on its way no longer comes here
        if (current_) current_->close();
        current_.reset();
    }

    MediaBackends& backends_;
    QString path_;
    bool playing_ = false;  // play() was the last word
    bool midi_ = false;
    std::unique_ptr<MediaPlayer> current_;
    std::unique_ptr<QObject> waiting_;  // while the back-end of `midi_` is loading
};

}  // namespace

FilePlayers::FilePlayers(MediaBackends::Load load)
    : backends_(std::move(load))
{
}

std::unique_ptr<MediaPlayer> FilePlayers::make() { return std::make_unique<FilePlayer>(backends_); }

}  // namespace n7v
