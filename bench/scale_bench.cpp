// What a player with 1,000, 10,000 or 100,000 saved games in one mode waits for,
// measured through the windows: deleting the records, ending a game (one that
// ranks first and one that ranks last), opening the game window, the ranking, the
// per-item rankings and the history, and the memory the program holds afterwards.
//
// Each benchmark reports, in seconds:
//   freeze_s   the longest time the window's thread left a ping unanswered
//   shown_s    from the action to what the player waits for on screen
// and where the work goes on behind the screen, done_s: until it has all ended.
// The memory benchmark reports the resident size in MB after the windows closed
// (rss_MB) and at its highest (peak_MB); run it alone in its own process:
//   build/bench/n7v_bench --benchmark_filter=Memory
#include "core/common/modetable.h"
#include "core/common/numbertext.h"
#include "core/game/recordsweeper.h"
#include "core/platform/clock.h"
#include "freezemeter.h"
#include "qtbench.h"
#include "scalesets.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/common/windowcontext.h"
#include "ui/game/frmbase.h"
#include "ui/game/typecharacter.h"
#include "ui/records/frmrankother.h"
#include "ui/records/frmrireki.h"
#include "ui/records/frmscore2.h"
#include "ui/records/frmscorederite.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace n7v;
using namespace Qt::StringLiterals;
using bench::FreezeMeter;

constexpr double timeout = 600;

const ModeChoice tangoscores{benchsets::tangofolder, u"104"_s, u"日本語ローマ字"_s, InputMethod::roma, u"8k"_s};

// A working copy of the cached tree of `games` games, as the current directory,
// with the windows' context, a title window for the game window to lie over and a
// hand-driven clock.
struct ScaleTree {
    QApplication& app = bench::application();
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    WindowContext context;
    QWidget title;
    ManualClock clock;
    qint64 games;

    explicit ScaleTree(qint64 games)
        : games(games)
    {
        cachelocaltimezone();
        benchsets::workingcopy(benchsets::cachedtree(games), dir.path());
        QDir::setCurrent(dir.path());
        applyfontsubstitutions();
        context.settitleface(u"N7V"_s, QIcon());
        setappclock(&clock);
    }
    ~ScaleTree()
    {
        setappclock(nullptr);
        QDir::setCurrent(previous);
    }

    QString count() const { return Str(games) + u"回"_s; }
};

void report(benchmark::State& state, FreezeMeter& meter, double shown)
{
    state.SetIterationTime(shown);
    state.counters["shown_s"] = shown;
    state.counters["freeze_s"] = meter.longest();
}

void fail(benchmark::State& state, const char* what) { state.SkipWithError(what); }

// Every benchmark runs at 1,000, 10,000 and 100,000 games and times itself.
void atscale(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();
}

// ---- deleting a mode's records from its ranking window ----

void BM_DeleteRecords(benchmark::State& state)
{
    for (auto _ : state) {
        ScaleTree tree(state.range(0));
        QWidget chooser;
        auto* ranking = new frmscore2(tree.context, tangoscores, &chooser);
        ranking->Show();
        bench::waitexposed(*ranking);
        FreezeMeter meter;
        if (!meter.rununtil([&] { return ranking->lblkeikenkaisuu->text() == tree.count(); }, timeout))
            return fail(state, "ranking not shown");
        ranking->cmdderite_Click();
        QCoreApplication::processEvents();

        meter.start();
        ranking->deletewindow->cmddesire->click();
        if (!meter.rununtil([&] { return ranking->lbltimederitei->text() == u"削除終了"_s; }, timeout))
            return fail(state, "the wipe did not end");
        report(state, meter, meter.elapsed());
        if (ranking->lblkeikenkaisuu->text() != u" 0回"_s) return fail(state, "records not deleted");
        if (!meter.rununtil([] { return !RecordSweeper::instance().busy(); }, timeout))
            return fail(state, "the old copies were not removed");
        state.counters["done_s"] = meter.elapsed();
        state.counters["done_freeze_s"] = meter.longest();
        delete ranking;
    }
}
BENCHMARK(BM_DeleteRecords)->Apply(atscale)->Iterations(1);

