// The solar spectrum chart, plotted from its two stored tables on one
// logarithmic wavelength axis, its coloured bands, the blinking maximum and
// the flashing ultraviolet that the atmosphere absorbs; and the pieces of
// the greenhouse picture: clouds, sun, ground, and the heat that rises from
// the ground and comes back from the clouds.

#include <cmath>

#include "engine/pixels/numbertext.hpp"
#include "lessons/lizo7/lizo7.hpp"

namespace nubelia::lizo7 {

namespace {

constexpr int kAxisLeft = 29, kAxisBottom = 102;
constexpr int kAxisTop = 20;
// The band limits at 0.36 and 0.73 micron, from the axis up to the curve.
constexpr int kVioletEdge = 78, kRedEdge = 135;
// The ultraviolet area begins at the top curve's first point, one pixel
// inside the axis; this closes it there.
constexpr int kUltravioletEdge = 38;
constexpr int kMaximumX = 103;

}  // namespace

// ---- the spectrum ----

void Lizo7::PlotCurve(Spectrum which, float x0, float y0, float base) {
    const std::vector<ChartPoint> points = SpectrumPoints(which, base);
    const auto table = SpectrumTable(which);
    // In four colours the lower curve is the colour of the visible band's
    // fill: a dark edge one pixel right of and below each segment keeps them
    // apart. Drawn after its segment, it stays black where the curve runs
    // diagonally and the edge falls on the curve itself, so the curve reads
    // as a dark line over the fill all along.
    const bool darkEdge = which == Spectrum::Ground && CgaMode();
    ChartPoint previous{x0, y0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ChartPoint& p = points[i];
        if (which == Spectrum::Top && IsLabelledWavelength(table[i].wavelength)) {
            // The tick at 4 microns also closes the infrared area under
            // the curve's last point, above the axis.
            gfx.Line(Px(p.x), 100, Px(p.x), 105, C(7));
            DrawTextAt(Px(p.x - 8), 110, C(15), NumberText(table[i].wavelength));
        }
        gfx.Line(Px(previous.x), Px(previous.y), Px(p.x), Px(p.y), C(7));
        if (darkEdge) gfx.Line(Px(previous.x + 1), Px(previous.y + 1), Px(p.x + 1), Px(p.y + 1), 0);
        previous = p;
    }
    if (!darkEdge) return;
    // Where a coordinate ends in a half (0,7 at 0,32 micron plots at y
    // 83.5) the edge rounds onto the curve and takes a pixel of it. In the
    // ultraviolet, where the fill under the curve is black and the edge
    // shows nothing, such a gap would let the flashing absorbed ultraviolet
    // out over the whole screen: the curve is drawn whole again up to the
    // violet edge.
    previous = {x0, y0};
    for (const ChartPoint& p : points) {
        if (previous.x >= kVioletEdge) break;
        gfx.Line(Px(previous.x), Px(previous.y), Px(p.x), Px(p.y), C(7));
        previous = p;
    }
}

void Lizo7::SpectrumAxes() {
    gfx.Line(kAxisLeft, kAxisTop, kAxisLeft, kAxisBottom, C(7));
    gfx.Line(kAxisLeft, kAxisBottom, 320, kAxisBottom, C(7));
    DrawTextAt(22, 110, C(15), ".2");
    PlotCurve(Spectrum::Top, 39, 100, 100);
    DrawTextAt(50, 2, 14, "DISTRIBUI[]O DA ENERGIA SOLAR");
    for (int y = kAxisBottom; y >= kAxisTop; y -= 5) gfx.Line(27, y, 31, y, C(7));
    DrawTextAt(0, 20, C(10), "E#N#E#R#G#I#A");
    DrawTextAt(20, 120, C(10), "COMPRIMENTO DE ONDA EM MICRA (ESCALA LOGARI'TMICA)");
}

void Lizo7::SpectrumBands() {
    gfx.Line(kVioletEdge, 60, kVioletEdge, kAxisBottom, C(7));
    gfx.Line(kRedEdge, 51, kRedEdge, kAxisBottom, C(7));
    gfx.Paint(80, 80, C(14), C(7));
    DrawTextAt(0, 13, C(13), "ULTRAVIOLETA");
    text.colour = C(14);
    DrawText("  VISI'VEL");
    text.colour = C(12);
    DrawText("    INFRAVERMELHO");
}

void Lizo7::BlinkMaximum() {
    int colour = 0;
    do {
        gfx.Line(kMaximumX, 24, kMaximumX, 100, colour);
        Delay(0.5);
        colour = colour == 0 ? C(14) : 0;
    } while (!KeyPressed());
    gfx.Line(kMaximumX, 24, kMaximumX, 100, C(14));
}

void Lizo7::FlashAbsorbedUltraviolet() {
    // Between the two curves: what the atmosphere takes of the ultraviolet.
    Blink([&](int phase) { gfx.Paint(48, 100, C(phase == 0 ? 8 : 9), C(7)); }, 0.05);
}

// ---- the greenhouse ----

void Lizo7::GreenhouseClouds() {
    const auto puff = [&](int x, int y, int r, int seedY) {
        gfx.Circle(x, y, r, C(15));
        gfx.Paint(x, seedY, C(15), C(15));
    };
    float x = 32;
    for (int cloud = 0; cloud < 4; ++cloud) {
        const int cx = Px(x);
        gfx.Circle(cx, 50, 24, C(15), ArcSpan{0, 3.14}, 0.4);
        gfx.Circle(cx, 47, 24, C(15), ArcSpan{3.14, 6.28}, 0.2);
        gfx.Paint(cx, 45, C(15), C(15));
        puff(cx - 20, 43, 8, 40);
        puff(cx - 6, 40, 9, 37);
        x += 15 * cloudRandom_.Next();
        puff(Px(x), 39, 10, 35);
        x += 66;
    }
    puff(Px(x - 78), 37, 14, 30);
}

void Lizo7::GreenhouseSunAndGround() {
    gfx.FillBox(0, 95, 320, 115, C(11));
    gfx.Circle(45, 15, 10, C(14));
    gfx.Paint(45, 15, C(14), C(14));
    gfx.Line(45, 15, 85, 105, C(14));
    for (float a = 0; a <= 360; a += 15)
        gfx.Line(45, 15, Px(45 + 17 * std::sin(a * DegToRad())), Px(15 + 15 * std::cos(a * DegToRad())), C(14));
    gfx.Circle(45, 15, 10, 0);
    for (int x = 45; x <= 300; x += 80) {
        gfx.Circle(x, 105, 28, 0, std::nullopt, 0.2);
        gfx.Paint(x, 105, C(8), 0);
    }
    for (int x = 0; x <= 310; x += 3) gfx.Line(x, 95, x + 9, 115, C(11));
}

void Lizo7::RisingHeat() {
    // Four wavy lines rise to the clouds; only the first goes on, out to space.
    const int second = CgaMode() ? 2 : C(12);
    int colour = C(12);
    do {
        float y = 99;
        for (float a = 0; a <= 990; a += 6) {
            const int x = Px(140 + 5 * std::cos(a * DegToRad())), row = Px(y);
            gfx.PSet(x, row, colour);
            if (a < 620)
                for (int dx = 0; dx <= 30; dx += 10) gfx.PSet(x + dx, row, colour);
            y -= 0.5f;
        }
        colour = NextHeatColour(colour, second, C(13));
    } while (!KeyPressed());
}

void Lizo7::ReturnedHeat() {
    const int second = CgaMode() ? C(3) : C(12);
    int colour = C(6);
    do {
        float y = 50;
        for (float a = 0; a <= 480; a += 1) {
            const int x = Px(185 + 8 * std::cos((a + 90) * DegToRad())), row = Px(y);
            gfx.PSet(x, row, colour);
            gfx.PSet(x + 10, row, colour);
            y += 0.1f;
        }
        colour = NextHeatColour(colour, second, C(5));
    } while (!KeyPressed());
}

}  // namespace nubelia::lizo7
