// The computed figures of the atmospheric pressure lesson against values
// worked out by hand: the daily wave around each change of its drift, the
// logarithmic scale, the sketched isobars, the regional map's projection,
// the deflected paths, the particle spirals and the dots of the surface
// flows. The expected numbers come from the formulas in double precision
// with the lesson's DegToRad; pixels are checked where the value is clear of
// a half, reals to a thousandth.

#include <gtest/gtest.h>

#include <vector>

#include "engine/draw/display.hpp"
#include "lessons/lizo9/figures.hpp"

namespace nubelia::lizo9 {
namespace {

constexpr float kD = kDegToRadLizo9;

void ExpectNear(Spot s, double x, double y) {
    EXPECT_NEAR(s.x, x, 1e-3);
    EXPECT_NEAR(s.y, y, 1e-3);
}

// ---- the daily wave ----

// The wave's offset at pixel x is 1 plus the drift of every pixel before
// it: 0 up to x 90, 0.4 from 91 (the phase reaches 473 after x 90), -0.5
// from 148, 0.1 from 211 and 0.2 from 257. So at x 94 it is 2.2, at x 149
// 23.3, at x 210 -7.2 and at x 261 -2.3; y = 65 + 10 sin(350 + 3(x - 50))
// minus the offset. Each pixel below would move if a drift changed one
// pixel early or late, or never (a phase compared in radians).
struct WavePixel {
    int x, y;
};
constexpr WavePixel kWavePixels[] = {
    {50, 62},                                  // the start: 65 + 10 sin 350 - 1
    {92, 73}, {94, 71}, {95, 71}, {97, 69},    // around 473
    {147, 32}, {149, 32}, {150, 33}, {153, 35},  // around 644
    {209, 81}, {210, 82}, {212, 82},           // around 833
    {257, 59}, {260, 58}, {261, 57},           // around 971
    {290, 60},                                 // the end
};

TEST(Lizo9Wave, PixelsAroundEachChangeOfTheDrift) {
    const std::vector<Pixel> wave = DailyWave(kD);
    ASSERT_EQ(wave.size(), 241u);
    for (const WavePixel& p : kWavePixels) {
        const Pixel& drawn = wave[static_cast<std::size_t>(p.x - 50)];
        EXPECT_EQ(drawn.x, p.x);
        EXPECT_EQ(drawn.y, p.y) << "x " << p.x;
    }
}

// ---- the logarithmic scale ----

TEST(Lizo9Scale, PressureLevelsFrom86Point86LnJ) {
    // int(86.86 ln j) - 97: ln 10 gives 200.0 and 1000 mb at 103; ln 3
    // gives 95.4 and 300 mb above the screen's top, at -2.
    const ScaleLevel expected[] = {{1000, 103}, {900, 93}, {800, 83}, {700, 72},
                                   {600, 58},   {500, 42}, {400, 23}, {300, -2}};
    const auto levels = HeightScale();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].pressure, expected[i].pressure);
        EXPECT_EQ(levels[i].y, expected[i].y) << expected[i].pressure << " mb";
    }
}

// ---- the sketched isobars ----

struct SketchCase {
    float r;
    int from, to;
    Pixel first, middle, last;  // at a0, (a0 + a1) / 2 and a1
};
const SketchCase kSketches[] = {
    // 160 + 60 sin 100 = 219.09, 70 + 30 cos 60 = 85; at 245 (105.62, 42.81);
    // at 390 (190.00, 99.54).
    {60, 100, 390, {219, 85}, {106, 43}, {190, 100}},
    {90, 90, 350, {250, 99}, {102, 25}, {144, 99}},
    {30, 90, 450, {190, 80}, {130, 60}, {190, 80}},
};

TEST(Lizo9Sketch, IsobarsPointByPointADegreeApart) {
    for (const SketchCase& c : kSketches) {
        SCOPED_TRACE(c.r);
        const auto points = IsobarSketchPoints(c.r, c.from, c.to, kD);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(c.to - c.from + 1));
        EXPECT_EQ(points.front(), c.first);
        EXPECT_EQ(points[static_cast<std::size_t>((c.to - c.from) / 2)], c.middle);
        EXPECT_EQ(points.back(), c.last);
    }
}

// ---- the regional map's projection ----

