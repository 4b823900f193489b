// Built into libn7v_media only: the players behind the door of mediabackend.h.
#include "platform/mediabackend.h"

#include "platform/audiofileplayer.h"
#include "platform/midifileplayer.h"

n7v::MediaPlayer* n7v_makemediabackend(bool midi)
{
    if (midi) return new n7v::MidiFilePlayer;
    return new n7v::AudioFilePlayer;
}
