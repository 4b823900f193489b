#pragma once
// Plays a sound file (wav, mp3, ogg ...) through Qt Multimedia.
#include "platform/mediaplayer.h"

class QMediaPlayer;
class QAudioOutput;

namespace n7v {

class AudioFilePlayer final : public MediaPlayer {
public:
    AudioFilePlayer();
    ~AudioFilePlayer() override;
    void open(const QString& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;
    bool isplaying() const override;

private:
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace n7v
