// The typing engine's two hot paths: judging one key press, and building
// the key line of a game before its first key.
#include "core/romaji/keyline.h"
#include "core/romaji/keymaps.h"
#include "core/romaji/typinggame.h"
#include "core/wordlists/wordlists.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace n7v;

QString drillkana(int units)
{
    QStringList tangolist;
    qint16 tangocount = 0;
    makeallrandom(tangolist, tangocount);
    std::mt19937 random(7);
    QString kana;
    for (int i = 0; i < units; ++i) kana += tangolist[random() % tangocount].section(QChar(0x3000), 0, 0).remove(u'・');
    return kana;
}

struct Stroke {
    int keycode;
    int mask;
};

Stroke strokeof(char16_t key)
{
    for (int mask : {0, 1})
        for (int code = 0; code < 256; ++code) {
            char16_t typed = mapkey(maptenkey(characterofkeycode(code)));
            if (mask) typed = mapshiftkey(typed);
            if (typed == key && code != 16) return {code, mask};
        }
    return {0, 0};
}

// The key presses of a whole game, found by playing it once: the expected
// key, or every third time the alternative where there is one.
std::vector<Stroke> strokesofgame(const GameText& text, int clearmojisuu)
{
    TypingGame game(EngineSettings{});
    game.startgame(text, clearmojisuu);
    std::vector<Stroke> strokes;
    while (game.inplay()) {
        const char16_t key = game.nextkey2() && strokes.size() % 3 == 0 ? game.nextkey2() : game.nextkey();
        strokes.push_back(strokeof(key));
        game.keydown(strokes.back().keycode, strokes.back().mask);
    }
    return strokes;
}

void BM_JudgeEveryKeyOf400KanaGame(benchmark::State& state)
{
    const QString kana = drillkana(300).left(400);
    GameText text{kana, kana, {}};
    for (qsizetype i = 0; i < kana.size(); ++i) text.segmentlengths.append(1);
    const std::vector<Stroke> strokes = strokesofgame(text, int(kana.size()));
    TypingGame game(EngineSettings{});
    for (auto _ : state) {
        state.PauseTiming();
        game.startgame(text, int(kana.size()));
        state.ResumeTiming();
        for (const Stroke& stroke : strokes) benchmark::DoNotOptimize(game.keydown(stroke.keycode, stroke.mask));
    }
    state.counters["keys"] = double(strokes.size());
    state.counters["per_key"] = benchmark::Counter(
        double(strokes.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_JudgeEveryKeyOf400KanaGame)->Unit(benchmark::kMicrosecond);

void BM_KeyLineOf2000UnitGame(benchmark::State& state)
{
    const QString kana = drillkana(2000);
    const KeyViewFlags flags = KeyViewFlags::firstspellings();
    for (auto _ : state) benchmark::DoNotOptimize(makeromaji(kana, flags));
}
BENCHMARK(BM_KeyLineOf2000UnitGame)->Unit(benchmark::kMicrosecond);

// A clear count of every kana of the same game: the line runs on past 2000 keys.
void BM_KeyLineToTheClearCountOf2000UnitGame(benchmark::State& state)
{
    const QString kana = drillkana(2000);
    const KeyViewFlags flags = KeyViewFlags::firstspellings();
    qsizetype keys = 0;
    for (auto _ : state) keys = makeromaji(kana, flags, int(kana.size())).size();
    state.counters["keys"] = double(keys);
}
BENCHMARK(BM_KeyLineToTheClearCountOf2000UnitGame)->Unit(benchmark::kMicrosecond);

}  // namespace