// ---- the end of a game ----

struct GameWindow {
    frmbase* window;

    explicit GameWindow(ScaleTree& tree)
        : window(
            new frmbase(tree.context, playchoice(*findmode(benchsets::tangofolder), InputMethod::roma), &tree.title))
    {
        window->show();
        bench::waitexposed(*window);
        FreezeMeter meter;
        meter.rununtil([&] { return ready(tree); }, timeout);
    }
    ~GameWindow() { delete window; }

    bool ready(const ScaleTree& tree) const
    {
        return window->lblkeikenkaisuu->text() == tree.count() && window->cmdstart->isEnabled();
    }

    // Starts a game and types it to its end, a key every `msPerKey`; `eachkey` runs
    // before every key and `keyed` after it, with the time the key took.
    void play(
        ScaleTree& tree, qint64 msPerKey, const std::function<void()>& eachkey = [] {},
        const std::function<void()>& keyed = [] {})
    {
        window->cmdstart_Click();
        while (window->timestart.isActive()) window->timestart_Timer();
        while (window->typinggame()->inplay()) {
            tree.clock.advance(msPerKey);
            eachkey();
            typecharacter(window, QChar(window->typinggame()->nextkey()));
            keyed();
        }
    }
};

// Plays a whole game at `msPerKey` and measures from the last key to the result
// screen; `done_s` runs on until the records are wholly written.
void endofgame(benchmark::State& state, qint64 msPerKey)
{
    for (auto _ : state) {
        ScaleTree tree(state.range(0));
        GameWindow game(tree);
        frmbase& window = *game.window;
        FreezeMeter meter;
        double lastkey = 0;
        game.play(
            tree, msPerKey, [&] { meter.start(); }, [&] { lastkey = meter.elapsed(); });
        if (!meter.rununtil([&] { return window.resultwindow() && window.resultwindow()->isVisible(); }, timeout))
            return fail(state, "no result screen");
        report(state, meter, meter.elapsed());
        state.counters["lastkey_s"] = lastkey;
        if (!meter.rununtil([&] { return !window.saving(); }, timeout)) return fail(state, "the save did not end");
        state.counters["done_s"] = meter.elapsed();
        state.counters["rank"] = double(window.gamestate().newrank);
        delete window.resultwindow();
    }
}

// 300 kana in about 3 s: faster than every saved game, so every per-rank copy moves.
void BM_EndOfFirstRankedGame(benchmark::State& state) { endofgame(state, 5); }
// About 2 minutes: slower than every saved game, the usual case.
void BM_EndOfLastRankedGame(benchmark::State& state) { endofgame(state, 200); }
BENCHMARK(BM_EndOfFirstRankedGame)->Apply(atscale)->Iterations(1);
BENCHMARK(BM_EndOfLastRankedGame)->Apply(atscale)->Iterations(1);

// ---- opening windows ----

// Builds a window with `make`, shows it and waits until `filled` says its table is there.
template <typename Window>
void openwindow(benchmark::State& state, const std::function<Window*(ScaleTree&)>& make,
    const std::function<bool(const Window&, const ScaleTree&)>& filled)
{
    ScaleTree tree(state.range(0));
    for (auto _ : state) {
        FreezeMeter meter;
        meter.start();
        std::unique_ptr<Window> window(make(tree));
        window->show();
        if (!meter.rununtil([&] { return window->windowHandle()->isExposed() && filled(*window, tree); }, timeout))
            return fail(state, "window not filled");
        report(state, meter, meter.elapsed());
    }
}

