// The arithmetic of the solar radiation lesson's computed figures, against
// values worked out by hand from the figures' formulas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/display.hpp"
#include "engine/pixels/surface.hpp"
#include "lessons/lizo7/charts.hpp"
#include "lessons/lizo7/data.hpp"
#include "tests/support/pixels.hpp"

namespace nubelia::lizo7 {
namespace {

// ---- the wavelength scale ----

TEST(Lizo7Scale, LabelsMicronsOnlyFromOneToEightAndTicksEveryTenthBelow) {
    const auto marks = WavelengthMarks();
    // .1 and its tick, ticks for .2 to .9, then whole microns 1 to 8.
    ASSERT_EQ(marks.size(), 17u);
    std::vector<float> labelled;
    for (const ScaleMark& m : marks) {
        const bool micron = m.tenths >= 10;
        EXPECT_EQ(!m.label.empty(), m.tenths == 1 || micron) << m.tenths;
        if (micron) {
            EXPECT_EQ(std::fmod(m.tenths, 10.0f), 0.0f) << "a mark between whole microns: " << m.tenths;
            labelled.push_back(m.tenths);
        }
    }
    EXPECT_EQ(labelled, (std::vector<float>{10, 20, 30, 40, 50, 60, 70, 80}));
}

struct LabelCase {
    float tenths;
    const char* label;
    int x;  // 70 ln v - 5, rounded
};

TEST(Lizo7Scale, PutsEachLabelFivePixelsLeftOfItsTick) {
    const LabelCase cases[] = {
        {1, ".1", 0},
        {10, " 1", 156},  // 70 ln 10 = 161.18
        {20, " 2", 205},  // 70 ln 20 = 209.70
        {40, " 4", 253},  // 70 ln 40 = 258.22
        {80, " 8", 302},  // 70 ln 80 = 306.74
    };
    const auto marks = WavelengthMarks();
    for (const LabelCase& c : cases) {
        const auto m = std::find_if(marks.begin(), marks.end(), [&](const ScaleMark& s) { return s.tenths == c.tenths; });
        ASSERT_NE(m, marks.end()) << c.tenths;
        EXPECT_EQ(m->label, c.label);
        EXPECT_EQ(Px(m->labelX), c.x) << c.label;
    }
}

// ---- the spectrum ----

TEST(Lizo7Spectrum, TenWavelengthsOfTheTopTableCarryLabels) {
    std::vector<float> labelled;
    for (const SpectrumPair& p : SpectrumTable(Spectrum::Top))
        if (IsLabelledWavelength(p.wavelength)) labelled.push_back(p.wavelength);
    EXPECT_EQ(labelled, (std::vector<float>{0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1, 2, 3, 4}));
    // The comparison is in single precision: the stored 0.3 is not the double 0.3.
    EXPECT_NE(static_cast<double>(SpectrumTable(Spectrum::Top)[6].wavelength), 0.3);
    EXPECT_FALSE(IsLabelledWavelength(0.35f));
}

TEST(Lizo7Spectrum, TablesHaveTheirLengthsAndRunUpTheWavelengths) {
    for (const auto& [which, pairs] : {std::pair{Spectrum::Top, 40u}, std::pair{Spectrum::Ground, 41u}}) {
        const auto table = SpectrumTable(which);
        EXPECT_EQ(table.size(), pairs);
        for (std::size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].wavelength, table[i].wavelength);
    }
}

struct PlotCase {
    float wavelength, energy, base;
    int x, y;
};

TEST(Lizo7Spectrum, PlotsOnEightyLnWavelengthAndTwentyFivePixelsAUnit) {
    const PlotCase cases[] = {
        {1, 1.04f, 100, 160, 74},       // 100 - 26
        {0.2f, 0, 100, 31, 100},        // 80 ln 0.2 + 160 = 31.24
        {4, 0.03f, 100, 271, 99},       // 270.90, 99.25
        {0.5f, 3.1f, 100, 105, 22},     // 104.55, 22.5 rounds to even
        {1.84f, 0.0001f, 101, 209, 101},  // the absorption bands reach the axis
        {1.4f, 0.001f, 101, 187, 101},
    };
    for (const PlotCase& c : cases) {
        EXPECT_EQ(Px(SpectrumX(c.wavelength)), c.x) << c.wavelength;
        EXPECT_EQ(Px(SpectrumY(c.energy, c.base)), c.y) << c.wavelength;
    }
    // The lower curve sits one pixel lower than the upper one would.
    const auto top = SpectrumPoints(Spectrum::Top, 100);
    const auto ground = SpectrumPoints(Spectrum::Ground, 101);
    EXPECT_FLOAT_EQ(top.back().x, ground.back().x);
    EXPECT_FLOAT_EQ(ground.front().y, 100.5f);
}

// ---- radiation by latitude ----

TEST(Lizo7Zonal, FirstStepStartsFromFixedValuesNotFromTheFirstRow) {
    const auto steps = ZonalSteps();
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(kZonalRows));
    const ZonalStep& first = steps.front();
    // From 15, 18 and 33 to the first row's 15, 15 and 34.
    EXPECT_EQ((std::vector<int>{first.diffuse.x1, first.diffuse.y1, first.diffuse.x2, first.diffuse.y2}),
              (std::vector<int>{50, 85, 60, 85}));
    EXPECT_EQ((std::vector<int>{first.direct.y1, first.direct.y2}), (std::vector<int>{82, 85}));
    EXPECT_EQ((std::vector<int>{first.global.y1, first.global.y2}), (std::vector<int>{67, 66}));
    // The second step goes on from the first row's values.
    EXPECT_EQ(steps[1].global.y1, 66);
    EXPECT_EQ(steps[1].global.y2, 66);
}

