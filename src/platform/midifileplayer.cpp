#include "platform/midifileplayer.h"

#include "core/common/fileops.h"

#include <QFileInfo>
#include <fluidsynth.h>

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

}  // namespace

QStringList defaultsoundfonts()
{
    return {
        QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"), QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")};
}

MidiFilePlayer::MidiFilePlayer(QStringList soundFonts)
    : soundFonts_(std::move(soundFonts))
{
}

MidiFilePlayer::~MidiFilePlayer()
{
    releaseplayer();
    releasesynth();
}

void MidiFilePlayer::open(const QString& path)
{
    releaseplayer();
    path_ = path;
}

bool MidiFilePlayer::startsynth()
{
    if (driver_) return true;
    silencefluidlog();
    const auto soundFont = std::find_if(
        soundFonts_.cbegin(), soundFonts_.cend(), [](const QString& f) { return QFileInfo(f).isFile(); });
    if (soundFont == soundFonts_.cend()) return false;
    settings_ = new_fluid_settings();
    synth_ = new_fluid_synth(settings_);
    if (synth_ && fluid_synth_sfload(synth_, QFile::encodeName(*soundFont).constData(), 1) != FLUID_FAILED)
        driver_ = new_fluid_audio_driver(settings_, synth_);
    if (!driver_) releasesynth();
    return driver_ != nullptr;
}

void MidiFilePlayer::play()
{
    if (player_) {  // resumes after pause() or stop()
        fluid_player_play(player_);
        return;
    }
    const QByteArray file = QFile::encodeName(path_);
    if (!notregularfile(path_).isEmpty() || !fluid_is_midifile(file.constData()) || !startsynth()) return;
    player_ = new_fluid_player(synth_);
    if (!player_ || fluid_player_add(player_, file.constData()) != FLUID_OK) {
        releaseplayer();
        return;
    }
    fluid_player_play(player_);
}

void MidiFilePlayer::pause()
{
    if (!player_) return;
    fluid_player_stop(player_);
    fluid_synth_all_notes_off(synth_, -1);
}

void MidiFilePlayer::stop()
{
    pause();
    if (player_) fluid_player_seek(player_, 0);
}

void MidiFilePlayer::close()
{
    releaseplayer();
    path_.clear();
}

bool MidiFilePlayer::isplaying() const { return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING; }

void MidiFilePlayer::releaseplayer()
{
    if (!player_) return;
    fluid_player_stop(player_);
    fluid_player_join(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
    if (synth_) fluid_synth_system_reset(synth_);
}

void MidiFilePlayer::releasesynth()
{
    if (driver_) delete_fluid_audio_driver(driver_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
    driver_ = nullptr;
    synth_ = nullptr;
    settings_ = nullptr;
}

}  // namespace n7v
