// The air temperature lesson: a whole headless run at --speed max through
// the estimator, and the world map drawn with its fills.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/console/console.hpp"
#include "engine/pixels/surface.hpp"
#include "lessons/lizo5/data.hpp"
#include "lessons/lizo5/lizo5.hpp"

namespace nubelia {
namespace {

void BM_Lizo5StraightThrough(benchmark::State& state) {
    Options options;
    options.headless = true;
    options.speedMax = true;
    options.seed = 1;
    options.dataDir = GLYPH_DIR;
    for (int i = 0; i < 26; ++i) options.keys += "c ";
    options.keys += "\"RECIFE\" <enter> \"-8.03\" <enter> \"34.53\" <enter> \"10\" <enter> n ";
    for (int i = 0; i < 7; ++i) options.keys += "c ";
    for (auto _ : state) {
        auto console = MakeHeadlessConsole("lizo5", options);
        try {
            lizo5::Lizo5(*console).Run();
        } catch (const ProgramEnd& end) {
            benchmark::DoNotOptimize(end.Status());
        }
    }
}
BENCHMARK(BM_Lizo5StraightThrough)->Unit(benchmark::kMillisecond);

// The coastlines and their seventeen fills on the sea, as screen 4 draws them.
void BM_Lizo5WorldMapWithFills(benchmark::State& state) {
    Surface surface;
    for (auto _ : state) {
        surface.FillBox(47, 0, 275, 117, 11);
        const auto& pairs = lizo5::WorldMap();
        bool start = true;
        lizo5::Spot pen{};
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (start) {
                pen = pairs[i];
                start = false;
                continue;
            }
            if (pairs[i] == lizo5::kEndOfOutline) {
                const lizo5::Spot seed = pairs[++i];
                if (seed == lizo5::kEndOfMap) break;
                benchmark::DoNotOptimize(surface.Paint(seed.x, seed.y, 12, 12));
                start = true;
                continue;
            }
            surface.Line(pen.x, pen.y, pairs[i].x, pairs[i].y, 12);
            pen = pairs[i];
        }
    }
}
BENCHMARK(BM_Lizo5WorldMapWithFills);

// The baseline: the same rectangle written pixel by pixel.
void BM_Lizo5MapBoxPixelByPixel(benchmark::State& state) {
    Surface surface;
    for (auto _ : state)
        for (int y = 0; y <= 117; ++y)
            for (int x = 47; x <= 275; ++x) benchmark::DoNotOptimize(surface.PSet(x, y, (x + y) & 15));
}
BENCHMARK(BM_Lizo5MapBoxPixelByPixel);

}  // namespace
}  // namespace nubelia
