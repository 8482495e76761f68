// The figures LIZO11 computes, against values worked out by hand from the
// lesson's formulas: the ship's two traces around every change of their
// steps, the closing fan, the anticyclone's divergent wind, the wind
// model's arrows, the symbols of the fronts, and the outline of South
// America in the two projections of its maps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/draw/display.hpp"
#include "engine/draw/graphics.hpp"
#include "engine/pixels/surface.hpp"
#include "lessons/lizo11/data.hpp"
#include "lessons/lizo11/figures.hpp"

namespace nubelia::lizo11 {

void PrintTo(ScreenPoint p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

// ---- the voyage ----

// Pressure: 30 + 0.2 a step to step 65, then 0.4 a step to 92, then -0.1.
// Temperature: 97 + 0.1 a step to step 70, then -0.4 to 85, level to 110,
// then 0.3. Each change counts from the step after the one it is made at.
struct TraceAt {
    int step;
    float pressureY, temperatureY;
};
constexpr TraceAt kTraceAt[] = {
    {19, 30.2f, 97.1f},                                              // the first step
    {64, 39.2f, 101.6f},  {65, 39.4f, 101.7f},  {66, 39.8f, 101.8f},  // the pressure falls faster
    {69, 41.0f, 102.1f},  {70, 41.4f, 102.2f},  {71, 41.8f, 101.8f},  // the cold front: warmer
    {84, 47.0f, 96.6f},   {85, 47.4f, 96.2f},   {86, 47.8f, 96.2f},   // the warm sector: level
    {91, 49.8f, 96.2f},   {92, 50.2f, 96.2f},   {93, 50.1f, 96.2f},   // past the low: rising
    {109, 48.5f, 96.2f},  {110, 48.4f, 96.2f},  {111, 48.3f, 96.5f},  // the warm front: colder
    {113, 48.1f, 97.1f},  {114, 48.0f, 97.4f},  {115, 47.9f, 97.7f},  // the second change keeps 0.3
    {129, 46.5f, 101.9f},                                            // the last step
};

TEST(Lizo11Voyage, TracesStandWhereTheirStepsTakeThem) {
    const auto trace = VoyageTrace();
    ASSERT_EQ(trace.size(), 111u);
    EXPECT_EQ(trace.front().step, 19);
    EXPECT_EQ(trace.back().step, 129);
    for (const TraceAt& t : kTraceAt) {
        const auto at = std::find_if(trace.begin(), trace.end(), [&](const VoyageStep& s) { return s.step == t.step; });
        ASSERT_NE(at, trace.end()) << t.step;
        EXPECT_NEAR(at->pressureY, t.pressureY, 1e-3) << "pressure at step " << t.step;
        EXPECT_NEAR(at->temperatureY, t.temperatureY, 1e-3) << "temperature at step " << t.step;
    }
}

// ---- the closing fan ----

TEST(Lizo11Fan, LinesRunFromTheTwoFixedPointsToTheCurve) {
    const auto lines = FanLines(kDegToRad);
    ASSERT_EQ(lines.size(), 121u);  // 0 to 360 degrees by 3
    struct End {
        int degrees;
        ScreenPoint from, to;
        bool second;
    };
    // x = 160 + 90 sin a + 12 sin(a + 30), y = 90 - 18 sin a + 50 cos a.
    const End kEnds[] = {
        {0, {100, 50}, {166, 140}, false},
        {90, {100, 50}, {260, 72}, false},   // 250 + 12 sin 120
        {177, {100, 50}, {159, 39}, false},  // the last line of the first half
        {180, {220, 150}, {154, 40}, true},  // the point has moved, the colour changed
        {270, {220, 150}, {60, 108}, true},  // 70 - 12 sin 60
        {360, {220, 150}, {166, 140}, true},
    };
    for (const End& e : kEnds) {
        const FanLine& line = lines[static_cast<std::size_t>(e.degrees / 3)];
        EXPECT_EQ(line.line.from, e.from) << e.degrees;
        EXPECT_EQ(line.line.to, e.to) << e.degrees;
        EXPECT_EQ(line.secondHalf, e.second) << e.degrees;
    }
}

// ---- the anticyclone's divergent wind ----

TEST(Lizo11DivergentWind, BlowsOutwardsWithTheHeadsAtTheOuterEnd) {
    const auto shafts = DivergentWindShafts(kDegToRad);
    const auto heads = DivergentWindHeads(kDegToRad);
    // 0 degrees: from 73 to 50 right of the centre (160, 105).
    EXPECT_EQ(shafts[0].from, (ScreenPoint{233, 105}));
    EXPECT_EQ(shafts[0].to, (ScreenPoint{210, 105}));
    EXPECT_EQ(heads[0].from, (ScreenPoint{235, 105}));
    EXPECT_EQ(heads[0].to, (ScreenPoint{230, 106}));  // 70 cos 5, 15 sin 5
    EXPECT_EQ(heads[1].to, (ScreenPoint{230, 104}));
    // 60 degrees: the heights 105 + 16 sin 60 and 105 + 10 sin 60; the barbs
    // at 65 and 55 degrees.
    EXPECT_EQ(shafts[1].from.y, 119);
    EXPECT_EQ(shafts[1].to.y, 114);
    EXPECT_EQ(heads[2].to, (ScreenPoint{190, 119}));
    EXPECT_EQ(heads[3].to, (ScreenPoint{200, 117}));
    // 180 degrees: the mirror image on the left.
    EXPECT_EQ(shafts[3].from, (ScreenPoint{87, 105}));
    EXPECT_EQ(shafts[3].to, (ScreenPoint{110, 105}));
    EXPECT_EQ(heads[6].from, (ScreenPoint{85, 105}));
    EXPECT_EQ(heads[6].to, (ScreenPoint{90, 104}));
    EXPECT_EQ(heads[7].to, (ScreenPoint{90, 106}));
    // 360 degrees closes the ring on the first.
    EXPECT_EQ(shafts[6].from, shafts[0].from);
    EXPECT_EQ(shafts[6].to, shafts[0].to);
}

// ---- the wind model's arrows ----

// What a string of arrows draws, against the lines it should be made of.
class ArrowStrings : public ::testing::Test {
protected:
    void Draw(const std::string& commands) { pen_.DrawCommands(commands); }
    // Every pixel of the lines, in the colour, and nothing else lit.
    void ExpectExactly(std::initializer_list<Segment> lines, int colour) {
        Surface expected;
        for (const Segment& s : lines) expected.Line(s.from.x, s.from.y, s.to.x, s.to.y, colour);
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                ASSERT_EQ(screen_.At(x, y), expected.At(x, y)) << "at " << x << "," << y;
    }
    Surface screen_;
    Graphics pen_{screen_, nullptr};
};

TEST_F(ArrowStrings, PolarEasterliesPointWestwardInBothHemispheres) {
    Draw(PolarEasterlyArrows(73, 9));
    // North: from the north-east, the head at (73, 19). South: from the
    // south-east, the head at (73, 119).
    ExpectExactly({{{73, 19}, {77, 15}}, {{73, 19}, {73, 17}}, {{73, 19}, {76, 19}},
                   {{73, 119}, {73, 121}}, {{73, 119}, {75, 119}}, {{73, 119}, {77, 123}}},
                  9);
}

TEST_F(ArrowStrings, TradeWindsBlowTowardsTheEquatorFromTheNorthEastAndTheSouthEast) {
    Draw(TradeWindArrows(35, 12));
    ExpectExactly({{{35, 63}, {45, 53}}, {{35, 63}, {35, 61}}, {{35, 63}, {38, 63}},
                   {{35, 75}, {45, 85}}, {{35, 75}, {38, 75}}, {{35, 75}, {35, 77}}},
                  12);
}

TEST_F(ArrowStrings, WesterliesKeepTheColourAndScaleOfTheTradeWinds) {
    Draw(TradeWindArrows(35, 12));
    pen_.Pen().SetScale(4);
    screen_.Clear();
    Draw(WesterlyArrows(55));
    // South: from the north-west, the head at (55, 114); north: from the
    // south-west, the head at (59, 25).
    ExpectExactly({{{55, 114}, {45, 104}}, {{55, 114}, {55, 112}}, {{55, 114}, {52, 114}},
                   {{50, 34}, {59, 25}}, {{59, 25}, {59, 27}}, {{59, 25}, {57, 25}}},
                  12);
}

TEST_F(ArrowStrings, NumbersAreSplicedWithTheirLeadingBlank) {
    EXPECT_EQ(TradeWindArrows(35, 12), " bm 35,69 c 12bu6ne10nu2nr3 bd12nf10nr3nd2");
    EXPECT_EQ(WesterlyArrows(145), " bm 145,116 bu2nh10nu2nl3 bu80bl5e9nd2nl2");
}

// ---- the fronts' symbols ----

TEST(Lizo11FrontSymbols, ColdFrontTrianglesPointOutwardsAlongItsEllipse) {
    const auto symbols = ColdFrontSymbols(kDegToRad);
    ASSERT_EQ(symbols.size(), 9u);  // 240 to 400 degrees by 20
    // 240: up and to the left of the centre (116, 65).
    EXPECT_EQ(symbols[0].tip, (ScreenPoint{76, 42}));
    EXPECT_EQ(symbols[0].left, (ScreenPoint{89, 42}));
    EXPECT_EQ(symbols[0].right, (ScreenPoint{72, 46}));
    // 260: near the top.
    EXPECT_EQ(symbols[1].tip, (ScreenPoint{102, 38}));
    // 360: on the right, pointing right.
    EXPECT_EQ(symbols[6].tip, (ScreenPoint{196, 65}));
    EXPECT_EQ(symbols[6].left, (ScreenPoint{187, 68}));
    EXPECT_EQ(symbols[6].right, (ScreenPoint{187, 62}));
    EXPECT_EQ(symbols[6].seed, (ScreenPoint{189, 65}));
    // 400: the last, down and to the right.
    EXPECT_EQ(symbols[8].tip, (ScreenPoint{177, 82}));
}

TEST(Lizo11FrontSymbols, WarmFrontHalfDiscsSitAlongTheLowerSideOfItsEllipse) {
    const auto centres = WarmFrontSymbols(kDegToRad);
    ASSERT_EQ(centres.size(), 6u);  // 30 to 105 degrees by 15
    EXPECT_EQ(centres[0].x, 270);
    EXPECT_EQ(centres[1], (ScreenPoint{258, 83}));
    EXPECT_EQ(centres[3], (ScreenPoint{224, 89}));
    EXPECT_EQ(centres[4], (ScreenPoint{205, 90}));
    EXPECT_EQ(centres[5], (ScreenPoint{186, 89}));
}

// ---- the outline of South America ----

TEST(Lizo11Outline, HoldsEightyThreePointsWithinItsBoundsAndTheEndPair) {
    const auto& outline = SouthAmericaOutline();
    ASSERT_EQ(outline.size(), 84u);
    EXPECT_EQ(outline[83].longitude, 0);
    int atTheLowerEdge = 0;
    for (int i = 0; i < kOutlinePoints; ++i) {
        const GeoPoint p = outline[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_GE(p.latitude, -40);
        EXPECT_LE(p.latitude, 6);
        EXPECT_GE(p.longitude, 34.5f);
        EXPECT_LE(p.longitude, 74);
        atTheLowerEdge += p.latitude == -40;
        // On the source map everything falls inside the outline's span.
        const ScreenPoint s = kSourcesMap.At(p);
        EXPECT_GE(s.x, 11);
        EXPECT_LE(s.x, 200);
        EXPECT_GE(s.y, 12);
        EXPECT_LE(s.y, 122);
    }
    EXPECT_EQ(atTheLowerEdge, 1) << "one point, and one only, reaches the map's lower edge";
    const GeoPoint kFirst[] = {{4.4f, 51.5f}, {2.2f, 53.5f}, {3.5f, 56}, {2.1f, 56}, {1.2f, 59}};
    for (std::size_t i = 0; i < std::size(kFirst); ++i) {
        EXPECT_EQ(outline[i].latitude, kFirst[i].latitude) << i;
        EXPECT_EQ(outline[i].longitude, kFirst[i].longitude) << i;
    }
    const GeoPoint kLast[] = {{1.8f, 50.5f}, {4.4f, 51.5f}, {6, 56.5f}};
    for (std::size_t i = 0; i < std::size(kLast); ++i) {
        EXPECT_EQ(outline[80 + i].latitude, kLast[i].latitude) << i;
        EXPECT_EQ(outline[80 + i].longitude, kLast[i].longitude) << i;
    }
}

// The spur goes out to the lower edge and comes back the same way: the
// points either side of it are one and the same place on the coast.
TEST(Lizo11Outline, TheSpurComesBackToWhereItLeftTheCoast) {
    const auto& outline = SouthAmericaOutline();
    const auto spur = std::find_if(outline.begin(), outline.end(), [](GeoPoint p) { return p.latitude == -40; });
    ASSERT_NE(spur, outline.end());
    EXPECT_EQ(spur->longitude, 53);
    EXPECT_EQ((spur - 1)->latitude, (spur + 1)->latitude);
    EXPECT_EQ((spur - 1)->longitude, (spur + 1)->longitude);
}

struct Projected {
    GeoPoint place;
    ScreenPoint sources, planView;
};
// x = 294 - 4.8 (longitude - 15), y = 26 - 2.4 latitude; and x = 254 - 3
// (longitude - 15), y = 16 - 3 latitude; halves to even.
constexpr Projected kProjected[] = {
    {{4.4f, 51.5f}, {119, 15}, {144, 3}},   // the Oiapoque, where the outline starts and closes
    {{2.2f, 53.5f}, {109, 21}, {138, 9}},
    {{-40, 53}, {112, 122}, {140, 136}},    // the spur, on the lower edge of each map
    {{6, 56.5f}, {95, 12}, {130, -2}},      // the Guianas' coast, up to the source map's edge
    {{1.8f, 50.5f}, {124, 22}, {148, 11}},
    {{-7.5f, 74}, {11, 44}, {77, 38}},      // the westernmost point: the outline's left end
};

TEST(Lizo11Outline, BothMapsProjectItsPointsAsTheirFormulasSay) {
    for (const Projected& p : kProjected) {
        SCOPED_TRACE(std::to_string(p.place.latitude) + ", " + std::to_string(p.place.longitude));
        EXPECT_EQ(kSourcesMap.At(p.place), p.sources);
        EXPECT_EQ(kPlanViewMap.At(p.place), p.planView);
    }
    EXPECT_EQ(kSourcesMap.penStart, (ScreenPoint{113, 16}));
    EXPECT_EQ(kPlanViewMap.penStart, (ScreenPoint{143, 6}));
}

// On the plan view the top of the screen is latitude 5 1/3: the northern
// tip of Brazil must stay below it, or the land of the Guianas would be cut
// off from the rest of the continent and left the colour of the sea.
TEST(Lizo11Outline, LeavesARowFreeAboveBrazilOnThePlanView) {
    const auto& outline = SouthAmericaOutline();
    for (int i = 1; i + 1 < kOutlinePoints; ++i) EXPECT_GE(kPlanViewMap.At(outline[static_cast<std::size_t>(i)]).y, 1) << i;
}

}  // namespace
}  // namespace nubelia::lizo11
