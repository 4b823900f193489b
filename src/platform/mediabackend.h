#pragma once
// The door into the media back-end library (libn7v_media): the MIDI
// synthesizer and Qt Multimedia, with their audio back-ends, some twenty
// libraries the program would otherwise load before its first window. The
// library is loaded on the first tune the program opens; without it, music is
// silent.
#include "platform/mediaplayer.h"

#include <QtGlobal>

#include <memory>
#include <stop_token>

namespace n7v {

// What players of one kind need, loaded once per run: for MIDI files the
// synthesizer with its soundfont, for other files nothing beyond the library.
class MediaBackend {
public:
    virtual ~MediaBackend() = default;
    // A new player on the window's thread; the caller owns it.
    virtual MediaPlayer* make() = 0;
};

}  // namespace n7v

// The back-end for MIDI files (`midi`) or for other sound files; the caller owns
// it. Slow (seconds for MIDI): called off the window's thread, it gives up soon
// after `stop` is requested and then returns nullptr.
extern "C" Q_DECL_EXPORT n7v::MediaBackend* n7v_loadmediabackend(bool midi, std::stop_token stop);

namespace n7v {

// Loads the library once (from `programFolder` or the library path) and the
// back-end of the kind from it; nullptr when either cannot be loaded. Thread-safe.
std::unique_ptr<MediaBackend> loadmediabackend(const QString& programFolder, bool midi, std::stop_token stop);

}  // namespace n7v
