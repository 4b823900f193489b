#pragma once
// The texts of the result screen: the labels of the game and of the totals, the
// ten rows of the ranking table and the place of the marker on the new game's row.
#include "core/records/rankingrow.h"
#include "core/records/resultrecords.h"

#include <QString>

#include <array>
#include <optional>

namespace n7v {

using ResultTableRow = RankingRowText;

struct ResultScreenText {
    QString keikensec;
    QString keikenros;
    QString keikenhit;
    QString esckaisuu;
    QString rank;
    QString segettime;
    QString funkanhit;
    QString level;
    QString miss;
    QString hiraganahit;
    QString hit;
    QString seigoritu;
    std::array<ResultTableRow, resultRankRows> rows;  // rows past the saved games stay empty
    std::optional<double> markerTop;  // twips; none when the game is not in the first ten
};

ResultScreenText resultscreentext(const ResultRecords& records);

// The message shown when files of the folder were missing or short; empty when none were.
QString damagedfilesmessage(const QStringList& files);

}  // namespace n7v