TEST(Lizo7Zonal, StepsAreTenPixelsWideWithTwoPixelGaps) {
    const auto steps = ZonalSteps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (const Segment& s : {steps[i].diffuse, steps[i].direct, steps[i].global}) {
            EXPECT_EQ(s.x1, 50 + 12 * static_cast<int>(i));
            EXPECT_EQ(s.x2 - s.x1, 10);
        }
        if (i > 0) {
            EXPECT_EQ(steps[i].global.x1 - steps[i - 1].global.x2, 2);
        }
    }
    EXPECT_EQ(steps.back().global.x2, 264);
    // One pixel a unit above y 100: the highest global value, 85, at y 15.
    int highest = 200;
    for (const ZonalStep& s : steps) highest = std::min({highest, s.global.y1, s.global.y2});
    EXPECT_EQ(highest, 15);
}

// ---- the landscape ----

TEST(Lizo7Landscape, GroundLinesSpreadDownFromOneHundred) {
    // 100, then each 1.2 k lower: 101.2, 103.6, 107.2, 112, 118, 125.2, 133.6.
    EXPECT_EQ(GroundRows(), (std::array<int, 8>{100, 101, 104, 107, 112, 118, 125, 134}));
}

TEST(Lizo7Landscape, PlantRowsGrowAndShiftTowardsTheViewer) {
    const auto rows = PlantRows();
    const int expected[4][3] = {{93, 2, 0}, {97, 2, 7}, {105, 3, 14}, {117, 3, 21}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].y, expected[r][0]) << r;
        EXPECT_EQ(rows[r].scale, expected[r][1]) << r;
        EXPECT_EQ(rows[r].offset, expected[r][2]) << r;
    }
}

// ---- the curvature of the Earth ----

TEST(Lizo7Curvature, FootprintLeansWithItsTopLeftAndItsBottomRight) {
    // y runs 60 degrees ahead of x: the top, y 19, comes at a = 210 with
    // x = 60 - 5.2; the bottom, y 27, at a = 30 with x = 60 + 5.2.
    const ChartPoint top = FootprintPoint(210), bottom = FootprintPoint(30);
    EXPECT_NEAR(top.x, 54.8f, 0.05f);
    EXPECT_NEAR(top.y, 19.0f, 0.01f);
    EXPECT_NEAR(bottom.x, 65.2f, 0.05f);
    EXPECT_NEAR(bottom.y, 27.0f, 0.01f);
    float minY = 100, maxY = 0;
    for (float a = 0; a <= 360; a += 3) {
        minY = std::min(minY, FootprintPoint(a).y);
        maxY = std::max(maxY, FootprintPoint(a).y);
    }
    EXPECT_NEAR(minY, 19, 0.01f);
    EXPECT_NEAR(maxY, 27, 0.01f);
}

TEST(Lizo7Curvature, FootprintIsClosedAroundItsPaintSeed) {
    Surface s;
    for (float a = 0; a <= 360; a += 3) {
        const ChartPoint p = FootprintPoint(a);
        s.PSet(Px(p.x), Px(p.y), 14);
    }
    const int outline = static_cast<int>(test::Lit(s).size());
    const int painted = s.Paint(60, 22, 14, 14);
    EXPECT_GT(painted, 0) << "the seed lies on the outline";
    EXPECT_LT(painted, 40) << "the outline has a gap";
    EXPECT_GT(outline, 20);
}