void BM_OpenGameWindow(benchmark::State& state)
{
    openwindow<frmbase>(
        state,
        [](ScaleTree& tree) {
            return new frmbase(
                tree.context, playchoice(*findmode(benchsets::tangofolder), InputMethod::roma), &tree.title);
        },
        [](const frmbase& w, const ScaleTree& tree) {
            return w.lblkeikenkaisuu->text() == tree.count() && w.cmdstart->isEnabled();
        });
}

void BM_OpenRankingWindow(benchmark::State& state)
{
    bench::application();
    QWidget chooser;
    openwindow<frmscore2>(
        state, [&](ScaleTree& tree) { return new frmscore2(tree.context, tangoscores, &chooser); },
        [](const frmscore2& w, const ScaleTree& tree) {
            return w.lblkeikenkaisuu->text() == tree.count() && !w.lblfunkanmojirank[0]->text().isEmpty();
        });
}

void BM_OpenItemRankings(benchmark::State& state)
{
    openwindow<frmrankother>(
        state, [](ScaleTree& tree) { return new frmrankother(tree.context, tangoscores, nullptr); },
        [](const frmrankother& w, const ScaleTree&) { return !w.lblhitkanbyouhrank[0]->text().isEmpty(); });
}

void BM_OpenHistory(benchmark::State& state)
{
    openwindow<frmrireki>(
        state, [](ScaleTree& tree) { return new frmrireki(tree.context, tangoscores, nullptr); },
        [](const frmrireki& w, const ScaleTree& tree) {
            // The history shows at most 99,999 games.
            const qint64 shown = std::min<qint64>(tree.games, 99999);
            return w.lblkeikenkaisuu->text() == QString::number(shown) && !w.lblrireki[0]->text().isEmpty();
        });
}

BENCHMARK(BM_OpenGameWindow)->Apply(atscale)->Iterations(3);
BENCHMARK(BM_OpenRankingWindow)->Apply(atscale)->Iterations(3);
BENCHMARK(BM_OpenItemRankings)->Apply(atscale)->Iterations(3);
BENCHMARK(BM_OpenHistory)->Apply(atscale)->Iterations(3);

// ---- memory ----

// A line of /proc/self/status ("VmRSS", "VmHWM") in MB.
double statusmb(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field)) + 1).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

template <typename Window> void openandclose(Window* window, const std::function<bool()>& filled)
{
    window->show();
    FreezeMeter meter;
    meter.rununtil(filled, timeout);
    delete window;
    QCoreApplication::processEvents();
}

// A first-ranked game in its game window, then the ranking, the per-item rankings
// and the history opened and closed, as a player looking at the new record would.
void BM_MemoryAfterFirstRankedGameAndViewers(benchmark::State& state)
{
    for (auto _ : state) {
        ScaleTree tree(state.range(0));
        state.counters["start_MB"] = statusmb("VmRSS:");
        {
            GameWindow game(tree);
            frmbase& window = *game.window;
            game.play(tree, 5);
            FreezeMeter meter;
            meter.rununtil([&] { return !window.saving() && window.resultwindow(); }, timeout);
            delete window.resultwindow();
            QWidget chooser;
            auto* ranking = new frmscore2(tree.context, tangoscores, &chooser);
            openandclose(ranking, [&] { return !ranking->lblfunkanmojirank[0]->text().isEmpty(); });
            auto* items = new frmrankother(tree.context, tangoscores, nullptr);
            openandclose(items, [&] { return !items->lblhitkanbyouhrank[0]->text().isEmpty(); });
            auto* history = new frmrireki(tree.context, tangoscores, nullptr);
            openandclose(history, [&] { return !history->lblrireki[0]->text().isEmpty(); });
            state.counters["gamewindow_MB"] = statusmb("VmRSS:");
        }
        QCoreApplication::processEvents();
        state.counters["rss_MB"] = statusmb("VmRSS:");
        state.counters["peak_MB"] = statusmb("VmHWM:");
        state.SetIterationTime(1);
    }
}
BENCHMARK(BM_MemoryAfterFirstRankedGameAndViewers)->Apply(atscale)->Iterations(1);

}  // namespace
