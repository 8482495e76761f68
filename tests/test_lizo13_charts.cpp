#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "lessons/lizo13/charts.hpp"

namespace nubelia::lizo13 {

void PrintTo(const ChartPixel& p, std::ostream* os) { *os << '(' << p.x << ',' << p.y << ')'; }

namespace {

std::vector<double> Radii() {
    std::vector<double> r;
    StepDropRadii([&](double R) { r.push_back(R); });
    return r;
}

std::vector<float> DropChartTemperatures() {
    std::vector<float> t;
    StepDropChartTemperatures([&](float T) { t.push_back(T); });
    return t;
}

std::vector<float> IceChartTemperatures() {
    std::vector<float> t;
    StepIceChartTemperatures([&](float T) { t.push_back(T); });
    return t;
}

float Excess(float T, double R) { return DropSaturation(T, R) - FlatSaturation(T); }

// ---- the loops ----

TEST(ChartLoops, TheRadiusLoopRunsFiveTimesAndNeverReachesAZeroRadius) {
    const std::vector<double> radii = Radii();
    ASSERT_EQ(radii.size(), 5u);
    const double expected[] = {5e-5, 4e-5, 3e-5, 2e-5, 1e-5};
    for (std::size_t k = 0; k < radii.size(); ++k) {
        EXPECT_NEAR(radii[k], expected[k], 1e-15) << k;
        EXPECT_GE(radii[k], kSmallestRadius) << k;
    }
    // The step after the fifth radius lands practically on zero, which the
    // limit of 1E-06 keeps out of the curvature term.
    EXPECT_LT(std::fabs(radii.back() + kRadiusStep), kSmallestRadius);
}

TEST(ChartLoops, TheDropChartStepsFiftyNineTemperaturesEndingAtThirty) {
    const std::vector<float> t = DropChartTemperatures();
    ASSERT_EQ(t.size(), 59u);
    EXPECT_EQ(t.front(), 1.0f);
    EXPECT_EQ(t.back(), 30.0f);
}

TEST(ChartLoops, TheIceChartSumOfTenthsStopsJustShortOfZero) {
    // Summed in single precision, -29 + 0.2 + 0.2 ... never hits 0: the
    // 145th value is a little above -0.2 and the next sum is already above
    // 0, so no point is plotted at exactly 0 (exact decimals would give 146).
    const std::vector<float> t = IceChartTemperatures();
    ASSERT_EQ(t.size(), 145u);
    EXPECT_EQ(t.front(), -29.0f);
    EXPECT_NEAR(t.back(), -0.2f, 1e-4f);
    EXPECT_TRUE(std::none_of(t.begin(), t.end(), [](float T) { return T == 0.0f; }));
    EXPECT_GT(t.back() + 0.2f, 0.0f);
}

// ---- the formulas against the known saturation pressures ----

struct PressureCase {
    float T;
    float (*formula)(float);
    float mb;
    float tolerance;
};
void PrintTo(const PressureCase& c, std::ostream* os) { *os << c.T << " C, " << c.mb << " mb"; }

class SaturationPressures : public ::testing::TestWithParam<PressureCase> {};

TEST_P(SaturationPressures, AreThoseOfTheTables) {
    const PressureCase c = GetParam();
    EXPECT_NEAR(c.formula(c.T), c.mb, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, SaturationPressures,
    ::testing::Values(
        // flat water
        PressureCase{0, FlatSaturation, 6.1078f, 1e-4f}, PressureCase{15, FlatSaturation, 17.05f, 0.01f},
        PressureCase{30, FlatSaturation, 42.42f, 0.02f},
        // ice (Goff-Gratch referred to 273.16 K), against the published tables
        PressureCase{0, IceSaturation, 6.107f, 0.002f}, PressureCase{-10, IceSaturation, 2.599f, 0.003f},
        PressureCase{-12, IceSaturation, 2.1718f, 0.002f}, PressureCase{-20, IceSaturation, 1.033f, 0.003f},
        PressureCase{-29, IceSaturation, 0.4214f, 0.002f},
        // supercooled water (Goff-Gratch over plane water), against the same tables
        PressureCase{0, WaterSaturation, 6.108f, 0.002f}, PressureCase{-10, WaterSaturation, 2.863f, 0.002f},
        PressureCase{-20, WaterSaturation, 1.254f, 0.002f}, PressureCase{-29, WaterSaturation, 0.5589f, 0.002f}));

TEST(IceAndWaterCurves, MeetAtTheIcePointAtTheSamePixel) {
    EXPECT_EQ(IceChartPixel(0, WaterSaturation(0)), (ChartPixel{270, 8}));
    EXPECT_EQ(IceChartPixel(0, IceSaturation(0)), (ChartPixel{270, 8}));
}

TEST(IceAndWaterCurves, WaterLiesAboveIceAtEveryPlottedTemperatureBelowZero) {
    for (const float T : IceChartTemperatures()) {
        EXPECT_GT(WaterSaturation(T), IceSaturation(T)) << T;
        // and on the screen never below it; near 0 °C they share pixels
        EXPECT_LE(IceChartPixel(T, WaterSaturation(T)).y, IceChartPixel(T, IceSaturation(T)).y) << T;
    }
}

// The page beside the chart says the gap is widest near -12 °C: so it is,
// at about 0.27 mb, four pixels on the chart.
TEST(IceAndWaterCurves, TheGapIsWidestNearMinusTwelve) {
    float widest = 0, at = 0;
    for (const float T : IceChartTemperatures()) {
        const float gap = WaterSaturation(T) - IceSaturation(T);
        if (gap > widest) widest = gap, at = T;
    }
    EXPECT_NEAR(at, -12.0f, 0.5f);
    EXPECT_NEAR(widest, 0.27f, 0.005f);
    EXPECT_EQ(IceChartPixel(-12, IceSaturation(-12)).y - IceChartPixel(-12, WaterSaturation(-12)).y, 4);
}

TEST(IceAndWaterCurves, BothRiseWithTemperature) {
    const std::vector<float> t = IceChartTemperatures();
    for (std::size_t k = 1; k < t.size(); ++k) {
        EXPECT_GT(WaterSaturation(t[k]), WaterSaturation(t[k - 1])) << t[k];
        EXPECT_GT(IceSaturation(t[k]), IceSaturation(t[k - 1])) << t[k];
    }
}

// ---- the drop curves ----

TEST(DropCurves, ExcessIsPositiveAndGrowsAsTheDropShrinks) {
    for (const float T : {1.0f, 15.0f, 30.0f}) {
        float larger = 0;
        for (const double R : Radii()) {
            const float excess = Excess(T, R);
            EXPECT_GT(excess, larger) << "T " << T << " R " << R;
            larger = excess;
        }
    }
}

TEST(DropCurves, ExcessIsNearlyInverseToTheRadius) {
    // The curvature exponent is far below 1, so EG - ES = ES (exp(x) - 1) is
    // close to ES x, and x goes as 1/R: the smallest drop of the five shows
    // about five times the excess of the largest.
    for (const float T : {1.0f, 15.0f, 30.0f}) {
        const float ratio = Excess(T, 1e-5) / Excess(T, 5e-5);
        EXPECT_NEAR(ratio, 5.0f, 0.05f) << T;
    }
}

struct DropPointCase {
    float T;
    double R;
    ChartPixel at;
};
void PrintTo(const DropPointCase& c, std::ostream* os) { *os << c.T << " C, R " << c.R; }

class DropChartPoints : public ::testing::TestWithParam<DropPointCase> {};

TEST_P(DropChartPoints, LandWhereTheScreenMarksThem) {
    const DropPointCase c = GetParam();
    EXPECT_EQ(DropChartPixel(c.T, Excess(c.T, c.R)), c.at);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, DropChartPoints,
    ::testing::Values(
        // the two drops of the explanation, marked on their curves at 15 °C
        DropPointCase{15, 1e-5, {225, 62}}, DropPointCase{15, 2e-5, {225, 81}},
        // the curves' ends, where the labels go
        DropPointCase{30, 5e-5, {270, 83}}, DropPointCase{30, 3e-5, {270, 71}}, DropPointCase{30, 1e-5, {270, 13}},
        // their starts
        DropPointCase{1, 5e-5, {183, 97}}, DropPointCase{1, 1e-5, {183, 84}}));

TEST(ChartPixels, RoundHalvesToEven) {
    // 3 T lands on a half pixel at every other step of 0.5 degrees.
    EXPECT_EQ(DropChartPixel(1.5f, 0).x, 184);
    EXPECT_EQ(DropChartPixel(2.5f, 0).x, 188);
    EXPECT_EQ(IceChartPixel(-0.5f, 0.5f), (ChartPixel{268, 92}));
    EXPECT_EQ(IceChartPixel(-1.5f, 1.5f), (ChartPixel{266, 78}));
}

TEST(ChartPixels, RadiusLabelsSitRightOfTheCurveEndCentredOnItsRow) {
    EXPECT_EQ(RadiusLabelAt({270, 83}), (ChartPixel{275, 80}));
}

// ---- the crystal ----

class Crystal : public ::testing::Test {
protected:
    static constexpr ChartPixel kCentre{50, 60};
    static constexpr float kDegToRad = 0.01745328f;
    std::vector<Stroke> Grown(float length) const { return CrystalStrokes(kCentre, length, 4, kDegToRad); }
    // Distance from the centre with the vertical squash undone.
    static double Reach(ChartPixel p) {
        return std::hypot(p.x - kCentre.x, (p.y - kCentre.y) / kDefaultAspect);
    }
};

TEST_F(Crystal, HasSixArmsAndAPairOfBranchesAtEveryFork) {
    const std::pair<float, std::size_t> cases[] = {{4, 6}, {8, 6 * 3}, {12, 6 * 5}, {20, 6 * 9}};
    for (const auto& [length, strokes] : cases) EXPECT_EQ(Grown(length).size(), strokes) << length;
}

TEST_F(Crystal, IsMirrorSymmetricAboutItsUpwardArm) {
    const std::vector<Stroke> strokes = Grown(20);
    const auto mirror = [](ChartPixel p) { return ChartPixel{2 * kCentre.x - p.x, p.y}; };
    for (const Stroke& s : strokes) {
        const bool found = std::any_of(strokes.begin(), strokes.end(), [&](const Stroke& t) {
            return t.from == mirror(s.from) && t.to == mirror(s.to);
        });
        EXPECT_TRUE(found) << s.from.x << ',' << s.from.y << " -> " << s.to.x << ',' << s.to.y;
    }
}

TEST_F(Crystal, StaysWithinItsArmsAndClearOfTheDropBesideIt) {
    const std::vector<Stroke> strokes = Grown(20);
    for (const Stroke& s : strokes) {
        for (const ChartPixel p : {s.from, s.to}) {
            EXPECT_LE(Reach(p), 20.5) << p.x << ',' << p.y;
            // the drop of radius 12 at (90, 80): 12 across, 10 high
            const double dx = (p.x - 90) / 12.0, dy = (p.y - 80) / 10.0;
            EXPECT_GT(dx * dx + dy * dy, 1.0) << p.x << ',' << p.y;
        }
        // a branch points outwards from its fork
        EXPECT_GE(Reach(s.to), Reach(s.from));
    }
    EXPECT_EQ(strokes.front().to, (ChartPixel{50, 43}));  // the upward arm's tip
}

}  // namespace
}  // namespace nubelia::lizo13
