#pragma once
// The arithmetic of the lesson's moving and computed figures: where the
// circling ball and its frame are put, the pencil's trace on the rotating
// disc, the table tennis rally, Brazil's outline on the map and the apparent
// path of the body crossing it, and the water in the two sinks. Pure
// numbers, no drawing, so that every point can be checked by hand. Angles
// are degrees turned into radians with the lesson's DegToRad, and the
// arithmetic is single precision, as the figures compute it.

#include <vector>

#include "lessons/lizo4/data.hpp"

namespace nubelia::lizo4 {

// ---- screen 1: the circling ball and the frame that circles with it ----

// The ball's angle in degrees: one step a frame, from 360 back to 0.
int NextBallAngle(int angle);
// Where the ball's image is put at an angle: its corner on a circle of
// radius 40 around (250, 60).
Point BallCorner(int angle, float degToRad);
// Where the frame's image is put in the same frame: opposite the ball, as
// the ball seen from a frame that circles with it.
Point FrameCornerOpposite(Point ball);

// ---- screen 3: the pencil on the rotating disc ----

inline constexpr int kDiscCentreX = 160;
inline constexpr int kDiscCentreY = 60;
inline constexpr int kPencilFirst = 152;     // where the pencil's image is put first
inline constexpr int kPencilLastFixed = 224; // its last place on the disc at rest
inline constexpr int kPencilLastTurning = 230;
inline constexpr int kTraceFrom = 190;       // the turning disc's trace is drawn from here on
inline constexpr int kRadiusFirstAngle = 90;

// One step of the rotating disc: the pencil put at (p, 35), the trace's new
// point, whether the segment to it is drawn, and the disc's radius.
struct DiscStep {
    int p = 0;
    Point trace;
    bool traceDrawn = false;
    Point radiusEnd;
};
// The steps from p 152 to 230. The trace starts at the disc's centre.
std::vector<DiscStep> RotatingDiscSteps(float degToRad);

// ---- screen 4: table tennis ----

inline constexpr int kRallyTop = 70;     // the ball's turning rows
inline constexpr int kRallyBottom = 100;
inline constexpr int kRallyFirstX = 100; // where the table starts
inline constexpr int kRallyLastX = 280;  // where it leaves the screen and starts again
inline constexpr int kRallyTrackDrop = 60;  // the track seen from space is this far above the ball

struct Rally {
    int x = kRallyFirstX;  // the table's corner
    int y = kRallyBottom;  // the ball's corner
    int direction = 1;
};
// What happened at one step of the rally.
struct RallyStep {
    bool tone = false;     // the ball turned at an end of the table
    bool restart = false;  // the table reached the right edge and starts again at x 0
    Point fillSeed;        // on a restart: inside what is left of the table
};
// Moves the table one pixel to the right and the ball one row along the
// table; the ball turns at either end of it.
RallyStep AdvanceRally(Rally& rally);

// ---- screen 5: Brazil and the body crossing the map ----

inline constexpr Point kBrazilStart{81, 13};
// A row of the table on the map, rounded to whole pixels.
Point ProjectBrazil(const BrazilRow& row);
// The outline's points, read from the table up to its end row.
std::vector<Point> BrazilOutline();

inline constexpr int kShiftSteps = 20;  // pixels the surface moves east
inline constexpr float kApparentTurn = 0.035f;
// The arc of the body's apparent path at step k of the shift: centre,
// radius and flattening, drawn from angle 0 to t.
struct ApparentArc {
    Point centre;
    double radius = 0;
    double aspect = 0;
    float t = 0;
};
ApparentArc ApparentPathArc(int k, float t);
// The angle the apparent path reaches after the whole shift.
float ApparentPathEnd();

// ---- screen 13: the sinks ----

inline constexpr int kSinkX = 80;
inline constexpr int kNorthSinkY = 35;  // the upper sink
inline constexpr int kSouthSinkY = 100; // the lower sink

// Seen from above, as on the screen (y downwards).
enum class Turning { Clockwise, CounterClockwise };

// The arrows of the water running straight to the drain: six spokes, each
// from just outside the basin's rim in to its head near the drain.
struct DrainArrow {
    Point tail, head;
    Point barbs[2];  // the head's two strokes end here
};
std::vector<DrainArrow> DrainArrows(int centreY, float degToRad);
// The water particles of one sink on their way to the drain: six spokes,
// each deflected more as it nears the drain.
std::vector<Point> SinkParticles(int centreY, Turning turning, float degToRad);
// The vortex of one sink: 25 rings of points drawing in towards the drain.
std::vector<Point> SinkVortex(int centreY, Turning turning, float degToRad);
// How the water turns in each hemisphere: to the left of its motion in the
// south, clockwise; to the right in the north, counter-clockwise.
Turning SouthernTurning();
Turning NorthernTurning();

}  // namespace nubelia::lizo4
