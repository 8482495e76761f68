// The water vapour lesson's arithmetic: each choice of its humidity
// calculator, the second and third with the longest wet-bulb search the
// calculator's ranges allow (the driest, hottest air at the lowest
// pressure), and the saturation chart's curve plotted with one dew point
// walk, against filling the chart's plotting area once.

#include <benchmark/benchmark.h>

#include "engine/draw/graphics.hpp"
#include "lessons/lizo8/chart.hpp"
#include "lessons/lizo8/humidity.hpp"

namespace nubelia::lizo8 {
namespace {

void BM_CalculatorFromTheWetBulb(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ComputeHumidity(Measured::WetBulb, 1013, 30, 25));
}
BENCHMARK(BM_CalculatorFromTheWetBulb);

void BM_CalculatorFromTheHumidityLongestSearch(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ComputeHumidity(Measured::RelativeHumidity, 850, 50, 0));
    const Humidity h = ComputeHumidity(Measured::RelativeHumidity, 850, 50, 0);
    state.counters["search steps"] = WetBulbSearch(850, 50, h.r, h.L).steps;
}
BENCHMARK(BM_CalculatorFromTheHumidityLongestSearch);

void BM_CalculatorFromTheDewPointLongestSearch(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ComputeHumidity(Measured::DewPoint, 850, 50, 0));
    const Humidity h = ComputeHumidity(Measured::DewPoint, 850, 50, 0);
    state.counters["search steps"] = WetBulbSearch(850, 50, h.r, h.L).steps;
}
BENCHMARK(BM_CalculatorFromTheDewPointLongestSearch);

// The baseline: the plotting area filled, as the curve's drawing starts.
void BM_ChartAreaFill(benchmark::State& state) {
    Surface surface;
    Graphics gfx(surface, nullptr);
    for (auto _ : state) gfx.FillBox(kAxisX + 1, 0, kRightEdge, kAxisY - 1, 7);
}
BENCHMARK(BM_ChartAreaFill);

void BM_SatCurveWithOneDewPointWalk(benchmark::State& state) {
    Surface surface;
    Graphics gfx(surface, nullptr);
    for (auto _ : state) {
        gfx.FillBox(kAxisX + 1, 0, kRightEdge, kAxisY - 1, 7);
        for (int k = 0; k < kCurvePoints; ++k) {
            const CurvePoint p = CurvePointAt(CurveTemperature(k));
            gfx.PSet(p.at.x, p.at.y, 12);
        }
        const WalkOutcome walk = WalkToDewPoint(30, 15);
        for (const ChartPixel& p : WalkDots(ChartPoint(30, 15), walk.curve.at)) gfx.PSet(p.x, p.y, 11);
        benchmark::DoNotOptimize(surface.Pixels());
    }
}
BENCHMARK(BM_SatCurveWithOneDewPointWalk);

}  // namespace
}  // namespace nubelia::lizo8
