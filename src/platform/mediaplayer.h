#pragma once
// Music by file name: the game window's player of the custom-word music and the
// devices of the ending's media commands. A file, device or soundfont that is
// missing means silence, never an error.
#include <QString>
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
    virtual bool isplaying() const = 0;
};

// MIDI files (.mid, .midi, .rmi) play through the software synthesizer, every other
// file through Qt Multimedia.
bool ismidifile(const QString& path);

// Makes the players: each window that plays music has a player of its own.
class MediaPlayers {
public:
    virtual ~MediaPlayers() = default;
    virtual std::unique_ptr<MediaPlayer> make() = 0;
};

// Players that choose their way of playing from each file they open; tests install
// makers of scripted players, as they install a clock, random numbers and dialogs.
MediaPlayers& appmediaplayers();
void setappmediaplayers(MediaPlayers* players);  // nullptr restores the real players

}  // namespace n7v
