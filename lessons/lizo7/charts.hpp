#pragma once
// The arithmetic behind the lesson's computed figures: where the wavelength
// scale puts its ticks and labels, where the spectrum tables plot, the
// segments of the chart of radiation by latitude, the ground and plant rows
// of the landscape, the tilted footprint on the globe, the travelling wave,
// the climbing walker and the thrown ball. Pure numbers, no drawing, so each
// can be checked on its own; the figures draw exactly these.
//
// Everything is single precision, as the lesson computes it; coordinates
// stay real and are rounded by the drawing operations.

#include <array>
#include <string>
#include <vector>

#include "lessons/lizo7/data.hpp"

namespace nubelia::lizo7 {

struct ChartPoint {
    float x, y;
};

// ---- the wavelength scale: 70 ln v for v tenths of a micron ----

float ScaleX(float tenths);

// What the scale draws for one value of v: a tick at x - 1 and, for some,
// a label at (labelX, 74). Values beyond a micron that are not whole
// microns draw nothing and have no mark.
struct ScaleMark {
    float tenths;
    float tickX;
    std::string label;  // empty: no label
    float labelX = 0;
};
std::vector<ScaleMark> WavelengthMarks();

// ---- the spectrum chart: x = 80 ln w + 160, y = base - 25 e ----

float SpectrumX(float wavelength);
float SpectrumY(float energy, float base);
// The wavelengths that carry a tick and a label, found by single-precision
// equality with the stored value.
bool IsLabelledWavelength(float wavelength);
// The points of a table in order, before the start point is joined to them.
std::vector<ChartPoint> SpectrumPoints(Spectrum which, float base);

// ---- radiation by latitude ----

struct Segment {
    int x1, y1, x2, y2;
};
struct ZonalStep {
    Segment diffuse, direct, global;
};
// One step per row: each curve from its previous value to the row's, 10
// pixels wide, the steps 12 apart from x 50; the first step starts from
// fixed values, not from the first row.
std::vector<ZonalStep> ZonalSteps();

// ---- the landscape of direct and diffuse radiation ----

// The eight ground lines: from y 100, each 1.2 k further down than the last.
std::array<int, 8> GroundRows();
struct PlantRow {
    int y;
    int scale;   // the command language's S: 2 is half size, 3 three quarters
    int offset;  // how far right of the others the row's plants stand
};
std::array<PlantRow, 4> PlantRows();

// ---- the curvature of the Earth ----

// The high-latitude footprint, a point for every 3 degrees of a: an ellipse
// whose vertical coordinate runs 60 degrees ahead of its horizontal one, so
// that it leans. Its own conversions of degrees to radians, as given.
ChartPoint FootprintPoint(float degrees);

// ---- the travelling wave between the sun and the Earth ----

// The writer draws a dot of the wave as it goes left; the eraser follows 18
// pixels behind and takes the dot the writer drew there, so a short piece of
// wave travels towards the Earth. Both start again at the sun after the same
// lap of 160 dots.
struct WaveState {
    float writerX, a;   // where the writer is, and its phase in degrees
    float eraserX, b;
};
WaveState WaveStart();
struct WaveDots {
    ChartPoint written, erased;
};
// The dots of one cycle, and the state moved on to the next.
WaveDots WaveStep(WaveState& state, float degToRad);

// ---- the ladder ----

// Where the two strides of the climbing person are put, top-left corners,
// in order: stride A, then stride B, forty times.
struct StridePut {
    int x, y;
    bool secondStride;
};
std::vector<StridePut> ClimbPuts();

// The thrown ball's centres, from person 1 over the top to person 7.
std::vector<ChartPoint> ThrowArc(float degToRad);

}  // namespace nubelia::lizo7
