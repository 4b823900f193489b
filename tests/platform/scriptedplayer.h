#pragma once
// A media player that only records what it is told, in order, and its maker.
#include "platform/mediaplayer.h"

#include <QStringList>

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

}  // namespace n7v
