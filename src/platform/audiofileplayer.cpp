#include "platform/audiofileplayer.h"

#include "core/common/fileops.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace n7v {

AudioFilePlayer::AudioFilePlayer()
    : output_(std::make_unique<QAudioOutput>())
    , player_(std::make_unique<QMediaPlayer>())
{
    player_->setAudioOutput(output_.get());
}

AudioFilePlayer::~AudioFilePlayer() { player_->stop(); }

void AudioFilePlayer::open(const QString& path)
{
    player_->stop();
    // Only a regular file is handed to the backend: a missing file, a folder,
    // a FIFO or a device stays silent instead of blocking the player.
    player_->setSource(
        notregularfile(path).isEmpty() ? QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()) : QUrl());
}

void AudioFilePlayer::play()
{
    if (!player_->source().isEmpty()) player_->play();
}

void AudioFilePlayer::pause() { player_->pause(); }

void AudioFilePlayer::stop() { player_->stop(); }

void AudioFilePlayer::close()
{
    player_->stop();
    player_->setSource(QUrl());
}

bool AudioFilePlayer::isplaying() const { return player_->playbackState() == QMediaPlayer::PlayingState; }

}  // namespace n7v
