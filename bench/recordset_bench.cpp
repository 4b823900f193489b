// The end of a game and the opening of the game window on a mode that
// already holds 99,999 ranked games.
#include "core/common/modetable.h"
#include "core/game/finishgame.h"
#include "core/game/gameround.h"
#include "core/platform/random.h"
#include "core/records/resultrecords.h"
#include "fullmode.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace n7v;
using namespace n7v::benchdata;

void BM_OpenModeWith99999Games(benchmark::State& bench)
{
    FullMode mode;
    for (auto _ : bench) {
        GameState state;
        state.row = findmode(mode.folder);
        state.folder = mode.folder;
        state.foldernumber = 104;
        loadrecords(state);
        if (state.recordsdamaged || state.records.keiken.keikenkaisuu != rankedGames) bench.SkipWithError("bad set");
        benchmark::DoNotOptimize(state.records);
    }
}
BENCHMARK(BM_OpenModeWith99999Games)->Unit(benchmark::kMillisecond);

// One game finished on the full mode: `seconds` for the mode's kana. The time
// measured is what the game window's thread spends (working out the game's
// place, taking the result and reading what the result screen shows); the "write_s" counter is the writing of the
// files, which runs on a thread of its own while a progress bar shows.
void finishonfullmode(benchmark::State& bench, double seconds)
{
    FullMode mode;
    ManualClock clock;
    setappclock(&clock);
    GameState state;
    state.row = findmode(mode.folder);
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
    double writing = 0;
    for (auto _ : bench) {
        FixedRandom random({0.5});
        startround(state, random);
        markstart(state, double(clock.milliseconds()), 43200 + clock.milliseconds() / 1000);
        clock.advance(qint64(seconds * 1000));

        QElapsedTimer window;
        window.start();
        FinishPlan plan = planfinish(state, figures);
        double onWindow = double(window.nsecsElapsed()) / 1e9;

        QElapsedTimer background;
        background.start();
        QString error;
        const bool written = plan.save.write(plan.after, &error);
        writing += double(background.nsecsElapsed()) / 1e9;

        window.restart();
        const FinishResult result = completefinish(state, std::move(plan), written, error);
        const ResultRecords shown = readresultrecords(state.folder);  // the result screen opening
        onWindow += double(window.nsecsElapsed()) / 1e9;
        if (!shown.damagedFiles.isEmpty()) bench.SkipWithError("the result screen found damage");
        bench.SetIterationTime(onWindow);
        if (result.outcome != FinishResult::saved) bench.SkipWithError(result.message.toStdString().c_str());
        bench.counters["rank"] = double(state.newrank);
    }
    bench.counters["write_s"] = benchmark::Counter(writing / double(bench.iterations()));
    setappclock(nullptr);
}

// Faster than every ranked game: all 2 x 99,999 per-rank copies move one rank down.
void BM_EndOfGameFirstRankOf99999(benchmark::State& bench) { finishonfullmode(bench, 30); }
BENCHMARK(BM_EndOfGameFirstRankOf99999)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// In the middle of the ranking: half the copies move.
void BM_EndOfGameMiddleRankOf99999(benchmark::State& bench) { finishonfullmode(bench, 65); }
BENCHMARK(BM_EndOfGameMiddleRankOf99999)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// Slower than every ranked game: the usual case, no per-rank copy moves.
void BM_EndOfGameLastRankOf99999(benchmark::State& bench) { finishonfullmode(bench, 120); }
BENCHMARK(BM_EndOfGameLastRankOf99999)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
