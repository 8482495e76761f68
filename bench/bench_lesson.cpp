// A whole lesson run headless at --speed max: every screen drawn, every
// animation stopped by the next key, as fast as the machine draws.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/console/console.hpp"
#include "lessons/lizo13/lizo13.hpp"

namespace nubelia {
namespace {

void BM_Lizo13StraightThrough(benchmark::State& state) {
    Options options;
    options.headless = true;
    options.speedMax = true;
    options.seed = 1;
    options.dataDir = GLYPH_DIR;
    // Any key goes on at every prompt and stops every animation; the end
    // prompt ignores the rest, and the run ends when they are used up.
    for (int i = 0; i < 200; ++i) options.keys += "c ";
    for (auto _ : state) {
        auto console = MakeHeadlessConsole("lizo13", options);
        try {
            lizo13::Lizo13(*console).Run();
        } catch (const ProgramEnd& end) {
            benchmark::DoNotOptimize(end.Status());
        }
    }
}
BENCHMARK(BM_Lizo13StraightThrough)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nubelia
