/*
 * Plays one MIDI file through a shared synthesizer, with a FluidSynth player created on the first
 * play after open. Each play first makes the synthesizer take over for this player, and pause
 * silences notes only while this player still holds it. releaseplayer stops and joins the
 * FluidSynth player and hands the synthesizer back before deleting it; open, close and the
 * destructor all go through it.
 */
#include "platform/midifileplayer.h"

#include "core/common/fileops.h"
#include "platform/synthesizer.h"

#include <QFile>
#include <fluidsynth.h>

namespace n7v {

MidiFilePlayer::MidiFilePlayer(Synthesizer* synthesizer)
    : synthesizer_(synthesizer)
{
}

MidiFilePlayer::~MidiFilePlayer() { releaseplayer(); }

void MidiFilePlayer::open(const QString& path)
{
    releaseplayer();
    path_ = path;
}

void MidiFilePlayer::play()
{
    if (player_) {  // resumes after pause() or stop()
        synthesizer_->takeover(player_);
        fluid_player_play(player_);
        return;
    }
    const QByteArray file = QFile::encodeName(path_);
    // Any failed check leaves player_ null, so the next play checks again.
    if (!synthesizer_ || !notregularfile(path_).isEmpty() || !fluid_is_midifile(file.constData())) return;
    player_ = new_fluid_player(synthesizer_->synth());
    if (!player_ || fluid_player_add(player_, file.constData()) != FLUID_OK) {
        releaseplayer();
        return;
    }
    synthesizer_->takeover(player_);
    fluid_player_play(player_);
}

void MidiFilePlayer::pause()
{
    if (!player_) return;
    fluid_player_stop(player_);
    synthesizer_->silence(player_);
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
    synthesizer_->release(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
}

}  // namespace n7v
