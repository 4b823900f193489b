#pragma once
// One game of a mode's ranking as the ranked-game graph draws it: its figures
// from the ranking rows and its intervals and typed texts from the per-rank
// copies, with the intervals' check number verified.
//
//   const Ranking ranking = Ranking::read(folder, 104);
//   const RankedGame game = readrankedgame(folder, 104, ranking, 3);
//   if (game.drawable()) view->setgraph(SpeedGraph(game.input));
#include "core/records/ranking.h"
#include "core/records/speedgraph.h"

#include <QString>
#include <QStringList>

#include <array>

namespace n7v {

struct RankedGame {
    qint64 rank = 0;
    SpeedGraphInput input;
    std::array<QString, 3> dakenkeylines;  // keys, kana and display text typed
    bool fuseiflag = false;  // the interval copy fails its check number
    QStringList damagedFiles;  // per-rank copies that are missing, short or hold text for numbers

    bool drawable() const { return !fuseiflag && !damagedFiles.contains(intervalfilename(rank)); }
    static QString intervalfilename(qint64 rank);  // "seimituhitkanbyourank/seimituhitkanbyou 3.dat"
    static QString dakenkeyfilename(qint64 rank);  // "dakenkeyrank/dakenkey 3.dat"
};

RankedGame readrankedgame(const QString& folder, int foldernumber, const Ranking& ranking, qint64 rank);

// The window's own caption after the title caption: "日本語ローマ字 3位の打鍵速度グラフ".
QString rankedgraphcaption(const QString& scorecaption, qint64 rank);
// Shown over the graph of a game whose intervals fail their check.
QString rankedgamefuseimessage();

}  // namespace n7v
