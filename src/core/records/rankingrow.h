#pragma once
// The texts of one row of a ranking table, shared by the result screen's first ten
// ranks and the ranking window's pages: kana per minute, time, level, the three
// speeds in the unit of the speed header, keystrokes, misses, accuracy and date.
// A speed whose divisor is zero (a game with no time) is an empty cell.
#include "core/game/records.h"
#include "core/records/scorepages.h"

#include <QString>

namespace n7v {

struct RankingRowText {
    QString funkanmoji;  // kana per minute
    QString segettime;  // seconds, "0.000"
    QString level;
    QString hitkanbyouh;  // average speed
    QString hitkanbyoutop;  // best 20-keystroke speed
    QString hitkanbyoubottom;  // worst 20-keystroke speed
    QString score;
    QString miss;
    QString seigoritu;
    QString now;
};

// The three speed cells of a row in the given unit.
struct SpeedCells {
    QString average;
    QString best;
    QString worst;
};
SpeedCells speedcells(const SeisekiRow& row, SpeedUnit unit);

RankingRowText rankingrowtext(const SeisekiRow& row, SpeedUnit unit = SpeedUnit::KeysPerMinute);

}  // namespace n7v
