#pragma once
// The door into the media back-end library (libn7v_media): the MIDI
// synthesizer and Qt Multimedia, with their audio back-ends, some twenty
// libraries the program would otherwise load before its first window. The
// library is loaded on the first tune the program opens; without it, music is
// silent.
#include "platform/mediaplayer.h"

#include <QtGlobal>

// A new player for MIDI files (`midi`) or for other sound files; the caller owns it.
extern "C" Q_DECL_EXPORT n7v::MediaPlayer* n7v_makemediabackend(bool midi);

namespace n7v {

using MediaBackendMaker = MediaPlayer* (*)(bool midi);

// Loads the library once, from the program's folder or the library path; nullptr when it cannot be loaded.
MediaBackendMaker mediabackendmaker();

}  // namespace n7v
