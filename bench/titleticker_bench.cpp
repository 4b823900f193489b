// The idle title window: one step of the tip ticker, and the repaint it asks for.
// At one step every 300 ms, the time per step times 3.33 is the idle load.
#include "core/game/datatree.h"
#include "qtbench.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/common/windowcontext.h"
#include "ui/title/frmtitle.h"
#include "ui/title/gamewindowopener.h"
#include "ui/title/mdi.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace n7v;

void BM_TitleTickerStepToRepaint(benchmark::State& state)
{
    bench::application();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    createmissingdatatree();
    applyfontsubstitutions();
    WindowContext context;
    mdi frame(context);
    auto* title = new frmtitle(context, opengamewindow, &frame);
    frame.settitlewindow(title);
    frame.show();
    bench::waitexposed(frame);
    title->timerflash_Timer();  // the intro is over: the window is idle
    title->timermessage.stop();  // the benchmark steps the ticker itself
    QCoreApplication::processEvents();

    bench::PaintCounter paints;  // of every widget, the window behind the ticker included
    QCoreApplication::instance()->installEventFilter(&paints);
    for (auto _ : state) {
        title->timermessage_Timer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    QCoreApplication::instance()->removeEventFilter(&paints);
    const auto perstep = [&](qint64 count) { return benchmark::Counter(double(count) / double(state.iterations())); };
    state.counters["widget paints"] = perstep(paints.paints);
    state.counters["pixels painted"] = perstep(paints.pixels);
}
BENCHMARK(BM_TitleTickerStepToRepaint)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
