#pragma once
// The record set of a mode in memory: its totals, its ranking (one row per
// saved game, fastest first) and its history rows, as stored in the mode
// folder's files.
#include "core/common/value.h"

#include <QList>
#include <QString>

namespace n7v {

// allkeiken.ini
struct Keiken {
    qint64 keikenkaisuu = 0;  // saved games = ranking rows = history rows
    qint64 keikenhit = 0;  // correct keystrokes of saved and aborted games
    qint64 esckaisuu = 0;  // aborted games
    qint64 keikensec = 0;  // whole seconds played
    qint64 keikenros = 0;  // whole seconds of aborted games
    bool operator==(const Keiken&) const = default;
};

// One ranking row; each field lives in its own ranking file, line = rank.
struct SeisekiRow {
    double segettime = 0;  // allsegettime.dat: seconds of the game
    qint64 score = 0;  // score.dat: correct keystrokes
    QString level;  // alllevel.dat
    qint64 miss = 0;  // allmiss.dat
    value now;  // allnow.dat: date and time the game was saved
    QString seigoritu;  // allseigoritu.dat: accuracy text such as "97.56%"
    qint64 hiraganahit = 0;  // allhiraganahit.dat: kana typed
    double hitkanbyoutop = 0;  // allhitkanbyoutop.dat: best 20-keystroke mean interval
    double hitkanbyoubottom = 0;  // allhitkanbyoubottom.dat: worst 20-keystroke mean interval
    bool operator==(const SeisekiRow&) const = default;

    // Kana per minute, the order of the ranking.
    double speed() const { return hiraganahit / segettime * 60; }
};

// One row of allrireki.dat.
struct RirekiRow {
    qint64 kaisuu = 0;  // number of the game, 1 for the first saved game
    double segettime = 0;
    QString level;
    double hitkanbyoutop = 0;
    double hitkanbyoubottom = 0;
    qint64 score = 0;
    qint64 miss = 0;
    qint64 hiraganahit = 0;
    value now;  // date and time the row was written
    qint64 rank = 0;  // rank the game took when it was saved
    QString rirekinumber;  // check number of the row
    bool operator==(const RirekiRow&) const = default;
};

// Totals and ranking of a mode: rows[0] is rank 1.
struct ModeRecords {
    Keiken keiken;
    QList<SeisekiRow> rows;
    bool operator==(const ModeRecords&) const = default;
};

}  // namespace n7v
