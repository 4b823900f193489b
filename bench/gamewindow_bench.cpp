// Key event in, game window repainted: one key in the middle of a custom-word game.
#include "core/common/codepage.h"
#include "core/common/modetable.h"
#include "core/common/settings.h"
#include "core/game/datatree.h"
#include "qtbench.h"
#include "ui/common/controls.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/common/windowcontext.h"
#include "ui/game/frmbase.h"
#include "ui/game/playsurface.h"
#include "ui/game/typecharacter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace n7v;

struct BenchGame {
    // The application is the first member, so it exists before the context and the window are
    // built.
    QApplication& app = bench::application();
    QTemporaryDir dir;
    WindowContext context;
    frmbase* window = nullptr;

    BenchGame()
    {
        // The data tree and words.txt go into the temporary folder, never into the working one.
        QDir::setCurrent(dir.path());
        createmissingdatatree();
        applyfontsubstitutions();
        QFile words(QStringLiteral("words.txt"));
        words.open(QIODevice::WriteOnly);
        // CP932 lines, each word followed by its reading split by slashes.
        words.write(
            encodecp932(QStringLiteral("日本語\r\nに/ほん/ご\r\n練習\r\nれん/しゅう\r\n東京\r\nとう/きょう\r\n\r\n")));
        words.close();
        JisakuSettings jisaku;
        jisaku.jisakuword = QStringLiteral("words.txt");
        jisaku.jisakumojisuu = value(QStringLiteral("5000"));
        writejisakusetting(jisaku);
        context.settitleface(QStringLiteral("N7V"), QIcon());
        window = new frmbase(context, playchoice(*findmode(QStringLiteral("data/jisaku/")), InputMethod::roma));
        window->show();
        bench::waitexposed(*window);
        // The window reads its data on another thread; it cannot start before this.
        bench::waitfor([this] { return window->isready(); });
        // Starts the game, and the loop below fires the start timer by hand until it stops, so
        // keys go straight into play.
        window->cmdstart_Click();
        while (window->timestart.isActive()) window->timestart_Timer();
    }
    ~BenchGame() { delete window; }

    // Types the key the game expects next, so every key is a hit.
    void typenextkey() { typecharacter(window, QChar(window->typinggame()->nextkey())); }
};

// One key in the middle of a game, and the repaint it asks for: Qt paints what the key
// changed (`full` = false) or, as the worst case, the whole window.
void keytorepaint(benchmark::State& state, bool full)
{
    BenchGame game;
    for (int i = 0; i < 500; ++i) game.typenextkey();  // into the middle of the game
    // Delivers the repaints queued by the 500 keys, so the first iteration does not pay for them.
    QCoreApplication::processEvents();
    bench::PaintCounter surfacepaints;
    game.window->playsurface().installEventFilter(&surfacepaints);
    // repaint() paints at once; otherwise sending the posted UpdateRequest makes Qt paint what the
    // key changed, inside the timed loop.
    for (auto _ : state) {
        game.typenextkey();
        if (full)
            game.window->repaint();
        else
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    // 3000 surface paints over 3000 keys gives 1 per key.
    state.counters["surface paints per key"]
        = benchmark::Counter(double(surfacepaints.paints) / double(state.iterations()));
    // Shows whether the measured keys were still typed into a running game.
    state.SetLabel(game.window->typinggame()->inplay() ? "in play" : "game ended");
}

void BM_KeyToRepaint(benchmark::State& state) { keytorepaint(state, false); }
void BM_KeyToFullRepaint(benchmark::State& state) { keytorepaint(state, true); }
// A fixed count, so both runs type the same keys from the same point.
BENCHMARK(BM_KeyToRepaint)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_KeyToFullRepaint)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
