#pragma once
// A media player that only records what it is told, in order, its maker, and
// back-ends of scripted players whose load the test holds until it lets it go.
#include "platform/mediabackends.h"
#include "platform/mediaplayer.h"

#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace n7v {

struct ScriptedPlayer final : MediaPlayer {
    explicit ScriptedPlayer(QStringList* log)
        : log(log)
    {
    }
    void open(const QString& path) override { *log << "open " + path; }
    void play() override { *log << "play"; }
    void pause() override { *log << "pause"; }
    void stop() override { *log << "stop"; }
    void close() override { *log << "close"; }
    bool isplaying() const override { return false; }
    QStringList* log;
};

// Makes scripted players that all write to one log.
struct ScriptedPlayers final : MediaPlayers {
    explicit ScriptedPlayers(QStringList* log)
        : log(log)
    {
    }
    std::unique_ptr<MediaPlayer> make() override { return std::make_unique<ScriptedPlayer>(log); }
    QStringList* log;
};

// A back-end of scripted players, counting the players it made.
struct ScriptedBackend final : MediaBackend {
    ScriptedBackend(QStringList* log, int* made)
        : log(log)
        , made(made)
    {
    }
    MediaPlayer* make() override
    {
        ++*made;
        return new ScriptedPlayer(log);
    }
    QStringList* log;
    int* made;
};

// Loads of back-ends that take as long as the test wants: each waits until
// release() (then gives a scripted back-end) or until it is stopped (then none).
class HeldLoad {
public:
    MediaBackends::Load load()
    {
        return [this](bool, std::stop_token stop) -> std::unique_ptr<MediaBackend> {
            ++begun;
            std::unique_lock lock(mutex_);
            if (!released_.wait(lock, stop, [this] { return isreleased_; })) return nullptr;
            return std::make_unique<ScriptedBackend>(&log, &made);
        };
    }
    void release()
    {
        const std::lock_guard lock(mutex_);
        isreleased_ = true;
        released_.notify_all();
    }

    QStringList log;  // what the players made were told
    int made = 0;  // players made, on the window's thread
    std::atomic<int> begun = 0;  // loads begun, on their own threads

private:
    std::mutex mutex_;
    std::condition_variable_any released_;
    bool isreleased_ = false;
};

}  // namespace n7v
