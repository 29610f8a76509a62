// What reading an animation controller costs as its keys grow: the data check reads every controller,
// and its time must grow in proportion to the data (Complexity reports the fit).
#include "platform/anim/ControllerLoader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// One state with one bone whose `keys` keys run forward.
std::string ControllerWithKeys(long keys) {
    std::string text = R"({"states": [{"name": "a", "length": )" + std::to_string(keys) +
                       R"(, "bones": [{"bone": "Hips", "keys": [)";
    for (long i = 0; i < keys; ++i)
        text +=
            (i ? "," : "") + std::string(R"({"time": )") + std::to_string(i) + R"(, "rotation": [0, 1, 2]})";
    return text + "]}]}]}";
}

void ReadController(benchmark::State& state) {
    const std::string text = ControllerWithKeys(state.range(0));
    for (auto _ : state) {
        wb::LoadErrors errors;
        benchmark::DoNotOptimize(wb::ParseAnimatorController(text, "controllers/Big.json", errors));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<long>(state.iterations() * text.size()));
}

BENCHMARK(ReadController)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 18)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
