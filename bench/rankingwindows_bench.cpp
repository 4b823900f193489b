// Opening the ranking window and the ranked-game graph window on a mode that holds
// 99,999 ranked games, until their rows are shown (target: each under 0.3 s).
#include "core/game/datatree.h"
#include "core/platform/clock.h"
#include "qtbench.h"
#include "shared/rankedfolder.h"
#include "ui/records/frmhitkanbyou.h"
#include "ui/records/frmscore2.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace n7v;

constexpr qint64 rankedGames = 99999;

// The full mode, with the per-rank copies of the first and the last rank only
// (the windows read no other copy).
struct FullRanking {
    QApplication& app = bench::application();
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    fixtures::RankedFolder mode;
    ModeChoice choice;
    WindowContext context;
    QWidget chooser;

    FullRanking()
    {
        cachelocaltimezone();
        QDir::setCurrent(dir.path());
        createmissingdatatree();
        mode.games = rankedGames;
        mode.withCopies = false;
        mode.write();
        RecordTransaction copies(mode.folder);
        mode.writecopies(copies, 1);
        mode.writecopies(copies, rankedGames);
        copies.commit();
        choice.lblfolder = mode.folder;
        choice.lblfoldernumber = QString::number(mode.foldernumber);
        choice.lblcmdcaption = QStringLiteral(u"日本語ローマ字");
    }
    ~FullRanking() { QDir::setCurrent(previous); }
};

void BM_OpenRankingWindowOn99999Games(benchmark::State& bench)
{
    FullRanking full;
    for (auto _ : bench) {
        auto* window = new frmscore2(full.context, full.choice, &full.chooser);
        bench::waitfor([window] { return window->loaded(); });
        if (window->ranking.rankrows() != rankedGames || window->ranking.fuseiflag()) bench.SkipWithError("bad set");
        delete window;
    }
}
BENCHMARK(BM_OpenRankingWindowOn99999Games)->Unit(benchmark::kMillisecond);

// Rank 1 is a game of 21 keystrokes; rank 99,999 one of 100,019.
void opengraph(benchmark::State& bench, qint64 rank)
{
    FullRanking full;
    for (auto _ : bench) {
        auto* window = new frmhitkanbyou(full.context, full.choice, rank, &full.chooser);
        bench::waitfor([window] { return window->loaded(); });
        if (window->fuseiflag()) bench.SkipWithError("graph not drawn");
        delete window;
    }
}
void BM_OpenGraphWindowRank1Of99999Games(benchmark::State& bench) { opengraph(bench, 1); }
void BM_OpenGraphWindowLastOf99999Games(benchmark::State& bench) { opengraph(bench, rankedGames); }
BENCHMARK(BM_OpenGraphWindowRank1Of99999Games)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGraphWindowLastOf99999Games)->Unit(benchmark::kMillisecond);

}  // namespace
