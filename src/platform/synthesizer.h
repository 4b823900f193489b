#pragma once
// The software synthesizer with its General MIDI soundfont. Reading the
// soundfont takes a second or more (Debian's is 148 MB), so the program loads it
// once, on a thread of its own, and every MIDI player plays through it. It plays
// one tune at a time, the one started last, and holds the audio device only
// while a player holds it: an idle program renders no silence.
//
//   auto synthesizer = Synthesizer::load(defaultsoundfonts(), stopToken);   // off the window's thread
//   if (synthesizer) player = new_fluid_player(synthesizer->synth());
#include <QStringList>

#include <memory>
#include <stop_token>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;
struct _fluid_player_t;

namespace n7v {

// The General MIDI soundfonts that Debian installs, best first.
QStringList defaultsoundfonts();

class Synthesizer {
public:
    // The synthesizer with the first of `soundFonts` that is a file; nullptr when
    // there is no such file, no audio device, the soundfont cannot be read or a
    // stop is requested meanwhile (the reading then ends soon).
    static std::unique_ptr<Synthesizer> load(const QStringList& soundFonts, std::stop_token stop);
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    _fluid_synth_t* synth() const { return synth_; }

    // `player` starts playing: a tune that another player was playing stops, and
    // the audio device opens if it is not open.
    void takeover(_fluid_player_t* player);
    // `player` paused: its notes end, if the synthesizer is still its own.
    void silence(_fluid_player_t* player);
    // `player` is about to go: the device closes and the synthesizer is left clean
    // for the next tune.
    void release(_fluid_player_t* player);

private:
    Synthesizer() = default;
    bool opendevice();
    void closedevice();

    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    _fluid_player_t* playing_ = nullptr;
};

}  // namespace n7v