TEST(Lizo9Region, ProjectsThreePixelsAndTwoTenthsADegree) {
    struct Case {
        LatLon at;
        Pixel expected;
    };
    const Case cases[] = {
        {{4.4f, 51.5f}, {100, 6}},      // the first pair: 217 - 36.5 x 3.2 = 100.2, 20 - 14.08 = 5.92
        {{-25.5f, 53.85f}, {93, 102}},  // two decimals: 92.68, 101.6
        {{-34, 71.2f}, {37, 129}},      // the last: 37.16, 128.8
        {{0, 51}, {102, 20}},           // on the equator: 101.8, 20
    };
    for (const Case& c : cases) EXPECT_EQ(RegionPoint(c.at), c.expected) << c.at.lat << "," << c.at.lon;
}

// ---- the deflected paths ----

// s starts at 1 and, after each ring, g grows by 0.02 and s by s g for the
// high (by 0.03 and s g / 2 for the low): the last ring is turned by 63.2157
// degrees out of the high and 17.3367 into the low.
struct PathCase {
    const char* what;
    bool high;
    Hemisphere hemisphere;
    Spot firstA0, firstA60, lastA0, lastA60;
};
const PathCase kPaths[] = {
    {"south high", true, Hemisphere::South, {80.576f, 116.497f}, {108.862f, 107.999f}, {124.635f, 111.266f},
     {121.831f, 86.305f}},
    {"north high", true, Hemisphere::North, {79.424f, 116.497f}, {108.287f, 108.498f}, {35.365f, 111.266f},
     {77.195f, 124.961f}},
    {"south low", false, Hemisphere::South, {244.180f, 123.496f}, {285.287f, 112.103f}, {236.060f, 114.319f},
     {265.331f, 111.030f}},
    {"north low", false, Hemisphere::North, {245.820f, 123.496f}, {286.107f, 111.393f}, {253.940f, 114.319f},
     {274.270f, 103.288f}},
};

TEST(Lizo9Deflection, FirstAndLastRingsOfEachPath) {
    for (const PathCase& c : kPaths) {
        SCOPED_TRACE(c.what);
        const auto rings = c.high ? HighOutflowPath(100, c.hemisphere, kD) : LowInflowPath(100, c.hemisphere, kD);
        ASSERT_EQ(rings.size(), static_cast<std::size_t>(kDeflectedRings));
        // 0.002 here: the turning angle is summed in single precision over
        // eighteen rings.
        EXPECT_NEAR(rings.front()[0].x, c.firstA0.x, 2e-3);
        EXPECT_NEAR(rings.front()[0].y, c.firstA0.y, 2e-3);
        EXPECT_NEAR(rings.front()[1].x, c.firstA60.x, 2e-3);
        EXPECT_NEAR(rings.front()[1].y, c.firstA60.y, 2e-3);
        EXPECT_NEAR(rings.back()[0].x, c.lastA0.x, 2e-3);
        EXPECT_NEAR(rings.back()[0].y, c.lastA0.y, 2e-3);
        EXPECT_NEAR(rings.back()[1].x, c.lastA60.x, 2e-3);
        EXPECT_NEAR(rings.back()[1].y, c.lastA60.y, 2e-3);
    }
}

TEST(Lizo9Deflection, TheNorthernFigureIsTheSouthernOneMovedUp) {
    // Same rings, 60 pixels higher, mirrored about the centre's vertical.
    const auto south = HighOutflowPath(100, Hemisphere::South, kD);
    const auto north = HighOutflowPath(40, Hemisphere::North, kD);
    ASSERT_EQ(south.size(), north.size());
    for (std::size_t k = 0; k < south.size(); ++k) {
        EXPECT_NEAR(north[k][0].x - 80, 80 - south[k][0].x, 1e-3);
        EXPECT_NEAR(north[k][0].y, south[k][0].y - 60, 1e-3);
    }
}

// ---- the particle spirals ----

