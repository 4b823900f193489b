#pragma once
// The media back-ends of the run, each kind (MIDI, other sound files) loaded
// once, on a thread of its own, the first time a player asks for it: the window
// that opens a tune goes on at once, and its player gets the back-end when it is
// ready. At the end of the program a load still in progress is stopped and
// waited for, so that nothing is left running while the program's objects go.
//
//   backends.whenready(midi, context, [](MediaBackend* backend) { ... });   // nullptr: silence
#include "platform/mediabackend.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <thread>
#include <vector>

namespace n7v {

class MediaBackends final : public QObject {
public:
    // Loads a back-end off the window's thread; tests give a load they hold or script.
    using Load = std::function<std::unique_ptr<MediaBackend>(bool midi, std::stop_token stop)>;

    // The real load: the library beside the program, and what it loads.
    MediaBackends();
    explicit MediaBackends(Load load);
    ~MediaBackends() override;

    // Calls `ready` on this object's thread with the back-end of the kind, or nullptr
    // when it could not be loaded: at once if it is loaded, else once it is. Never
    // after `context` is gone or the loads were stopped.
    void whenready(bool midi, QObject* context, std::function<void(MediaBackend*)> ready);
    // Stops the loads in progress and waits for their threads: once the program's
    // event loop has ended (also by itself then), and before the back-ends go.
    void stop();

private:
    struct Waiting {
        QPointer<QObject> context;
        std::function<void(MediaBackend*)> ready;
    };
    struct Kind {
        std::jthread loading;
        bool loaded = false;
        std::shared_ptr<MediaBackend> backend;
        std::vector<Waiting> waiting;
    };

    // On this object's thread, from the thread that loaded it.
    void loaded(bool midi, std::shared_ptr<MediaBackend> backend);

    Load load_;
    bool stopped_ = false;
    std::array<Kind, 2> kinds_;  // other sound files, MIDI files
};

}  // namespace n7v
