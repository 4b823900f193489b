// Opening the play history window, the per-item rankings and the all-modes
// summary on a mode that holds 100,000 saved games, until their rows are shown.
#include "fullmode.h"
#include "qtbench.h"
#include "ui/records/frmall1rank.h"
#include "ui/records/frmrankother.h"
#include "ui/records/frmrireki.h"

#include <QLabel>

#include <benchmark/benchmark.h>

namespace {

using namespace n7v;
using namespace n7v::benchdata;
using namespace Qt::StringLiterals;
using n7v::bench::application;

constexpr qint64 games = 100000;

const ModeChoice tango{u"data/tango/"_s, u"104"_s, u"日本語ローマ字"_s, InputMethod::roma, u"8k"_s};

void BM_OpenHistoryWith100000Games(benchmark::State& bench)
{
    application();
    FullMode mode(games);
    WindowContext context;  // no frame: each window is a window of its own
    for (auto _ : bench) {
        frmrireki window(context, tango, nullptr);
        bench::waitfor([&window] { return window.loaded(); });
        if (window.lblkeikenkaisuu->text() != u"99999"_s) bench.SkipWithError("history not read");
    }
}
BENCHMARK(BM_OpenHistoryWith100000Games)->Unit(benchmark::kMillisecond);

void BM_OpenItemRankingsWith100000Games(benchmark::State& bench)
{
    application();
    FullMode mode(games);
    WindowContext context;  // no frame: each window is a window of its own
    for (auto _ : bench) {
        frmrankother window(context, tango, nullptr);
        bench::waitfor([&window] { return window.loaded(); });
        if (window.fuseiflag()) bench.SkipWithError("records rejected");
    }
}
BENCHMARK(BM_OpenItemRankingsWith100000Games)->Unit(benchmark::kMillisecond);

void BM_OpenAllModesWith100000GamesInAMode(benchmark::State& bench)
{
    application();
    FullMode mode(games);
    WindowContext context;  // no frame: each window is a window of its own
    for (auto _ : bench) {
        frmall1rank window(context, nullptr);
        if (window.fuseiflag()) bench.SkipWithError("records rejected");
    }
}
BENCHMARK(BM_OpenAllModesWith100000GamesInAMode)->Unit(benchmark::kMillisecond);

}  // namespace