// ---- the travelling wave ----

TEST(Lizo7Wave, StartsAtTheSunEighteenPixelsAheadOfItsEraser) {
    WaveState s = WaveStart();
    const WaveDots first = WaveStep(s, kDegToRad);
    EXPECT_EQ(first.written.x, 210);
    EXPECT_FLOAT_EQ(first.written.y, 43);  // cos 0
    EXPECT_EQ(first.erased.x, 228);
    EXPECT_FLOAT_EQ(first.erased.y, 37);   // cos 180
}

// The eraser takes the very dot the writer drew at its place, lap after lap,
// so the wave on the screen stays a piece of eighteen dots.
TEST(Lizo7Wave, StaysAShortPieceLapAfterLap) {
    Surface s;
    WaveState state = WaveStart();
    for (int step = 1; step <= 160 * 12; ++step) {
        const WaveDots d = WaveStep(state, kDegToRad);
        s.PSet(Px(d.written.x), Px(d.written.y), 14);
        s.PSet(Px(d.erased.x), Px(d.erased.y), 0);
        const auto lit = test::Lit(s);
        ASSERT_EQ(lit.size(), static_cast<std::size_t>(std::min(step, 18))) << "after " << step << " steps";
        for (const auto& [x, y] : lit) {
            ASSERT_GE(x, 51);
            ASSERT_LE(x, 210);
            ASSERT_GE(y, 37);
            ASSERT_LE(y, 43);
        }
    }
}

TEST(Lizo7Wave, BothLapsAreOneHundredAndSixtyDots) {
    WaveState s = WaveStart();
    for (int i = 0; i < 159; ++i) WaveStep(s, kDegToRad);
    EXPECT_EQ(s.writerX, 51);
    WaveStep(s, kDegToRad);
    EXPECT_EQ(s.writerX, 210);
    EXPECT_EQ(s.a, 0);
    // The eraser, 18 behind, reaches the lap's end 18 steps later.
    for (int i = 0; i < 18; ++i) WaveStep(s, kDegToRad);
    EXPECT_EQ(s.eraserX, 210);
    EXPECT_EQ(s.writerX, 192);
}

// ---- the ladder ----

TEST(Lizo7Ladder, WalkerClimbsFromTheFirstStepToTheLanding) {
    const auto puts = ClimbPuts();
    ASSERT_EQ(puts.size(), 80u);
    EXPECT_EQ((std::vector<int>{puts[0].x, puts[0].y}), (std::vector<int>{53, 54}));
    EXPECT_FALSE(puts[0].secondStride);
    EXPECT_EQ((std::vector<int>{puts[1].x, puts[1].y}), (std::vector<int>{54, 54}));
    EXPECT_TRUE(puts[1].secondStride);
    // The fortieth pair: x = 53 + 39 * 4, y = 54 - 39 * 0.8 = 22.8; the walk
    // then ends at (213, 22).
    EXPECT_EQ((std::vector<int>{puts[78].x, puts[78].y}), (std::vector<int>{209, 23}));
    EXPECT_EQ((std::vector<int>{puts[79].x, puts[79].y}), (std::vector<int>{210, 23}));
    for (std::size_t i = 2; i < puts.size(); i += 2) {
        EXPECT_EQ(puts[i].x - puts[i - 2].x, 4);
        EXPECT_LE(puts[i].y, puts[i - 2].y);
    }
}

TEST(Lizo7Ladder, ThrownBallRisesOverTheStairsAndComesDownAtTheTop) {
    const auto arc = ThrowArc(kDegToRad);
    ASSERT_EQ(arc.size(), 75u);  // 170 to 318 degrees by 2
    EXPECT_NEAR(arc.front().x, 69.4f, 0.1f);
    EXPECT_NEAR(arc.front().y, 45.2f, 0.1f);
    EXPECT_NEAR(arc[50].x, 158, 0.01f);  // 270 degrees: the top
    EXPECT_NEAR(arc[50].y, 10, 0.01f);
    EXPECT_NEAR(arc.back().x, 224.9f, 0.1f);
    EXPECT_NEAR(arc.back().y, 19.9f, 0.1f);
}

}  // namespace
}  // namespace nubelia::lizo7
