#pragma once
// The figures the lesson computes: the anticyclone's divergent wind, the
// arrows of the wind model, the symbols along the fronts, the traces the
// ship records and the closing fan. Pure functions of the lesson's formulas,
// so that what they draw can be checked without a screen.

#include <array>
#include <string>
#include <vector>

#include "lessons/lizo11/data.hpp"

namespace nubelia::lizo11 {

struct Segment {
    ScreenPoint from, to;
};

// ---- the anticyclone ----

// The surface wind blowing out of the high, every 60 degrees round the
// flattened circle under it (the first and the last on the same line): the
// shafts, and the two barbs of each head at the outer end.
std::array<Segment, 7> DivergentWindShafts(float degToRad);
std::array<Segment, 14> DivergentWindHeads(float degToRad);

// ---- the wind model on the globe ----

// The polar easterlies, north and south, whose tails are x; the trade winds
// of both hemispheres either side of the equator; and the westerlies, which
// have no colour or scale of their own and keep those of the strings before
// them. Numbers spliced into the strings are written in the series' decimal
// form, with their leading blank.
std::string PolarEasterlyArrows(int x, int colour);
std::string TradeWindArrows(int x, int colour);
std::string WesterlyArrows(int x);

// ---- the frontal system ----

// The cold front's triangles, every 20 degrees along its ellipse, each with
// its point outwards and the seed its fill starts from.
struct FrontTriangle {
    ScreenPoint tip, left, right, seed;
};
std::vector<FrontTriangle> ColdFrontSymbols(float degToRad);
// The centres of the warm front's half-discs, every 15 degrees.
std::vector<ScreenPoint> WarmFrontSymbols(float degToRad);

// ---- the ship's voyage ----

// Where the ship's two traces stand after each step of the voyage: the
// pressure and the temperature as heights on the graph (a larger height is
// lower on the screen: a lower pressure or temperature). Steps 19 to 129.
struct VoyageStep {
    int step;
    float pressureY;
    float temperatureY;
};
inline constexpr int kVoyageFirst = 19, kVoyageLast = 129;
std::vector<VoyageStep> VoyageTrace();

// ---- the closing figure ----

// A line from a fixed point to each point of a closed curve, every 3
// degrees; at half way the fixed point moves and the colour changes.
struct FanLine {
    Segment line;
    bool secondHalf;
};
std::vector<FanLine> FanLines(float degToRad);

}  // namespace nubelia::lizo11
