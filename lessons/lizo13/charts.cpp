// The two charts of saturation vapour pressure, computed point by point while
// they are drawn: how much more vapour a small drop needs than flat water
// (screen 9), and how much less ice needs than supercooled water (screen 10),
// each with its picture in the left panel and its pages of explanation.

#include <array>
#include <string>
#include <string_view>

#include "engine/pixels/numbertext.hpp"
#include "lessons/lizo13/charts.hpp"
#include "lessons/lizo13/lizo13.hpp"
#include "lessons/lizo13/texts.hpp"

namespace nubelia::lizo13 {

namespace {

// The chart panel right of the picture panel, and the corner of its axes.
constexpr int kPanelLeft = 122, kPanelBottom = 125;
constexpr int kAxisX = 180, kAxisY = 100, kAxisTop = 10, kAxisRight = 310;
constexpr int kAxisColour = 0;

// Four temperature ticks 30 pixels (10 degrees) apart, labelled under them.
constexpr int kTemperatureTicks = 4;
constexpr int kTemperatureTickStep = 30;
constexpr int kTemperatureLabelY = 104;
// A label starts 8 pixels left of its tick, so that the number after the
// leading blank stands under the tick.
constexpr int kTemperatureLabelShift = 8;

// The first chart's excess axis: five ticks 20 pixels (0.1 mb) apart; their
// labels are the three-character pieces of one string, "0,0" to "0,4".
constexpr std::string_view kExcessLabels = "0,00,10,20,30,4";
constexpr int kExcessTicks = 5, kExcessTickStep = 20, kExcessLabelX = 150;
// The axis caption, EG - ES written upwards in strokes.
constexpr std::string_view kExcessCaption =
    "bm130,100s4c0nu3r3nu3r3u3bu3bl6bu3d2fr4eu2l3d1bu3u3bu3 bl4bu3nu3r3nu3r3u3bu3u3l3d3l3u3";
// The curves are for radii of 5 down to 1 times 10^-5 cm (half a micrometre
// and less: the sizes at which the curvature of a drop matters); the labels
// count in those units.
constexpr std::string_view kRadiusUnits = "R = RAIO DA GOTA EM 10&-5$CM";

// The second chart's pressure axis: 0 to 6 mb, 15 pixels a millibar.
constexpr int kPressureTicks = 7, kPressureTickStep = 15, kPressureLabelX = 160;

// The drops of the first chart's picture: R1 small, R2 large, in air at 15 °C.
struct Drop {
    int x, y, r;
};
constexpr Drop kSmallDrop{40, 30, 4}, kLargeDrop{70, 70, 8};
// Where the two drops sit on their curves at 15 °C, and the labels beside.
constexpr std::array<ChartPixel, 2> kDropMarks{{{225, 62}, {225, 81}}};
constexpr std::array<ChartPixel, 2> kDropMarkLabels{{{210, 60}, {210, 81}}};
constexpr int kMarkColour = 15;  // a literal colour, white in both modes

// The second chart's picture: a crystal growing beside a drop.
constexpr ChartPixel kCrystalCentre{50, 60};
constexpr Drop kSupercooledDrop{90, 80, 12};
// Five growth steps of 4 pixels, half a second apart; a pair of branches
// every 4 pixels along each arm.
constexpr int kCrystalSteps = 5;
constexpr float kCrystalGrowth = 4, kForkSpacing = 4;

}  // namespace

// ---- the shared parts ----

void Lizo13::ChartAxes() {
    gfx.FillBox(kPanelLeft, 0, 319, kPanelBottom, ColourMap(9));
    gfx.Line(kAxisX, kAxisTop, kAxisX, kAxisY, kAxisColour);
    gfx.Line(kAxisX, kAxisY, kAxisRight, kAxisY, kAxisColour);
    for (int k = 0; k < kTemperatureTicks; ++k) {
        const int x = kAxisX + kTemperatureTickStep * k;
        gfx.Line(x, kAxisY - 1, x, kAxisY + 1, kAxisColour);
    }
}

// ---- screen 9 ----

void Lizo13::DropSizeCurves() {
    int n = 5;
    StepDropRadii([&](double R) {
        ChartPixel last;
        StepDropChartTemperatures([&](float T) {
            last = DropChartPixel(T, DropSaturation(T, R) - FlatSaturation(T));
            gfx.PSet(last.x, last.y, ColourMap(12));
        });
        // Every other curve is labelled, so the labels do not crowd.
        if (n % 2 == 1) {
            const ChartPixel at = RadiusLabelAt(last);
            DrawTextAt(at.x, at.y, ColourMap(12), "R=" + NumberText(n));
        }
        --n;
    });
}

int Lizo13::DropSizeChart() {
    gfx.Cls();
    ChartAxes();
    for (int k = 0; k < kTemperatureTicks; ++k)
        DrawTextAt(kAxisX + kTemperatureTickStep * k - kTemperatureLabelShift, kTemperatureLabelY, kAxisColour,
                   NumberText(static_cast<float>(10 * k)));
    DrawText(" @C");
    DrawTextAt(140, 117, ColourMap(12), kRadiusUnits);
    for (int k = 0; k < kExcessTicks; ++k) {
        const int y = kAxisY - kExcessTickStep * k;
        gfx.Line(176, y, kAxisX, y, kAxisColour);
        DrawTextAt(kExcessLabelX, y, kAxisColour, kExcessLabels.substr(3 * static_cast<std::size_t>(k), 3));
    }
    DrawTextAt(kExcessLabelX, 4, kAxisColour, "MB");
    DropSizeCurves();
    gfx.DrawCommands(kExcessCaption);
    TextPage(texts::kChartShows);

    gfx.FillBox(0, 0, 120, kPanelBottom, ColourMap(11));
    for (const Drop& d : {kSmallDrop, kLargeDrop}) Disc(d.x, d.y, d.r, ColourMap(15));
    DrawTextAt(35, 43, ColourMap(12), "R$1");
    DrawTextAt(70, 80, ColourMap(12), "R$2");
    DrawTextAt(60, 110, 0, "15@C");
    for (std::size_t k = 0; k < kDropMarks.size(); ++k) {
        gfx.Circle(kDropMarks[k].x, kDropMarks[k].y, 2, kMarkColour);
        DrawTextAt(kDropMarkLabels[k].x, kDropMarkLabels[k].y, ColourMap(14), k == 0 ? "1" : "2");
    }
    TextPage(texts::kChartTwoDrops);
    TextPage(texts::kSmallDropEvaporates);
    TextPage(texts::kLargeDropGrows);
    RepeatOrContinue();
    return RepeatChosen() ? 9 : 10;
}

// ---- screen 10 ----

void Lizo13::IceAndWaterCurves() {
    StepIceChartTemperatures([&](float T) {
        const ChartPixel water = IceChartPixel(T, WaterSaturation(T));
        gfx.PSet(water.x, water.y, ColourMap(12));
        const ChartPixel ice = IceChartPixel(T, IceSaturation(T));
        gfx.PSet(ice.x, ice.y, ColourMap(15));
    });
    DrawTextAt(280, 70, ColourMap(12), "A'GUA");
    DrawTextAt(280, 80, ColourMap(15), "GELO");
}

int Lizo13::IceAndWaterChart() {
    gfx.Cls();
    gfx.FillBox(0, 0, 120, kPanelBottom, ColourMap(11));
    ChartAxes();
    for (int k = 0; k < kTemperatureTicks; ++k)
        DrawTextAt(kAxisX + kTemperatureTickStep * k - kTemperatureLabelShift, kTemperatureLabelY, kAxisColour,
                   NumberText(static_cast<float>(10 * k - 30)));
    DrawText(" @C");
    for (int k = 0; k < kPressureTicks; ++k) {
        const int y = kAxisY - kPressureTickStep * k;
        DrawTextAt(kPressureLabelX, y - 3, kAxisColour, std::to_string(k));
        gfx.Line(175, y, kAxisX, y, kAxisColour);
    }
    DrawTextAt(130, 8, kAxisColour, "MB");
    IceAndWaterCurves();
    Disc(kSupercooledDrop.x, kSupercooledDrop.y, kSupercooledDrop.r, ColourMap(15));
    TextPage(texts::kIceBelowWater);

    for (int step = 1; step <= kCrystalSteps; ++step) {
        const float arm = kCrystalGrowth * static_cast<float>(step);
        for (const Stroke& s : CrystalStrokes(kCrystalCentre, arm, kForkSpacing, DegToRad()))
            gfx.Line(s.from.x, s.from.y, s.to.x, s.to.y, ColourMap(15));
        Delay(0.5);
    }
    TextPage(texts::kCrystalsGrow);
    RepeatOrContinue();
    return RepeatChosen() ? 9 : 11;
}

}  // namespace nubelia::lizo13
