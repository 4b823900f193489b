#pragma once
// The program's own players: each file opened plays through the back-end of its
// kind (the synthesizer for MIDI files, Qt Multimedia for the others), loaded
// once per run off the window's thread. Until the back-end is ready a player
// only remembers what it was told, and then opens the file and plays it if it
// should still be playing: a window that opens a tune never waits for it.
#include "platform/mediabackends.h"
#include "platform/mediaplayer.h"

namespace n7v {

class FilePlayers final : public MediaPlayers {
public:
    FilePlayers() = default;
    // Back-ends loaded by `load` (tests).
    explicit FilePlayers(MediaBackends::Load load);
    std::unique_ptr<MediaPlayer> make() override;

private:
    MediaBackends backends_;
};

}  // namespace n7v
