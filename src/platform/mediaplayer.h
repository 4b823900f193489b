#pragma once
// Music by file name: the game window's player of the custom-word music and the
// devices of the ending's media commands. A file, device or soundfont that is
// missing means silence, never an error.
#include <QString>
#include <functional>
#include <memory>

namespace n7v {

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Loads the file anew; playback starts with play().
    virtual void open(const QString& path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    // Stops and rewinds.
    virtual void stop() = 0;
    virtual void close() = 0;
    virtual bool isPlaying() const = 0;
};

// MIDI files (.mid, .midi, .rmi) play through the software synthesizer, every other
// file through Qt Multimedia.
bool isMidiFile(const QString& path);

using MediaPlayerFactory = std::function<std::unique_ptr<MediaPlayer>()>;

// A player that chooses its way of playing from each file it opens.
std::unique_ptr<MediaPlayer> makeMediaPlayer();
// Tests install a factory of scripted players; an empty factory restores the real one.
void setMediaPlayerFactory(MediaPlayerFactory factory);

}  // namespace n7v
