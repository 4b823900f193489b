/*
 * Times one millisecond read of n7v::SystemClock, kept from being optimized away.
 */
#include "core/platform/clock.h"

#include <benchmark/benchmark.h>

static void BM_SystemClockRead(benchmark::State& state)
{
    n7v::SystemClock clock;
    for (auto _ : state) benchmark::DoNotOptimize(clock.milliseconds());
}
BENCHMARK(BM_SystemClockRead);
