// The air masses lesson headless at --speed max: the whole lesson, every
// prompt answered and every animation ended by the next key; and its last
// two screens alone, the ship's voyage with its traces and the closing fan.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/console/console.hpp"
#include "lessons/lizo11/lizo11.hpp"

namespace nubelia {
namespace {

// Runs the lesson until its keys are used up: the end prompt, which
// ignores every key but R and M, is where each run stops.
void RunLesson(benchmark::State& state, int screen, const std::string& keys) {
    Options options;
    options.headless = true;
    options.speedMax = true;
    options.seed = 1;
    options.dataDir = GLYPH_DIR;
    options.screen = screen;
    options.keys = keys;
    for (auto _ : state) {
        auto console = MakeHeadlessConsole("lizo11", options);
        try {
            lizo11::Lizo11(*console).Run();
        } catch (const ProgramEnd& end) {
            benchmark::DoNotOptimize(end.Status());
        }
    }
}

void BM_Lizo11StraightThrough(benchmark::State& state) {
    std::string keys;
    for (int i = 0; i < 27; ++i) keys += "c ";
    RunLesson(state, 0, keys);
}
BENCHMARK(BM_Lizo11StraightThrough)->Unit(benchmark::kMillisecond);

// The page before the voyage, then C at its choice: the fan and the end prompt.
void BM_Lizo11VoyageAndFan(benchmark::State& state) { RunLesson(state, 13, "c c"); }
BENCHMARK(BM_Lizo11VoyageAndFan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nubelia
