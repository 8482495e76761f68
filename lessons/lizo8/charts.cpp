// The saturation chart: its axes and labels, its curve on the plotting
// area, the points and dotted paths drawn on it, and the dew point walk.

#include <string>

#include "engine/pixels/numbertext.hpp"
#include "lessons/lizo8/lizo8.hpp"

namespace nubelia::lizo8 {

namespace {

constexpr int kTempTickFirst = 50, kTempTickLast = 270, kTempTickPitch = 25;
constexpr int kPressureTickFirst = 10, kPressureTickLast = 110, kPressureTickPitch = 20;
constexpr int kTopPressure = 50, kPressurePitch = 10;
constexpr int kTempLabelFirst = 41, kTempLabelLast = 241;
constexpr int kFirstTemperature = -5, kTemperaturePitch = 5;
// The vertical title: two columns of letters that read "PRESSÃO" and "DO VAPOR".
constexpr std::string_view kVerticalTitle = "P D#R O#E  #S V#S A#] P#O O#  R#   # ";

constexpr int kMarkRadius = 3;
// The sample's and the curve point's names, to the right of their circles.
constexpr int kNameRight = 10;
constexpr int kCurveNameRise = 8;

}  // namespace

int Lizo8::ChartBackground() const { return CgaMode() ? 0 : ColourMap(7); }

int Lizo8::CurveColour() const { return CgaMode() ? ColourMap(11) : ColourMap(12); }

// The two axes: lines in 16 colours; in 4 colours a white box whose
// inside the curve's area then covers, leaving its left and bottom edges.
void Lizo8::AxisLines() {
    if (CgaMode()) {
        gfx.FillBox(kAxisX, 0, kRightEdge, kAxisY, ColourMap(7));
        return;
    }
    gfx.Line(kAxisX, 0, kAxisX, kAxisY, ColourMap(10));
    gfx.Line(kAxisX, kAxisY, kRightEdge, kAxisY, ColourMap(10));
}

void Lizo8::SatAxes() {
    AxisLines();
    for (int x = kTempTickFirst; x <= kTempTickLast; x += kTempTickPitch) gfx.Line(x, kAxisY, x, kAxisY + 3, ColourMap(7));
    int pressure = kTopPressure;
    for (int y = kPressureTickFirst; y <= kPressureTickLast; y += kPressureTickPitch, pressure -= kPressurePitch) {
        gfx.Line(45, y, kAxisX, y, ColourMap(7));
        DrawTextAt(25, y - 2, ColourMap(15), NumberText(pressure));
    }
    DrawTextAt(0, 0, ColourMap(14), kVerticalTitle);
    DrawTextAt(32, 0, ColourMap(15), "MB");
    int t = kFirstTemperature;
    for (int x = kTempLabelFirst; x <= kTempLabelLast; x += kTempTickPitch, t += kTemperaturePitch)
        DrawTextAt(x, 115, ColourMap(15), NumberText(t));
    DrawText(" @C");
    DrawTextAt(100, 126, ColourMap(14), "TEMPERATURA");
}

void Lizo8::SatCurve() {
    gfx.FillBox(kAxisX + 1, 0, kRightEdge, kAxisY - 1, ChartBackground());
    gfx.FillBox(kRightEdge + 1, 0, 319, kAxisY, 0);
    gfx.FillBox(178, 124, 319, 133, 0);
    for (int k = 0; k < kCurvePoints; ++k) {
        const CurvePoint p = CurvePointAt(CurveTemperature(k));
        gfx.PSet(p.at.x, p.at.y, CurveColour());
    }
}

void Lizo8::SaturatedChart() {
    gfx.Cls();
    SatAxes();
    SatCurve();
}

const CurvePoint& Lizo8::CurvePointFor(float t) {
    curve_ = CurvePointAt(t);
    return curve_;
}

void Lizo8::MarkSample(float t, float e) {
    sample_ = ChartPoint(t, e);
    gfx.Circle(sample_.x, sample_.y, kMarkRadius, ColourMap(12));
    DrawTextAt(sample_.x + kNameRight, sample_.y, ColourMap(10), "E,T");
}

void Lizo8::MarkCurvePoint(const CurvePoint& p) {
    gfx.Circle(p.at.x, p.at.y, kMarkRadius, ColourMap(12));
    DrawTextAt(p.at.x + kNameRight, p.at.y - kCurveNameRise, ColourMap(10), "E$S&,T");
}

void Lizo8::DotsOneByOne(const std::vector<ChartPixel>& dots, int colour, double delay) {
    for (const ChartPixel& p : dots) {
        gfx.PSet(p.x, p.y, colour);
        Delay(delay);
    }
}

void Lizo8::DewPointWalk(float t, float e) {
    const WalkOutcome walk = WalkToDewPoint(t, e);
    curve_ = walk.curve;
    dewPoint_ = walk.dewPoint;
    DotsOneByOne(WalkDots(sample_, walk.curve.at), ColourMap(11), 0.01);
    DrawTextAt(180, 125, ColourMap(11), "T$D& =" + NumberText(walk.dewPoint) + "@C");
}

}  // namespace nubelia::lizo8
