/*
 * Reads one ranked game's per-rank copies and pairs them with its ranking row. readrankedgame
 * marks damaged copies and a failed interval check, and fills the graph input only when drawable()
 * allows. The two name helpers give names relative to the mode folder, which is the form
 * damagedFiles holds and drawable() compares.
 */
#include "core/records/rankedgame.h"

#include "core/common/numbertext.h"
#include "core/common/recordfile.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"

#include <algorithm>
#include <limits>

namespace n7v {

// An empty folder leaves only the relative name, the same text drawable() looks for in
// damagedFiles.
QString RankedGame::intervalfilename(qint64 rank) { return seimituhitkanbyoucopy(QString(), rank); }

QString RankedGame::dakenkeyfilename(qint64 rank) { return dakenkeycopy(QString(), rank); }

RankedGame readrankedgame(const QString& folder, int foldernumber, const Ranking& ranking, qint64 rank)
{
    RankedGame game;
    game.rank = rank;
    const SeisekiRow* row = ranking.row(rank);
    const SeisekiRow figures = row ? *row : SeisekiRow{};
    // Clamped because it is later cast to int: a score of -5 gives 0, and one of 3,000,000,000
    // gives 2,147,483,647.
    const qint64 keystrokes = std::clamp<qint64>(figures.score, 0, std::numeric_limits<int>::max());

    // The copies are read as a save left them: one still moving them is waited for or finished.
    const RecordAccess copies(folder, RecordAccess::wholeset);
    const IntervalFile intervals = readintervalfile(folder + RankedGame::intervalfilename(rank), keystrokes);
    // A rank with no row counts its interval copy as damaged, so drawable() is false; the check
    // number is tested only on a copy that read whole.
    if (intervals.damaged || !row)
        game.damagedFiles.append(RankedGame::intervalfilename(rank));
    else if (!intervalfiletrusted(intervals, foldernumber))
        game.fuseiflag = true;

    RecordReader typed(folder + RankedGame::dakenkeyfilename(rank), dakenkeyFileLimits);
    for (QString& line : game.dakenkeylines) line = typed.readline();
    if (!typed.complete()) game.damagedFiles.append(RankedGame::dakenkeyfilename(rank));

    if (game.drawable()) {
        game.input.intervals = intervals.intervals;
        game.input.keystrokes = static_cast<int>(keystrokes);
        game.input.seconds = figures.segettime;
        game.input.fastestMean = figures.hitkanbyoutop;
        game.input.slowestMean = figures.hitkanbyoubottom;
    }
    return game;
}

QString rankedgraphcaption(const QString& scorecaption, qint64 rank)
{
    return scorecaption + Str(rank) + QStringLiteral(u"位の打鍵速度グラフ");
}

QString rankedgamefuseimessage() { return QStringLiteral(u"不正な処理がされているため表示できません"); }

}  // namespace n7v
