#include "lessons/lizo7/charts.hpp"

#include <cmath>

#include "engine/pixels/numbertext.hpp"
#include "engine/pixels/surface.hpp"

namespace nubelia::lizo7 {

// ---- the wavelength scale ----

namespace {

constexpr float kScalePixelsPerE = 70;
constexpr float kLastTenths = 80;      // 8 microns, at the right of the screen
constexpr float kFirstLabelledMicron = 10;
constexpr float kMicronLabelShift = 5;  // a one-digit label centred on its tick

}  // namespace

float ScaleX(float tenths) { return kScalePixelsPerE * std::log(tenths); }

std::vector<ScaleMark> WavelengthMarks() {
    std::vector<ScaleMark> marks;
    for (float v = 1; v <= kLastTenths; v += 1) {
        const float x = ScaleX(v);
        if (v == 1) {
            marks.push_back({v, x, ".1", 0});
        } else if (v < kFirstLabelledMicron) {
            marks.push_back({v, x, "", 0});
        } else if (std::trunc(v / 10) == v / 10) {
            marks.push_back({v, x, NumberText(v / 10), x - kMicronLabelShift});
        }
    }
    return marks;
}

// ---- the spectrum chart ----

namespace {

constexpr float kSpectrumPixelsPerE = 80;
constexpr float kOneMicronX = 160;
constexpr float kPixelsPerEnergy = 25;
constexpr std::array<float, 11> kLabelledWavelengths{0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1, 2, 3, 4, 5};

}  // namespace

float SpectrumX(float wavelength) { return kSpectrumPixelsPerE * std::log(wavelength) + kOneMicronX; }

float SpectrumY(float energy, float base) { return base - kPixelsPerEnergy * energy; }

bool IsLabelledWavelength(float wavelength) {
    for (const float w : kLabelledWavelengths)
        if (wavelength == w) return true;
    return false;
}

std::vector<ChartPoint> SpectrumPoints(Spectrum which, float base) {
    std::vector<ChartPoint> points;
    for (const SpectrumPair& p : SpectrumTable(which))
        points.push_back({SpectrumX(p.wavelength), SpectrumY(p.energy, base)});
    return points;
}

// ---- radiation by latitude ----

namespace {

constexpr int kZonalLeft = 50;
constexpr int kZonalBase = 100;  // one pixel per unit above it
constexpr int kZonalStep = 12;
constexpr int kZonalWidth = 10;
constexpr ZonalRow kZonalFirstFrom{15, 18, 33};

Segment ZonalSegment(int x, float from, float to) {
    return {x, kZonalBase - static_cast<int>(from), x + kZonalWidth, kZonalBase - static_cast<int>(to)};
}

}  // namespace

std::vector<ZonalStep> ZonalSteps() {
    std::vector<ZonalStep> steps;
    ZonalRow previous = kZonalFirstFrom;
    int x = kZonalLeft;
    for (const ZonalRow& row : ZonalRadiation()) {
        steps.push_back({ZonalSegment(x, previous.diffuse, row.diffuse), ZonalSegment(x, previous.direct, row.direct),
                         ZonalSegment(x, previous.global, row.global)});
        x += kZonalStep;
        previous = row;
    }
    return steps;
}

// ---- the landscape ----

std::array<int, 8> GroundRows() {
    std::array<int, 8> rows{};
    float g = 100;
    for (int k = 1; k <= 8; ++k) {
        rows[static_cast<std::size_t>(k - 1)] = Px(g);
        g += 1.2f * static_cast<float>(k);
    }
    return rows;
}

std::array<PlantRow, 4> PlantRows() {
    std::array<PlantRow, 4> rows{};
    int y = 93, offset = 0;
    for (int r = 1; r <= 4; ++r) {
        rows[static_cast<std::size_t>(r - 1)] = {y, r <= 2 ? 2 : 3, offset};
        y += 4 * r;
        offset += 7;
    }
    return rows;
}

// ---- the curvature of the Earth ----

ChartPoint FootprintPoint(float degrees) {
    return {60 + 6 * std::cos(degrees * 3.14f / 180),
            23 + 4 * std::sin((degrees * 3.14159f + 188.4954f) / 180)};
}

// ---- the travelling wave ----

namespace {

constexpr float kWaveY = 40;
constexpr float kWaveHeight = 3;
constexpr float kWavePhaseStep = 10;
constexpr float kLapStart = 210;  // at the sun's edge
constexpr float kLapEnd = 50;     // at the Earth: never drawn, the lap starts again
constexpr float kEraserStart = 228;
constexpr float kEraserFirstPhase = 180;
// The eraser's phase runs from 180 to 530 and is in step with the writer's
// wherever it stands: 360 at the start of the lap, where the writer's is 0.
constexpr float kEraserLapPhase = 360;
constexpr float kEraserPhaseWrap = 540;

}  // namespace

WaveState WaveStart() { return {kLapStart, 0, kEraserStart, kEraserFirstPhase}; }

WaveDots WaveStep(WaveState& s, float degToRad) {
    const WaveDots dots{{s.writerX, kWaveY + kWaveHeight * std::cos(s.a * degToRad)},
                        {s.eraserX, kWaveY + kWaveHeight * std::cos(s.b * degToRad)}};
    s.a += kWavePhaseStep;
    if (s.a == 360) s.a = 0;
    s.b += kWavePhaseStep;
    if (s.b == kEraserPhaseWrap) s.b = kEraserFirstPhase;
    s.writerX -= 1;
    if (s.writerX == kLapEnd) {
        s.writerX = kLapStart;
        s.a = 0;
    }
    // The eraser laps where the writer does, so the piece of wave between
    // them keeps its length instead of growing into a line.
    s.eraserX -= 1;
    if (s.eraserX == kLapEnd) {
        s.eraserX = kLapStart;
        s.b = kEraserLapPhase;
    }
    return dots;
}

// ---- the ladder ----

std::vector<StridePut> ClimbPuts() {
    std::vector<StridePut> puts;
    float x = 53, y = 54;
    for (int k = 1; k <= 40; ++k) {
        puts.push_back({Px(x), Px(y), false});
        x += 1;
        puts.push_back({Px(x), Px(y), true});
        x += 3;
        y -= 0.8f;
    }
    return puts;
}

std::vector<ChartPoint> ThrowArc(float degToRad) {
    std::vector<ChartPoint> arc;
    for (float a = 170; a <= 319; a += 2)
        arc.push_back({158 + 90 * std::cos(a * degToRad), 40 + 30 * std::sin(a * degToRad)});
    return arc;
}

}  // namespace nubelia::lizo7
