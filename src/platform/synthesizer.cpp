#include "platform/synthesizer.h"

#include <QFile>
#include <QFileInfo>
#include <fluidsynth.h>

#include <algorithm>
#include <cstdio>

namespace n7v {
namespace {

// FluidSynth reports a missing audio device on stderr; the game stays silent instead.
void quietfluidlog(int, const char*, void*) { }

void silencefluidlog()
{
    static const bool done = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, quietfluidlog, nullptr);
        return true;
    }();
    (void)done;
}

// The soundfont is read through a loader of its own that gives up as soon as a
// stop is requested. FluidSynth hands a loader nothing but the name given to
// fluid_synth_sfload(), so that name is "&" and the address of the reading: no
// file has it, and FluidSynth's own loaders, tried after this one, refuse it at once.
struct SoundFontReading {
    QByteArray path;
    std::stop_token stop;
};

struct OpenSoundFont {
    std::FILE* file;
    std::stop_token stop;
};

void* opensoundfont(const char* name)
{
    void* address = nullptr;
    if (name[0] != '&' || std::sscanf(name, "&%p", &address) != 1) return nullptr;
    const auto* reading = static_cast<const SoundFontReading*>(address);
    std::FILE* file = std::fopen(reading->path.constData(), "rb");
    return file ? new OpenSoundFont{file, reading->stop} : nullptr;
}

// FluidSynth reads all the samples in one call; a stop is looked at between pieces.
int readsoundfont(void* buffer, fluid_long_long_t count, void* handle)
{
    constexpr fluid_long_long_t piece = 1 << 20;
    auto* open = static_cast<OpenSoundFont*>(handle);
    auto* into = static_cast<char*>(buffer);
    while (count > 0) {
        if (open->stop.stop_requested()) return FLUID_FAILED;
        const auto size = static_cast<size_t>(std::min(count, piece));
        if (std::fread(into, 1, size, open->file) != size) return FLUID_FAILED;
        into += size;
        count -= static_cast<fluid_long_long_t>(size);
    }
    return FLUID_OK;
}

int seeksoundfont(void* handle, fluid_long_long_t offset, int origin)
{
    return std::fseek(static_cast<OpenSoundFont*>(handle)->file, static_cast<long>(offset), origin) == 0 ? FLUID_OK
                                                                                                         : FLUID_FAILED;
}

fluid_long_long_t tellsoundfont(void* handle) { return std::ftell(static_cast<OpenSoundFont*>(handle)->file); }

int closesoundfont(void* handle)
{
    auto* open = static_cast<OpenSoundFont*>(handle);
    std::fclose(open->file);
    delete open;
    return FLUID_OK;
}

bool loadsoundfont(fluid_settings_t* settings, fluid_synth_t* synth, const QString& path, std::stop_token stop)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (!loader) return false;
    fluid_sfloader_set_callbacks(loader, opensoundfont, readsoundfont, seeksoundfont, tellsoundfont, closesoundfont);
    fluid_synth_add_sfloader(synth, loader);  // the synthesizer owns it
    const SoundFontReading reading{QFile::encodeName(path), std::move(stop)};
    char name[32];
    std::snprintf(name, sizeof name, "&%p", static_cast<const void*>(&reading));
    return fluid_synth_sfload(synth, name, 1) != FLUID_FAILED;
}

}  // namespace

QStringList defaultsoundfonts()
{
    return {
        QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"), QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")};
}

std::unique_ptr<Synthesizer> Synthesizer::load(const QStringList& soundFonts, std::stop_token stop)
{
    silencefluidlog();
    const auto soundFont
        = std::find_if(soundFonts.cbegin(), soundFonts.cend(), [](const QString& f) { return QFileInfo(f).isFile(); });
    if (soundFont == soundFonts.cend()) return nullptr;
    std::unique_ptr<Synthesizer> made(new Synthesizer);
    made->settings_ = new_fluid_settings();
    if (!made->settings_) return nullptr;
    made->synth_ = new_fluid_synth(made->settings_);
    if (!made->synth_ || !made->opendevice()) return nullptr;  // no device: the soundfont is not worth reading
    made->closedevice();
    if (!loadsoundfont(made->settings_, made->synth_, *soundFont, std::move(stop))) return nullptr;
    return made;
}

bool Synthesizer::opendevice()
{
    if (!driver_) driver_ = new_fluid_audio_driver(settings_, synth_);
    return driver_ != nullptr;
}

void Synthesizer::closedevice()
{
    if (driver_) delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
}

Synthesizer::~Synthesizer()
{
    closedevice();
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

void Synthesizer::takeover(fluid_player_t* player)
{
    if (playing_ && playing_ != player) {
        fluid_player_stop(playing_);
        fluid_synth_system_reset(synth_);
    }
    playing_ = player;
    opendevice();  // without it the tune stays silent
}

void Synthesizer::silence(fluid_player_t* player)
{
    if (playing_ == player) fluid_synth_all_notes_off(synth_, -1);
}

void Synthesizer::release(fluid_player_t* player)
{
    if (playing_ != player) return;
    closedevice();
    fluid_synth_system_reset(synth_);
    playing_ = nullptr;
}

}  // namespace n7v
