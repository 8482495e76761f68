/*
 * Computes the geometry of the lesson's moving figures and hands it back as points and step lists;
 * no function here draws. Angles are kept in degrees and scaled by the degToRad the caller passes
 * in, and positions go through Px on their way into a Point. Most functions depend only on their
 * arguments and constants, but AdvanceRally changes the Rally it is given and BrazilOutline reads
 * the stored table. The two sink functions share one ring layout in spirit, each taking a Turning
 * that decides which way its points run.
 */
#include "lessons/lizo4/figures.hpp"

#include <cmath>

#include "engine/pixels/surface.hpp"

namespace nubelia::lizo4 {

namespace {

// ---- the circling ball ----
constexpr float kOrbitX = 250, kOrbitY = 60, kOrbitRadius = 40;
// One past the last angle, so 360 is still used before the return to 0.
constexpr int kAngleWrap = 361;
// The frame's corner is the ball's mirrored through this point.
constexpr int kOppositeX = 299, kOppositeY = 100;

// ---- the rotating disc ----
// The trace: the pencil's distance from the centre grows as it runs along
// the ruler, while the disc turns under it.
constexpr float kTraceStretchX = 0.9f, kTraceStretchY = 0.3f;
constexpr float kTraceTurnX = 1.11f, kTraceTurnY = 1.1f;
constexpr float kPencilSpeed = 1.05f;
// The disc's reference radius, on its flattened outline.
constexpr float kRadiusX = 80, kRadiusY = 40;

// ---- the rally ----
constexpr int kBallOverTable = 15;  // the ball's corner from the table's

// ---- Brazil ----
constexpr float kMapX = 190, kMapY = 26, kMapScale = 3, kMapLongitude = 15;

// ---- the apparent path ----
constexpr float kPathX = 100, kPathY = 110, kPathRadius = 68;
constexpr float kPathFlattening = 0.7f;

// ---- the sinks ----
constexpr int kSpokeStep = 60;
constexpr float kArrowHeadX = 33, kArrowHeadY = 19, kArrowTailX = 51, kArrowTailY = 29;
constexpr float kBarbX = 37, kBarbY = 21, kBarbSpread = 5;
constexpr int kParticleRings = 18;
constexpr float kParticleReachX = 53, kParticleReachY = 29;
constexpr float kFirstDeflection = 1, kFirstGrowth = 0.1f, kGrowthStep = 0.03f;
constexpr int kVortexRings = 25;
constexpr float kVortexRadius = 30, kVortexFlattening = 0.6f;
constexpr int kVortexPointStep = 20;
constexpr float kVortexDrift = 4;
constexpr float kClockwiseOffset = 8, kCounterClockwiseOffset = 45;

}  // namespace

// Expects 0 to 360: 359 gives 360, and 360 gives 0. The test is for equality, so a larger angle
// would keep growing.
int NextBallAngle(int angle) {
    const int next = angle + 1;
    return next == kAngleWrap ? 0 : next;
}

Point BallCorner(int angle, float degToRad) {
    const float a = static_cast<float>(angle) * degToRad;
    return {Px(kOrbitRadius * std::cos(a) + kOrbitX), Px(kOrbitRadius * std::sin(a) + kOrbitY)};
}

// Corner and mirrored corner always add up to (299, 100): a ball at (290, 60) puts the frame at
// (9, 40).
Point FrameCornerOpposite(Point ball) { return {kOppositeX - ball.x, kOppositeY - ball.y}; }

std::vector<DiscStep> RotatingDiscSteps(float degToRad) {
    std::vector<DiscStep> steps;
    float r = 0;
    int a = kRadiusFirstAngle;
    for (int p = kPencilFirst; p <= kPencilLastTurning; ++p) {
        DiscStep step;
        step.p = p;
        const float fp = static_cast<float>(p);
        step.trace = {Px(kDiscCentreX - kTraceStretchX * r * std::cos(kTraceTurnX * fp * degToRad)),
                      Px(kDiscCentreY + kTraceStretchY * r * std::sin(kTraceTurnY * fp * degToRad))};
        step.traceDrawn = p >= kTraceFrom;
        // Grows only after the trace point is taken, so the first step lies on the disc's centre
        // and the next is 1.05 out.
        r += kPencilSpeed;
        const float ra = static_cast<float>(a) * degToRad;
        step.radiusEnd = {Px(kRadiusX * std::cos(ra) + kDiscCentreX), Px(kRadiusY * std::sin(ra) + kDiscCentreY)};
        ++a;
        steps.push_back(step);
    }
    return steps;
}

// Order matters: the direction flips at an edge before y moves, so the ball leaves the edge
// instead of crossing it.
RallyStep AdvanceRally(Rally& rally) {
    RallyStep step;
    rally.x += 1;
    if (rally.y == kRallyTop || rally.y == kRallyBottom) {
        rally.direction = -rally.direction;
        step.tone = true;
    }
    if (rally.x == kRallyLastX) {
        step.restart = true;
        // Must be read before the reset below, which overwrites the position. The new rally starts
        // at the bottom with direction 1, which the next call flips to -1, with a tone.
        step.fillSeed = {rally.x + kBallOverTable, rally.y + 1};
        rally = Rally{0, kRallyBottom, 1};
    } else {
        rally.y += rally.direction;
    }
    return step;
}

// West is positive, so a larger longitude lies further left. Latitude -10, longitude 45 gives x =
// 190 - 3 * 30 = 100 and y = 26 + 30 = 56.
Point ProjectBrazil(const BrazilRow& row) {
    return {Px(kMapX - kMapScale * (row.longitude - kMapLongitude)), Px(kMapY - kMapScale * row.latitude)};
}

std::vector<Point> BrazilOutline() {
    std::vector<Point> points;
    for (const BrazilRow& row : BrazilTable()) {
        // Stops before projecting the end row, which is no place on the map. Point i still matches
        // table row i, where its pen flag is found.
        if (row.flag == kEndOfTable) break;
        points.push_back(ProjectBrazil(row));
    }
    return points;
}

// For k = 10 the centre is (105, 100) and the radius 73; t changes only the flattening and the end
// of the arc.
ApparentArc ApparentPathArc(int k, float t) {
    const float half = static_cast<float>(k) / 2;
    ApparentArc arc;
    arc.centre = {Px(kPathX + half), Px(kPathY - static_cast<float>(k))};
    arc.radius = kPathRadius + half;
    arc.aspect = t / 10 + kPathFlattening;
    arc.t = t;
    return arc;
}

float ApparentPathEnd() {
    float t = 0;
    // Repeated float addition can differ in the last bits from a single product.
    for (int k = 0; k < kShiftSteps; ++k) t += kApparentTurn;
    return t;
}

std::vector<DrainArrow> DrainArrows(int centreY, float degToRad) {
    const float cy = static_cast<float>(centreY);
    const auto at = [&](float rx, float ry, float degrees) {
        const float a = degrees * degToRad;
        return Point{Px(rx * std::cos(a) + kSinkX), Px(ry * std::sin(a) + cy)};
    };
    std::vector<DrainArrow> arrows;
    // Ends at 300, since 360 would repeat the spoke at 0. Tails lie further out than heads, so the
    // arrows point at the sink.
    for (int d = 0; d <= 300; d += kSpokeStep) {
        const float a = static_cast<float>(d);
        arrows.push_back({at(kArrowTailX, kArrowTailY, a), at(kArrowHeadX, kArrowHeadY, a),
                          {at(kBarbX, kBarbY, a + kBarbSpread), at(kBarbX, kBarbY, a - kBarbSpread)}});
    }
    return arrows;
}

std::vector<Point> SinkParticles(int centreY, Turning turning, float degToRad) {
    // On the screen y runs downwards, so a growing angle turns clockwise.
    const float sense = turning == Turning::Clockwise ? 1.0f : -1.0f;
    std::vector<Point> points;
    float s = kFirstDeflection, g = kFirstGrowth;
    for (int n = 1; n <= kParticleRings; ++n) {
        const float fn = static_cast<float>(n);
        for (int a = 0; a <= 300; a += kSpokeStep) {
            const float angle = (static_cast<float>(a) + sense * s) * degToRad;
            points.push_back({Px((kParticleReachX - fn) * std::cos(angle) + kSinkX),
                              Px((kParticleReachY - fn / 2) * std::sin(angle) + static_cast<float>(centreY))});
        }
        g += kGrowthStep;
        // Uses the g just raised: after the first ring g is 0.13 and s becomes 1 + 0.13 / 2 =
        // 1.065, so the deflection grows faster towards the centre.
        s += s * g / 2;
    }
    return points;
}

std::vector<Point> SinkVortex(int centreY, Turning turning, float degToRad) {
    const bool clockwise = turning == Turning::Clockwise;
    std::vector<Point> points;
    float offset = clockwise ? kClockwiseOffset : kCounterClockwiseOffset;
    const float drift = clockwise ? kVortexDrift : -kVortexDrift;
    float r = kVortexRadius;
    for (int ring = 0; ring < kVortexRings; ++ring) {
        for (int i = 0; i <= 360 / kVortexPointStep; ++i) {
            const int along = clockwise ? i * kVortexPointStep : 360 - i * kVortexPointStep;
            const float angle = (static_cast<float>(along) + offset) * degToRad;
            points.push_back({Px(r * std::cos(angle) + kSinkX),
                              Px(kVortexFlattening * r * std::sin(angle) + static_cast<float>(centreY))});
            // Carried over from ring to ring, never reset. Points are thus 24 degrees apart, and a
            // ring's 19 points shift the next by 76 degrees.
            offset += drift;
        }
        r -= 1;
    }
    return points;
}

Turning SouthernTurning() { return Turning::Clockwise; }
Turning NorthernTurning() { return Turning::CounterClockwise; }

}  // namespace nubelia::lizo4