TEST(Lizo9Spirals, TheHighsEndsAndTheDriftTheLowStartsFrom) {
    const Spiral high = SpiralHighPath(kD);
    ASSERT_EQ(high.points.size(), 205u);  // a = -260 to 760 by 5
    EXPECT_EQ(Nearest(high.start), (Pixel{139, 57}));
    // a = -260: 80 + 60 sin 100, 59 + 10 cos 260: the path begins where its
    // first line starts.
    ExpectNear(high.points.front(), 139.088, 57.264);
    // a = 760 with the radius shrunk to 26 and the drift at 204 x 0.2:
    // 80 + 26 sin 40, 59 + 10 cos 40 + 40.8.
    EXPECT_NEAR(high.points.back().x, 96.712, 2e-3);
    EXPECT_NEAR(high.points.back().y, 107.460, 2e-3);
    EXPECT_NEAR(high.drift, 41.0, 2e-3);

    const Spiral low = SpiralLowPath(high.drift, kD);
    ASSERT_EQ(low.points.size(), 253u);  // a = -390 to 870 by 5
    EXPECT_EQ(Nearest(low.start), (Pixel{255, 112}));
    // a = -390 with the drift at 41 + 5: 240 + 30 sin 390, 59 + 10 cos 390 + 46.
    ExpectNear(low.points.front(), 255.0, 113.660);
    // a = 870, the radius grown 137 times by a third and the drift fallen
    // 252 times by 0.2: 240 - 75.67 / 2, 59 - 8.66 - 4.4.
    EXPECT_NEAR(low.points.back().x, 202.167, 2e-3);
    EXPECT_NEAR(low.points.back().y, 45.940, 2e-3);
}

TEST(Lizo9Spirals, TheLowRisesFromWhereverTheHighLeftTheDrift) {
    const Spiral fromZero = SpiralLowPath(0, kD);
    const Spiral fromTen = SpiralLowPath(10, kD);
    ASSERT_EQ(fromZero.points.size(), fromTen.points.size());
    EXPECT_NEAR(fromTen.points.front().y - fromZero.points.front().y, 10, 1e-4);
    EXPECT_NEAR(fromTen.points.back().y - fromZero.points.back().y, 10, 1e-3);
}

// ---- the dots of the surface flows ----

TEST(Lizo9Dots, EachFlowStepsItsPhaseAfterEveryDot) {
    const auto out = OutflowDots(kD);
    ASSERT_EQ(out.size(), 22u * 13u);
    // r 10, phase 8: (80 + 10 sin 8, 100 + 4 cos 8) = (81.39, 103.96).
    EXPECT_EQ(out.front(), (Pixel{81, 104}));
    // The second ring starts at r 11 with the phase stepped 13 times: 47.
    // (80 + 11 sin 47, 100 + 4.4 cos 47) = (88.04, 103.00).
    EXPECT_EQ(out[13], (Pixel{88, 103}));
    // The last: r 31, a 360, phase 8 + 3 x 285 = 863, so 1223 degrees:
    // (80 + 31 sin 143, 100 + 12.4 cos 143) = (98.66, 90.10).
    EXPECT_EQ(out.back(), (Pixel{99, 90}));

    const auto in = InflowDots(kD);
    ASSERT_EQ(in.size(), 20u * 13u);
    // r 30, a 360, phase 45: (240 + 30 sin 45, 100 + 15 cos 45) = (261.21, 110.61).
    EXPECT_EQ(in.front(), (Pixel{261, 111}));
    // r 29, a 360, phase 45 - 39 = 6: (243.03, 114.42).
    EXPECT_EQ(in[13], (Pixel{243, 114}));
    // r 11, a 0, phase 45 - 3 x 259 = -732, so -12 degrees: (237.71, 105.38).
    EXPECT_EQ(in.back(), (Pixel{238, 105}));
}

// ---- the vertical profiles ----

TEST(Lizo9Profiles, SinkingAndRisingStreamlines) {
    const auto down = SubsidenceSteps(kD);
    ASSERT_EQ(down.size(), 33u);
    // a = 200: d = 20 sin 200 = -6.84, y = 70 + 30 cos 200 = 41.81; a = 360
    // ends at the surface, at 240 and 290.
    ExpectNear(down.front().left, 246.840, 41.809);
    ExpectNear(down.front().right, 283.160, 41.809);
    ExpectNear(down.back().left, 240, 100);
    ExpectNear(down.back().right, 290, 100);
    const auto up = AscentSteps(kD);
    ASSERT_EQ(up.size(), 37u);
    // a = 0 at the surface, a = -90 closest in (260 and 270 at y 70), a =
    // -180 aloft.
    ExpectNear(up.front().left, 240, 100);
    ExpectNear(up[18].left, 260, 70);
    ExpectNear(up[18].right, 270, 70);
    ExpectNear(up.back().right, 290, 40);
}

}  // namespace
}  // namespace nubelia::lizo9
