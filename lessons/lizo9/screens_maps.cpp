// The screens drawn from the stored tables: the stations plotted and the
// isobars sketched through them, the regional map with its highs and low,
// and the world's mean pressure centres in January and July.

#include "lessons/lizo9/lizo9.hpp"
#include "lessons/lizo9/texts.hpp"

namespace nubelia::lizo9 {

namespace {

// The isobars sketched over the stations: their radius and the degrees they
// run through. Open curves: their ends show where the data stop.
struct SketchedIsobar {
    float r;
    int from, to;
};
constexpr SketchedIsobar k1013{60, 100, 390};
constexpr SketchedIsobar k1012{90, 90, 350};
constexpr SketchedIsobar k1014{30, 90, 450};

}  // namespace

// ---- 7. Plotting and isobars ----

int Lizo9::Plotting() {
    Canvas pen = Pen();
    StationChartFrame(pen);
    Paragraph(texts::kPlotting);
    StationChartPoints(pen);
    ContinueWait();

    const auto sketch = [&](const SketchedIsobar& s) { IsobarSketch(pen, s.r, s.from, s.to, ColourMap(10)); };
    Paragraph(texts::kInterpolate);
    sketch(k1013);
    ContinueWait();
    Paragraph(texts::kOtherLines);
    sketch(k1012);
    sketch(k1014);
    ContinueWait();
    Paragraph(texts::kIsobarsNamed);
    ContinueWait();
    return 8;
}

// ---- 8. Pressure centres ----

int Lizo9::PressureCentreMap() {
    Canvas pen = Pen();
    RegionMap(pen);
    Paragraph(texts::kCentresShown);
    ContinueWait();

    Paragraph(texts::kHigh);
    ContinueShow();
    Blink(
        [this](int phase) {
            for (const MapLabel& high : kRegionHighs)
                Text(high.x, high.y, phase == 0 ? ColourMap(11) : ColourMap(12), high.text);
        },
        0.5);
    ClearText();

    Paragraph(texts::kLow);
    ContinueShow();
    Blink([this](int phase) { Text(kRegionLow.x, kRegionLow.y, phase == 0 ? ColourMap(14) : ColourMap(9), kRegionLow.text); },
          0.5);
    ClearText();
    return 9;
}

// ---- 15. The mean pressure centres ----

int Lizo9::MeanCentres() {
    Canvas pen = Pen();
    WorldMap(pen);
    PressureCentres(pen, Month::January);
    Paragraph(texts::kJanuary);
    ContinueWait();

    WorldMap(pen);
    PressureCentres(pen, Month::July);
    Paragraph(texts::kJuly);
    gfx.FillBox(60, 189, 255, 199, ColourMap(14));
    Text(65, 191, ColourMap(0), "REPETIR OS MAPAS (SIM OU N]O) ?");
    return Yes() ? 15 : 16;
}

}  // namespace nubelia::lizo9
