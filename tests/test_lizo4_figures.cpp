// The computed figures of the Coriolis lesson against values worked out by
// hand: the speed table, Brazil on the map, the circling ball and its
// frame, the pencil's trace on the rotating disc, the table tennis rally,
// the apparent path, the sinks' arrows, and the globe's paints.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/draw/display.hpp"
#include "engine/draw/graphics.hpp"
#include "lessons/lizo4/data.hpp"
#include "lessons/lizo4/figures.hpp"
#include "lessons/lizo4/globe.hpp"
#include "lessons/lizo4/lizo4.hpp"

namespace nubelia::lizo4 {
namespace {

// ---- the speed table ----

TEST(Lizo4SpeedTable, EachRowIsTheSurfaceSpeedAtItsLatitude) {
    // 2 pi R cos(latitude) / 86 400 s with R = 6 371 km, worked out for
    // each row; the table shows it rounded to whole metres a second.
    const double byHand[] = {463.31, 456.27, 435.37, 401.24, 354.92, 297.81, 231.66, 158.46, 80.45};
    ASSERT_EQ(kSpeedRows.size(), std::size(byHand));
    for (std::size_t i = 0; i < kSpeedRows.size(); ++i) {
        const std::string row(kSpeedRows[i]);
        SCOPED_TRACE(row);
        const int latitude = std::stoi(row.substr(0, 2));
        EXPECT_EQ(latitude, 10 * static_cast<int>(i));
        const double speed = 2 * std::numbers::pi * 6371000 * std::cos(latitude * std::numbers::pi / 180) / 86400;
        EXPECT_NEAR(speed, byHand[i], 0.01);
        EXPECT_EQ(std::stoi(row.substr(3, 7)), std::lround(byHand[i]));
        EXPECT_EQ(row.substr(row.size() - 4), " M/S");
    }
}

// ---- Brazil ----

struct Projected {
    std::size_t row;
    Point at;
};

TEST(Lizo4Brazil, RowsLandWhereTheMapPutsThem) {
    // x = 190 - 3 (longitude - 15), y = 26 - 3 latitude, to the nearest
    // pixel; an exact half goes to the even pixel.
    const Projected byHand[] = {
        {0, {74, 19}},    // 2.2 N 53.5 W: x 74.5, y 19.4
        {1, {67, 16}},    // 3.5 N 56 W: y 15.5
        {37, {73, 102}},  // 25.5 S 53.85 W: x 73.45, y 102.5
        {42, {76, 125}},  // 33 S 53 W, the southern tip
        {57, {133, 47}},  // 7 S 34 W, the eastern tip
        {18, {13, 49}},   // 7.8 S 74 W, the western tip: y 49.4
        {75, {80, 13}},   // 4.4 N 51.5 W: x 80.5, y 12.8
    };
    const auto table = BrazilTable();
    for (const Projected& p : byHand) EXPECT_EQ(ProjectBrazil(table[p.row]), p.at) << "row " << p.row;
}

TEST(Lizo4Brazil, TheOutlineStopsAtTheEndRowAndCloses) {
    const auto table = BrazilTable();
    ASSERT_EQ(table.size(), 78u);
    EXPECT_EQ(table.back().flag, kEndOfTable);
    const auto outline = BrazilOutline();
    ASSERT_EQ(outline.size(), 77u);
    // The end row would be the point (235, 26), far out in the ocean.
    for (const Point p : outline) EXPECT_FALSE(p.x == 235 && p.y == 26);
    EXPECT_EQ(outline.front(), outline.back());
    for (std::size_t i = 0; i + 1 < table.size(); ++i)
        EXPECT_TRUE(table[i].flag == kBorder || table[i].flag == kCoast) << "row " << i;
}

// ---- the circling ball ----

TEST(Lizo4Ball, CirclesRadius40AroundItsCentreAndWrapsAt361) {
    const struct {
        int angle;
        Point corner;
    } byHand[] = {{0, {290, 60}}, {1, {290, 61}}, {5, {290, 63}}, {90, {250, 100}}, {180, {210, 60}}, {270, {250, 20}}};
    for (const auto& c : byHand) EXPECT_EQ(BallCorner(c.angle, kDegToRad), c.corner) << c.angle;
    EXPECT_EQ(NextBallAngle(0), 1);
    EXPECT_EQ(NextBallAngle(359), 360);
    EXPECT_EQ(NextBallAngle(360), 0);
    int angle = 0, frames = 0;
    do {
        angle = NextBallAngle(angle);
        ++frames;
    } while (angle != 0);
    EXPECT_EQ(frames, 361);
}

TEST(Lizo4Ball, TheFrameCirclesPointSymmetricallyOppositeTheBall) {
    // The ball's image is 11 pixels square, the frame's 41: their middles
    // stay mirrored through (162, 62.5) at every angle.
    for (int angle = 0; angle <= 360; ++angle) {
        const Point ball = BallCorner(angle, kDegToRad);
        const Point frame = FrameCornerOpposite(ball);
        EXPECT_EQ(ball.x + 5 + frame.x + 20, 324) << angle;
        EXPECT_EQ(ball.y + 5 + frame.y + 20, 125) << angle;
    }
    EXPECT_EQ(FrameCornerOpposite(BallCorner(90, kDegToRad)), (Point{49, 0}));
}

// ---- the pencil on the rotating disc ----

TEST(Lizo4Disc, TheTraceFollowsTheTurningDiscAndIsDrawnFromP190) {
    const auto steps = RotatingDiscSteps(kDegToRad);
    ASSERT_EQ(steps.size(), 79u);
    EXPECT_EQ(steps.front().p, 152);
    EXPECT_EQ(steps.back().p, 230);
    for (const DiscStep& s : steps) EXPECT_EQ(s.traceDrawn, s.p >= 190) << s.p;
    // r = 1.05 (p - 152); x = 160 - 0.9 r cos(1.11 p), y = 60 + 0.3 r sin(1.1 p).
    const struct {
        int p;
        Point trace;
    } byHand[] = {
        {152, {160, 60}},  // r = 0: the centre
        {170, {177, 59}},  // 176.81, 59.31
        {189, {190, 55}},  // 190.34, 54.55: the last one not drawn
        {190, {191, 54}},  // 190.81, 54.20: the first one drawn
        {200, {194, 50}},  // 193.71, 50.28
        {230, {179, 37}},  // 178.70, 36.50
    };
    for (const auto& c : byHand) EXPECT_EQ(steps[static_cast<std::size_t>(c.p - 152)].trace, c.trace) << c.p;
}

TEST(Lizo4Disc, TheRadiusTurnsClockwiseFromTheFront) {
    const auto steps = RotatingDiscSteps(kDegToRad);
    EXPECT_EQ(steps.front().radiusEnd, (Point{160, 100}));  // 90 degrees: the front of the disc
    EXPECT_EQ(steps[1].radiusEnd, (Point{159, 100}));        // 158.60, 99.99
    EXPECT_EQ(steps.back().radiusEnd, (Point{82, 68}));      // 168 degrees: 81.75, 68.32
    // On the screen, y downwards, a growing angle from the centre turns
    // clockwise: the front of the disc goes left, then up.
    double previous = -1;
    for (const DiscStep& s : steps) {
        const double angle = std::atan2(s.radiusEnd.y - kDiscCentreY, s.radiusEnd.x - kDiscCentreX);
        EXPECT_GE(angle, previous - 1e-9) << s.p;
        previous = angle;
    }
}

// ---- table tennis ----

TEST(Lizo4Rally, TheBallTurnsAtTheEndsOfTheTable) {
    Rally rally;
    // The ball starts at the near end: it turns at once, with its tone.
    RallyStep step = AdvanceRally(rally);
    EXPECT_TRUE(step.tone);
    EXPECT_EQ(rally.x, 101);
    EXPECT_EQ(rally.y, 99);
    for (int i = 2; i <= 30; ++i) EXPECT_FALSE(AdvanceRally(rally).tone) << i;
    EXPECT_EQ(rally.y, 70);
    // At the far end it turns back down.
    step = AdvanceRally(rally);
    EXPECT_TRUE(step.tone);
    EXPECT_FALSE(step.restart);
    EXPECT_EQ(rally.x, 131);
    EXPECT_EQ(rally.y, 71);
    EXPECT_EQ(rally.direction, 1);
}

TEST(Lizo4Rally, AtX280TheTableStartsAgainFromTheLeft) {
    Rally rally;
    int tones = 0;
    for (int i = 1; i < 180; ++i) {
        const RallyStep step = AdvanceRally(rally);
        tones += step.tone;
        ASSERT_FALSE(step.restart) << i;
    }
    EXPECT_EQ(tones, 6);  // steps 1, 31, 61, 91, 121 and 151
    EXPECT_EQ(rally.x, 279);
    EXPECT_EQ(rally.y, 99);
    const RallyStep restart = AdvanceRally(rally);
    EXPECT_TRUE(restart.restart);
    EXPECT_FALSE(restart.tone);
    // Inside what is left of the table: 15 right of its corner, under the ball's.
    EXPECT_EQ(restart.fillSeed, (Point{295, 100}));
    EXPECT_EQ(rally.x, 0);
    EXPECT_EQ(rally.y, 100);
    EXPECT_EQ(rally.direction, 1);
    const RallyStep after = AdvanceRally(rally);
    EXPECT_TRUE(after.tone);
    EXPECT_EQ(rally.x, 1);
    EXPECT_EQ(rally.y, 99);
}

// ---- the apparent path ----

TEST(Lizo4ApparentPath, GrowsAndRisesAsTheSurfaceMovesEast) {
    // 20 steps of 0.035: 0.7, up to the rounding of single precision.
    EXPECT_NEAR(ApparentPathEnd(), 0.7f, 1e-6f);
    const ApparentArc first = ApparentPathArc(0, 0);
    EXPECT_EQ(first.centre, (Point{100, 110}));
    EXPECT_DOUBLE_EQ(first.radius, 68);
    EXPECT_NEAR(first.aspect, 0.7, 1e-6);
    // Half a pixel to the right goes to the even pixel.
    const ApparentArc second = ApparentPathArc(1, 0.035f);
    EXPECT_EQ(second.centre, (Point{100, 109}));
    EXPECT_DOUBLE_EQ(second.radius, 68.5);
    EXPECT_NEAR(second.aspect, 0.7035, 1e-6);
    EXPECT_EQ(ApparentPathArc(3, 0).centre, (Point{102, 107}));  // 101.5
    // The last one is where the final path is drawn.
    const ApparentArc last = ApparentPathArc(kShiftSteps, ApparentPathEnd());
    EXPECT_EQ(last.centre, (Point{110, 90}));
    EXPECT_DOUBLE_EQ(last.radius, 78);
    EXPECT_NEAR(last.aspect, 0.77, 1e-6);
}

// ---- the sinks ----

TEST(Lizo4Sinks, SixArrowsPointStraightAtEachDrain) {
    const auto arrows = DrainArrows(kNorthSinkY, kDegToRad);
    ASSERT_EQ(arrows.size(), 6u);
    // At 0 degrees: from (51 + 80, 35) to (33 + 80, 35), its head's strokes
    // to (37 cos 5 + 80, 35 +- 21 sin 5) = (116.86, 36.83) and (116.86, 33.17).
    EXPECT_EQ(arrows[0].tail, (Point{131, 35}));
    EXPECT_EQ(arrows[0].head, (Point{113, 35}));
    EXPECT_EQ(arrows[0].barbs[0], (Point{117, 37}));
    EXPECT_EQ(arrows[0].barbs[1], (Point{117, 33}));
    // At 180 degrees, in the lower sink.
    const auto lower = DrainArrows(kSouthSinkY, kDegToRad);
    EXPECT_EQ(lower[3].tail, (Point{29, 100}));
    EXPECT_EQ(lower[3].head, (Point{47, 100}));
}

TEST(Lizo4Sinks, EachHemisphereTurnsTheWayItsPageSays) {
    EXPECT_EQ(SouthernTurning(), Turning::Clockwise);
    EXPECT_EQ(NorthernTurning(), Turning::CounterClockwise);
    // 18 rings of 6 particles; 25 rings of 19 points.
    EXPECT_EQ(SinkParticles(kSouthSinkY, Turning::Clockwise, kDegToRad).size(), 108u);
    EXPECT_EQ(SinkVortex(kSouthSinkY, Turning::Clockwise, kDegToRad).size(), 475u);
    // The first particle of each: 52 from the drain at 1 degree past the
    // spoke, clockwise; before it, counter-clockwise.
    EXPECT_EQ(SinkParticles(kSouthSinkY, Turning::Clockwise, kDegToRad)[0], (Point{132, 100}));
    EXPECT_EQ(SinkParticles(kNorthSinkY, Turning::CounterClockwise, kDegToRad)[0], (Point{132, 35}));
}

// ---- the globe ----

// The globe as the lesson draws it, and as it would be with the land also
// painted from the seed outside the continent's open outline.
struct Globe {
    Surface surface;
    explicit Globe(int colours, bool flooding) {
        surface.SetColourCount(colours);
        Graphics gfx(surface, nullptr);
        const GlobeInks inks = colours == 4 ? GlobeInks{2, 2, 1} : GlobeInks{2, 10, 9};
        if (!flooding) {
            DrawGlobeWithContinent(gfx, 0, inks);
            return;
        }
        const auto points = ContinentPoints();
        Point from = kContinentStart;
        for (std::size_t i = 0; i < points.size(); ++i) {
            gfx.Line(from.x, from.y, points[i].x, points[i].y, i == kContinentHiddenSegmentEnd ? 0 : inks.coast);
            from = points[i];
        }
        gfx.Circle(kGlobeCentre.x, kGlobeCentre.y, kGlobeRadius, inks.coast);
        gfx.Paint(kLandSeeds[0].x, kLandSeeds[0].y, inks.land, inks.coast);
        gfx.Paint(kFloodingSeed.x, kFloodingSeed.y, inks.land, inks.coast);
        gfx.Paint(kLandSeeds[1].x, kLandSeeds[1].y, inks.land, inks.coast);
        gfx.Paint(kOceanSeed.x, kOceanSeed.y, inks.ocean, inks.coast);
        gfx.Circle(kGlobeCentre.x, kGlobeCentre.y, kGlobeRadius, inks.ocean);
    }
    int Count(int colour) const {
        int n = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) n += surface.At(x, y) == colour;
        return n;
    }
};

TEST(Lizo4Globe, TheSeedOutsideTheOutlineWouldFloodTheOcean) {
    // In sixteen colours the ocean's paint covers the flood again, pixel
    // for pixel; in four the land has the coast's colour, so the ocean's
    // paint finds nothing to fill and the globe is one solid disc.
    const Globe sixteen(16, false), sixteenFlooded(16, true);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(sixteen.surface.At(x, y), sixteenFlooded.surface.At(x, y));
    const Globe four(4, false), fourFlooded(4, true);
    EXPECT_GT(four.Count(1), 3000);  // the ocean
    EXPECT_GT(four.Count(2), 600);   // the land and its coast
    EXPECT_LT(fourFlooded.Count(1), 300);  // no more than the rim
}

TEST(Lizo4Globe, LandAndOceanLieWhereTheyBelong) {
    const Globe globe(16, false);
    EXPECT_EQ(globe.surface.At(kOceanSeed.x, kOceanSeed.y), 9);
    for (const Point seed : kLandSeeds) EXPECT_EQ(globe.surface.At(seed.x, seed.y), 10);
    EXPECT_EQ(globe.surface.At(152, 60 - 36), 9);  // the north, inside the rim
    EXPECT_EQ(globe.surface.At(152 + 46, 60), 0);  // outside the globe
}

// ---- the swapped glyph ----

TEST(Lizo4Glyphs, ASwappedEntryIsPutBackAfterItsPage) {
    GlyphTable table;
    table[kPiEntry] = "br2bu1d7";
    {
        const GlyphSwap pi(table, kPiEntry, kPiGlyph);
        EXPECT_EQ(table[kPiEntry], kPiGlyph);
    }
    EXPECT_EQ(table[kPiEntry], "br2bu1d7");
}

}  // namespace
}  // namespace nubelia::lizo4
