// The atmospheric pressure lesson's figures drawn from its stored tables and
// formulas, each once per iteration on a bare surface: the regional map,
// the world map with a month's centres, and the particle paths of the
// southern high and low; against the whole surface written pixel by pixel,
// measured in the same run. And the whole lesson headless at --speed max,
// each animation one cycle.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/console/console.hpp"
#include "engine/draw/display.hpp"
#include "engine/draw/graphics.hpp"
#include "engine/text/glyphs.hpp"
#include "lessons/lizo9/charts.hpp"
#include "lessons/lizo9/lizo9.hpp"

namespace nubelia::lizo9 {
namespace {

// A bare 16-colour surface with the lesson's glyphs: nothing charged,
// nothing traced.
struct Bench {
    Bench() : gfx(surface, nullptr) {
        std::ifstream file(std::string(GLYPH_DIR) + "/alfa.dat", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        glyphs = ReadGlyphRecords(bytes).table;
        for (int n = 0; n < 16; ++n) map[static_cast<std::size_t>(n)] = n;
    }
    Canvas Pen() { return Canvas{gfx, glyphs, text, map, false, kDegToRadLizo9}; }

    Surface surface;
    Graphics gfx;
    GlyphTable glyphs;
    TextState text;
    std::array<int, 16> map{};
};

void BM_Baseline_WriteSurfacePixelByPixel(benchmark::State& state) {
    Surface s;
    int c = 0;
    for (auto _ : state) {
        c = (c + 1) & 15;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) s.PSet(x, y, c);
        benchmark::DoNotOptimize(s.Pixels());
    }
}
BENCHMARK(BM_Baseline_WriteSurfacePixelByPixel);

void BM_RegionMap(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        Canvas pen = b.Pen();
        RegionMap(pen);
        benchmark::DoNotOptimize(b.surface.Pixels());
    }
}
BENCHMARK(BM_RegionMap);

void BM_WorldMapWithJanuaryCentres(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        Canvas pen = b.Pen();
        WorldMap(pen);
        PressureCentres(pen, Month::January);
        benchmark::DoNotOptimize(b.surface.Pixels());
    }
}
BENCHMARK(BM_WorldMapWithJanuaryCentres);

// Screen 13's figures: the high's spiral, the outflow, the spiral again,
// the inflow and the low's spiral from the carried drift.
void BM_ParticlePaths(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.surface.Clear();
        Canvas pen = b.Pen();
        float drift = 0;
        SpiralHigh(pen, drift);
        OutflowDotsFigure(pen);
        SpiralHigh(pen, drift);
        InflowDotsFigure(pen);
        SpiralLow(pen, drift);
        benchmark::DoNotOptimize(b.surface.Pixels());
    }
}
BENCHMARK(BM_ParticlePaths);

void BM_Lizo9StraightThrough(benchmark::State& state) {
    Options options;
    options.headless = true;
    options.speedMax = true;
    options.seed = 1;
    options.dataDir = GLYPH_DIR;
    // Each key there at once: every animation runs one cycle, so the run
    // draws each screen once, and the title's pauses pass unseen.
    options.keyGap = 0;
    for (int i = 0; i < 32; ++i) options.keys += "c ";
    options.keys += "n c c n";
    for (auto _ : state) {
        auto console = MakeHeadlessConsole("lizo9", options);
        try {
            Lizo9(*console).Run();
        } catch (const ProgramEnd& end) {
            benchmark::DoNotOptimize(end.Status());
        }
    }
}
BENCHMARK(BM_Lizo9StraightThrough)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nubelia::lizo9
