// The solar radiation lesson headless: the spectrum screen (two curves of
// forty points plotted on a logarithmic axis, their ticks and labels, four
// paints, the lower curve, the flashing ultraviolet and its pages), and the
// whole lesson straight through, both at --speed max, as fast as the
// machine draws. The spectrum screen also reports how long a class watches
// it draw at the designed pace, up to its first prompt, and the lesson how
// long it lasts at that pace with a key every half second, in virtual
// seconds.
//
// At --speed max only pauses and looks at the keyboard move the clock, so
// an animation with no pause in it (the pulsing sun, the travelling wave)
// goes round a few thousand times before the next key of the script comes
// due; with no gap between the keys every animation goes round once, and
// the run measures the drawing of every screen alone.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/console/console.hpp"
#include "lessons/lizo7/lizo7.hpp"

namespace nubelia {
namespace {

Options Headless(int screen, int keys, bool speedMax, double keyGap = 0.5) {
    Options options;
    options.keyGap = keyGap;
    options.headless = true;
    options.speedMax = speedMax;
    options.seed = 1;
    options.dataDir = GLYPH_DIR;
    options.screen = screen;
    for (int i = 0; i < keys; ++i) options.keys += "c ";
    return options;
}

// Runs the lesson until its keys run out; the virtual seconds it took.
double RunLesson(const Options& options) {
    auto console = MakeHeadlessConsole("lizo7", options);
    try {
        lizo7::Lizo7(*console).Run();
    } catch (const ProgramEnd& end) {
        benchmark::DoNotOptimize(end.Status());
    }
    return console->Elapsed();
}

// The spectrum screen takes seven keys: its pages and its two animations.
constexpr int kSpectrumScreen = 11;
constexpr int kSpectrumKeys = 7;

void BM_Lizo7SpectrumScreen(benchmark::State& state) {
    const Options fast = Headless(kSpectrumScreen, kSpectrumKeys, true);
    for (auto _ : state) benchmark::DoNotOptimize(RunLesson(fast));
    state.counters["drawn_s"] = RunLesson(Headless(kSpectrumScreen, 0, false));
}
BENCHMARK(BM_Lizo7SpectrumScreen)->Unit(benchmark::kMillisecond);

void BM_Lizo7StraightThrough(benchmark::State& state) {
    // Any key goes on at every prompt and stops every animation; the end
    // prompt ignores the rest, and the run ends when they are used up.
    const Options fast = Headless(0, 60, true);
    for (auto _ : state) benchmark::DoNotOptimize(RunLesson(fast));
    state.counters["lesson_s"] = RunLesson(Headless(0, 60, false));
}
BENCHMARK(BM_Lizo7StraightThrough)->Unit(benchmark::kMillisecond);

void BM_Lizo7EveryScreenOnce(benchmark::State& state) {
    const Options fast = Headless(0, 60, true, 0);
    for (auto _ : state) benchmark::DoNotOptimize(RunLesson(fast));
}
BENCHMARK(BM_Lizo7EveryScreenOnce)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nubelia
