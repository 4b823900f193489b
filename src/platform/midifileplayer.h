#pragma once
// Plays a standard MIDI file through the run's synthesizer (platform/synthesizer.h).
#include "platform/mediaplayer.h"

struct _fluid_player_t;

namespace n7v {

class Synthesizer;

class MidiFilePlayer final : public MediaPlayer {
public:
    // Without a synthesizer (no soundfont or no audio device) the player is silent.
    explicit MidiFilePlayer(Synthesizer* synthesizer);
    ~MidiFilePlayer() override;
    void open(const QString& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;
    bool isplaying() const override;

private:
    void releaseplayer();

    Synthesizer* synthesizer_;
    QString path_;
    _fluid_player_t* player_ = nullptr;
};

}  // namespace n7v
