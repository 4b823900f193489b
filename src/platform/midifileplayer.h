#pragma once
// Plays a standard MIDI file through FluidSynth with a General MIDI soundfont.
#include "platform/mediaplayer.h"

#include <QStringList>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;
struct _fluid_player_t;

namespace n7v {

// The General MIDI soundfonts that Debian installs, best first.
QStringList defaultsoundfonts();

class MidiFilePlayer final : public MediaPlayer {
public:
    explicit MidiFilePlayer(QStringList soundFonts = defaultsoundfonts());
    ~MidiFilePlayer() override;
    void open(const QString& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;
    bool isplaying() const override;

private:
    bool startsynth();
    void releaseplayer();
    void releasesynth();

    QStringList soundFonts_;
    QString path_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    _fluid_player_t* player_ = nullptr;
};

}  // namespace n7v
