#pragma once
// What the result screen reads from a mode folder after a game: the totals,
// the game just saved, the first ten rows of the ranking, the key intervals and
// the typed texts. Reading never fails: a missing or short file gives what could
// be read and is named in `damagedFiles`, so the screen can say so.
#include "core/game/records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace n7v {

// The game just saved (temp.dat).
struct ResultGame {
    double segettime = 0;
    qint64 rank = 0;
    qint64 score = 0;  // keystrokes
    QString level;
    qint64 hiraganahit = 0;
    QString seigoritu;
    qint64 miss = 0;
    double hitkanbyoutop = 0;
    double hitkanbyoubottom = 0;
};

struct ResultRecords {
    Keiken totals;
    ResultGame game;
    QList<SeisekiRow> rows;  // rank 1 first, at most resultRankRows
    QList<double> intervals;  // s(0..score), as far as they could be read
    std::array<QString, 3> dakenkeylines;  // keys, kana and display text typed
    QStringList damagedFiles;  // file names that were missing or short
};

inline constexpr int resultRankRows = 10;

// `folder` is a mode folder of the mode table, with its trailing slash.
ResultRecords readresultrecords(const QString& folder);

}  // namespace n7v
