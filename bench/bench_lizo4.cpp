// The Coriolis lesson: a whole run headless at --speed max; the computed
// figures of the rotating disc, the shift over Brazil and the sinks,
// worked out and drawn; and the pace of the circling ball, measured on the
// lesson itself in virtual seconds.

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/console/console.hpp"
#include "engine/draw/display.hpp"
#include "engine/draw/graphics.hpp"
#include "lessons/lizo4/figures.hpp"
#include "lessons/lizo4/lizo4.hpp"

namespace nubelia::lizo4 {
namespace {

Options Headless(const std::string& keys) {
    Options options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = GLYPH_DIR;
    options.keys = keys;
    return options;
}

// Runs the lesson until its keys are used up; returns the console, with the
// screen as the lesson left it.
std::unique_ptr<Console> RunUntilTheKeysRunOut(const Options& options) {
    auto console = MakeHeadlessConsole("lizo4", options);
    try {
        Lizo4(*console).Run();
    } catch (const ProgramEnd& end) {
        benchmark::DoNotOptimize(end.Status());
    }
    return console;
}

void BM_Lizo4StraightThrough(benchmark::State& state) {
    Options options = Headless("");
    options.speedMax = true;
    // Any key goes on at every prompt and stops every animation; the end
    // screen ignores the rest, and the run ends when they are used up.
    for (int i = 0; i < 60; ++i) options.keys += "c ";
    for (auto _ : state) benchmark::DoNotOptimize(RunUntilTheKeysRunOut(options));
}
BENCHMARK(BM_Lizo4StraightThrough)->Unit(benchmark::kMillisecond);

// ---- the computed figures, worked out and drawn on a surface ----

void BM_RotatingDisc(benchmark::State& state) {
    Surface surface;
    Graphics gfx(surface, nullptr);
    for (auto _ : state) {
        Point radius{230, 60}, trace{kDiscCentreX, kDiscCentreY};
        for (const DiscStep& s : RotatingDiscSteps(kDegToRad)) {
            gfx.Line(radius.x, radius.y, kDiscCentreX, kDiscCentreY, 3);
            if (s.traceDrawn) gfx.Line(trace.x, trace.y, s.trace.x, s.trace.y, 1);
            trace = s.trace;
            gfx.Line(kDiscCentreX, kDiscCentreY, s.radiusEnd.x, s.radiusEnd.y, 1);
            radius = s.radiusEnd;
        }
        benchmark::DoNotOptimize(surface.Pixels());
    }
}
BENCHMARK(BM_RotatingDisc);

void BM_ShiftOverBrazil(benchmark::State& state) {
    Surface surface;
    Graphics gfx(surface, nullptr);
    for (auto _ : state) {
        float t = 0;
        for (int k = 0; k <= kShiftSteps; ++k) {
            Point from{kBrazilStart.x + k, kBrazilStart.y};
            for (const BrazilRow& row : BrazilTable()) {
                if (row.flag == kEndOfTable) break;
                Point to = ProjectBrazil(row);
                to.x += k;
                gfx.Line(from.x, from.y, to.x, to.y, row.flag);
                from = to;
            }
            if (k == kShiftSteps) break;
            const ApparentArc before = ApparentPathArc(k, t);
            gfx.Circle(before.centre.x, before.centre.y, before.radius, 0, ArcSpan{0, t}, before.aspect);
            t += kApparentTurn;
            const ApparentArc after = ApparentPathArc(k + 1, t);
            gfx.Circle(after.centre.x, after.centre.y, after.radius, 15, ArcSpan{0, t}, after.aspect);
        }
        benchmark::DoNotOptimize(surface.Pixels());
    }
}
BENCHMARK(BM_ShiftOverBrazil);

void BM_Sinks(benchmark::State& state) {
    Surface surface;
    Graphics gfx(surface, nullptr);
    for (auto _ : state) {
        for (const int y : {kNorthSinkY, kSouthSinkY}) {
            const Turning turning = y == kSouthSinkY ? SouthernTurning() : NorthernTurning();
            for (const DrainArrow& a : DrainArrows(y, kDegToRad)) gfx.Line(a.head.x, a.head.y, a.tail.x, a.tail.y, 1);
            for (const Point p : SinkParticles(y, turning, kDegToRad)) gfx.PSet(p.x, p.y, 11);
            for (const Point p : SinkVortex(y, turning, kDegToRad)) gfx.PSet(p.x, p.y, 11);
        }
        benchmark::DoNotOptimize(surface.Pixels());
    }
}
BENCHMARK(BM_Sinks);

// ---- the pace of the circling ball ----

// The angle the ball was last put at, found from where it is on the screen.
int BallAngleOnScreen(const Surface& screen) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < 123; ++y)
        for (int x = 160; x < kScreenWidth; ++x)
            if (screen.At(x, y) == 14) sx += x, sy += y, ++n;
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int a = 0; a <= 360; ++a) {
        const Point corner = BallCorner(a, kDegToRad);
        const double d = std::hypot(sx / n - (corner.x + 5), sy / n - (corner.y + 5));
        if (d < bestDistance) bestDistance = d, best = a;
    }
    return best;
}

// Lets screen 1's first animation of one kind run for a while from the
// virtual second `wait`, then ends the run; the angle the ball reached.
int AngleReached(const std::string& pagesBefore, double wait) {
    Options options = Headless(pagesBefore + "wait:" + std::to_string(wait) + " c");
    options.screen = 1;
    options.keyGap = 0;
    return BallAngleOnScreen(RunUntilTheKeysRunOut(options)->Screen());
}

// Two runs a fifth of a virtual second apart in how long the animation ran:
// the frames between them give the virtual time of the ball's 361 steps.
void MeasureCircle(benchmark::State& state, const std::string& pagesBefore) {
    constexpr double kFirst = 1.0, kSecond = 1.2;
    double seconds = 0;
    for (auto _ : state) {
        const int steps = AngleReached(pagesBefore, kSecond) - AngleReached(pagesBefore, kFirst);
        seconds = 361 * (kSecond - kFirst) / steps;
    }
    state.counters["virtual_s_per_circle"] = seconds;
}

// Animation A: the ball alone. Animation B: the ball and the frame opposite it.
void BM_BallCircleVirtualTime(benchmark::State& state) { MeasureCircle(state, ""); }
BENCHMARK(BM_BallCircleVirtualTime)->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_BallAndFrameCircleVirtualTime(benchmark::State& state) { MeasureCircle(state, "c c "); }
BENCHMARK(BM_BallAndFrameCircleVirtualTime)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nubelia::lizo4
