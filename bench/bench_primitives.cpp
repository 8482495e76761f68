// Drawing primitives against the plainest way of covering the screen, so
// the figures read as ratios that hold from one machine to the next.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/pixels/commands.hpp"
#include "engine/pixels/surface.hpp"

namespace nubelia {
namespace {

// Baselines: every pixel written once through the point primitive, and the
// whole surface cleared in one go.
void BM_WriteSurfacePixelByPixel(benchmark::State& state) {
    // Each pass goes through PSet for every pixel, row by row, so its time is the cost of covering
    // the screen with no shortcut; the reporter below divides the other times by it.
    Surface s;
    int c = 0;
    for (auto _ : state) {
        // The mask wraps 15 back to 0, so successive passes write different colours and none
        // repeats the one before.
        c = (c + 1) & 15;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) s.PSet(x, y, c);
        benchmark::DoNotOptimize(s.Pixels());
    }
}
BENCHMARK(BM_WriteSurfacePixelByPixel);

void BM_ClearSurface(benchmark::State& state) {
    Surface s;
    int c = 0;
    for (auto _ : state) {
        s.Clear(c = (c + 1) & 15);
        benchmark::DoNotOptimize(s.Pixels());
    }
}
BENCHMARK(BM_ClearSurface);

void BM_PaintFullScreen(benchmark::State& state) {
    Surface s;
    int c = 0;
    for (auto _ : state) {
        // The fill alternates between 1 and 2, so a paint never starts on its own colour left by
        // the pass before, which could leave it nothing to do.
        c = c == 1 ? 2 : 1;
        benchmark::DoNotOptimize(s.Paint(160, 100, c, 15));
    }
}
BENCHMARK(BM_PaintFullScreen);

void BM_PaintInsideCircles(benchmark::State& state) {
    // A busier shape: the screen cut by rings, painted from the centre.
    Surface s;
    // Nine rings, radii 20 to 180. The centre lies in the innermost disc and the point 30 to its
    // right between radii 20 and 40, so the two paints fill separate regions.
    for (int r = 20; r < 200; r += 20) s.Circle(160, 100, r, 15);
    int c = 0;
    for (auto _ : state) {
        c = c == 1 ? 2 : 1;
        benchmark::DoNotOptimize(s.Paint(160, 100, c, 15));
        benchmark::DoNotOptimize(s.Paint(160 + 30, 100, c, 15));
    }
}
BENCHMARK(BM_PaintInsideCircles);

void BM_ThousandRandomLines(benchmark::State& state) {
    // The fixed seed gives the same lines in each run, and the ends are drawn before the timed
    // loop so that only Line is measured. The ranges start at -50, so some lines need clipping.
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> x(-50, 370), y(-50, 250);
    std::vector<int> ends;
    // Even places hold x and odd places y; four in a row make one line, 4000 values the thousand.
    for (int i = 0; i < 4000; ++i) ends.push_back(i % 2 ? y(rng) : x(rng));
    Surface s;
    for (auto _ : state) {
        for (int i = 0; i < 4000; i += 4) s.Line(ends[i], ends[i + 1], ends[i + 2], ends[i + 3], i & 15);
        benchmark::DoNotOptimize(s.Pixels());
    }
}
BENCHMARK(BM_ThousandRandomLines);

void BM_HugeClippedLine(benchmark::State& state) {
    Surface s;
    // The line y = x crosses the surface although both ends are far outside it; stepping from end
    // to end would take two million steps.
    for (auto _ : state) benchmark::DoNotOptimize(s.Line(-1'000'000, -1'000'000, 1'000'000, 1'000'000, 15));
}
BENCHMARK(BM_HugeClippedLine);

void BM_CircleRadius90(benchmark::State& state) {
    Surface s;
    for (auto _ : state) benchmark::DoNotOptimize(s.Circle(160, 100, 90, 14));
}
BENCHMARK(BM_CircleRadius90);

void BM_XorPut40x40(benchmark::State& state) {
    Surface s;
    s.Circle(20, 20, 18, 11);
    s.Paint(20, 20, 4, 11);
    // The circle spans 2 to 38 both ways, so the 40 by 40 image holds all of it. Putting it twice
    // with Xor restores the background, so passes alternately draw and erase.
    const Image sprite = s.Get(0, 0, 39, 39);
    for (auto _ : state) benchmark::DoNotOptimize(s.Put(140, 80, sprite, PutMode::Xor));
}
BENCHMARK(BM_XorPut40x40);

void BM_HundredCommandStrings(benchmark::State& state) {
    // Glyph-sized strings as the text renderer builds them.
    std::vector<std::string> strings;
    const char* glyphs[] = {"d5br3u3nl3u2l3", "d5r3u2h1e1u1l3r3", "nr3d5nr3u5", "nd5f2e2nd5bl4", "r3d2nl2d3nl3u5"};
    for (int i = 0; i < 100; ++i) {
        char text[64];
        // Cells are 6 pixels wide, 53 to a line: string 52 starts at x 312, string 53 at x 0 one
        // line lower, y 150. The longest result is 35 characters, well within the buffer.
        std::snprintf(text, sizeof text, "S4 C 15 BM %d, %d%s", 6 * (i % 53), 138 + 12 * (i / 53), glyphs[i % 5]);
        strings.emplace_back(text);
    }
    Surface s;
    CommandPen pen;
    for (auto _ : state) {
        for (const std::string& text : strings) benchmark::DoNotOptimize(pen.Draw(s, text));
    }
}
BENCHMARK(BM_HundredCommandStrings);

// Collects the times of the run to print each against the baselines.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // A later run of the same name replaces the earlier time. Adjusted times are in each run's
        // own unit, so the ratios need all benchmarks here to share one unit.
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double perPixel = times_["BM_WriteSurfacePixelByPixel"];
        const double clear = times_["BM_ClearSurface"];
        // Looking up a baseline that was filtered out of the run inserts a zero, and returning
        // here avoids dividing by it.
        if (perPixel <= 0 || clear <= 0) return;
        std::printf("\n%-32s %18s %18s\n", "ratio of time to", "pixel-by-pixel", "one clear");
        for (const auto& [name, time] : times_)
            std::printf("%-32s %18.3f %18.3f\n", name.c_str(), time / perPixel, time / clear);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace
}  // namespace nubelia

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv, so whatever is left is an unknown argument
    // and nothing is run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    nubelia::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
