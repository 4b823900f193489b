// Built into libn7v_media only: the back-ends behind the door of mediabackend.h.
#include "platform/mediabackend.h"

#include "platform/audiofileplayer.h"
#include "platform/midifileplayer.h"
#include "platform/synthesizer.h"

namespace n7v {
namespace {

class MidiBackend final : public MediaBackend {
public:
    explicit MidiBackend(std::unique_ptr<Synthesizer> synthesizer)
        : synthesizer_(std::move(synthesizer))
    {
    }
    MediaPlayer* make() override { return new MidiFilePlayer(synthesizer_.get()); }

private:
    std::unique_ptr<Synthesizer> synthesizer_;
};

class AudioBackend final : public MediaBackend {
public:
    MediaPlayer* make() override { return new AudioFilePlayer; }
};

}  // namespace
}  // namespace n7v

n7v::MediaBackend* n7v_loadmediabackend(bool midi, std::stop_token stop)
{
    if (!midi) return new n7v::AudioBackend;
    // Without a soundfont or an audio device the players are silent.
    auto synthesizer = n7v::Synthesizer::load(n7v::defaultsoundfonts(), std::move(stop));
    if (!synthesizer) return nullptr;
    return new n7v::MidiBackend(std::move(synthesizer));
}
