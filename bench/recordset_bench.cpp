// The end of a game and the opening of the game window on a mode that
// already holds 99,999 ranked games.
#include "core/game/finishgame.h"
#include "core/game/gameround.h"
#include "core/platform/random.h"
#include "fullmode.h"

#include <benchmark/benchmark.h>

namespace {

using namespace n7v;
using namespace n7v::benchdata;

void BM_OpenModeWith99999Games(benchmark::State& bench)
{
    FullMode mode;
    for (auto _ : bench) {
        GameState state;
        state.folder = mode.folder;
        state.foldernumber = 104;
        loadrecords(state);
        if (state.recordsdamaged || state.records.rows.size() != rankedGames) bench.SkipWithError("bad set");
        benchmark::DoNotOptimize(state.records);
    }
}
BENCHMARK(BM_OpenModeWith99999Games)->Unit(benchmark::kMillisecond);

// One game finished on the full mode: `seconds` for 300 kana.
void finishOnFullMode(benchmark::State& bench, double seconds, bool withRankCopies)
{
    FullMode mode(withRankCopies);
    ManualClock clock;
    setAppClock(&clock);
    GameState state;
    state.folder = mode.folder;
    state.foldernumber = 104;
    loadrecords(state);
    setupmode(state);
    GameFigures figures;
    figures.hits = 600;
    figures.miss = 10;
    figures.seimituhitkanbyou.fill(0.2, 601);
    figures.seimituhitkanbyou[0] = 0;
    figures.segettime = seconds;
    for (auto _ : bench) {
        bench.PauseTiming();
        FixedRandom random({0.5});
        startround(state, random);
        markstart(state, double(clock.milliseconds()), 43200 + clock.milliseconds() / 1000);
        clock.advance(qint64(seconds * 1000));
        bench.ResumeTiming();
        const FinishResult result = finishgame(state, figures);
        if (result.outcome != FinishResult::saved) bench.SkipWithError(result.message.toStdString().c_str());
        bench.counters["rank"] = double(state.newrank);
    }
    setAppClock(nullptr);
}

// Slower than every ranked game: the usual case, no per-rank copy moves.
void BM_FinishGameLastOf99999Games(benchmark::State& bench) { finishOnFullMode(bench, 120, false); }
BENCHMARK(BM_FinishGameLastOf99999Games)->Unit(benchmark::kMillisecond)->Iterations(5);

// Faster than every ranked game: all 2 x 99,999 per-rank copies move one rank down.
void BM_FinishGameFirstOf99999Games(benchmark::State& bench) { finishOnFullMode(bench, 30, true); }
BENCHMARK(BM_FinishGameFirstOf99999Games)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
