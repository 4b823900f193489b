#pragma once
// Writes the totals and ranking of a mode folder holding saved games, with the status
// number computed as the end of a game computes it, so that the password screen's
// readers find the folder as a player's play would have left it.
//
//   savegames(u"data/tango/"_s, {{300, 60}});   // one game: 300 kana in 60 seconds
#include "core/common/modetable.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"

#include <QDir>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace n7v::fixtures {

struct SavedGame {
    qint64 hiraganahit;  // kana typed
    double segettime;  // seconds
};

// Ranking rows in the order given (the first is rank 1).
inline void savegames(const QString& folder, const QList<SavedGame>& games)
{
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("seimituhitkanbyourank")));
    ModeRecords records;
    for (const SavedGame& game : games) {
        SeisekiRow row;
        row.hiraganahit = game.hiraganahit;
        row.segettime = game.segettime;
        row.score = game.hiraganahit * 2;
        row.miss = 3;
        row.level = QStringLiteral("Ｃ級");
        row.seigoritu = QStringLiteral("99.00%");
        row.hitkanbyoutop = 0.1;
        row.hitkanbyoubottom = 0.4;
        records.rows.append(row);
        records.keiken.keikenhit += row.score;
        records.keiken.keikensec += static_cast<qint64>(game.segettime);
    }
    records.keiken.keikenkaisuu = records.rows.size();
    RecordTransaction change(folder);
    stagerankingfiles(change, folder, records.rows);
    stagekeiken(change, folder, records, makefoldernumber(folder).toInt());
    ASSERT_TRUE(change.commit()) << change.errorstring().toStdString();
}

// A game of exactly `speed` kana per minute (60 seconds).
inline void savespeed(const QString& folder, qint64 speed) { savegames(folder, {{speed, 60}}); }

}  // namespace n7v::fixtures
