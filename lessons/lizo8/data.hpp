#pragma once
// The lesson's stored tables: the outlines of its clouds, the command
// strings of its figures and where they are drawn.

#include <array>
#include <span>
#include <string_view>

namespace nubelia::lizo8 {

struct Spot {
    int x, y;
};

// One arc of a cloud's outline, placed relative to the cloud's centre.
struct CloudArc {
    int dx, dy;
    double r, aspect;
    double start, end;  // radians, counter-clockwise as seen
};

// A cloud: its arcs, the straight base that closes them (if any) and a
// point inside it where it is painted, all relative to its centre.
struct CloudShape {
    std::span<const CloudArc> arcs;
    Spot baseFrom, baseTo;
    bool hasBase;
    Spot inside;
};

// The small cumulus of the first screen: a wide top arc between two side
// bumps, the right one the larger, on a flat base.
const CloudShape& SmallCumulus();
// The big cloud of the vertical section: a flat base under eighteen arcs.
const CloudShape& SectionCloud();
// The rain cloud of the phenomena screen.
const CloudShape& RainCloud();

// ---- command strings, drawn from a blind move to their place ----

// The house of the first screen, from (5, 102).
inline constexpr std::string_view kHouse =
    "u20r40d20l40u20l4M+25,-8m+25,+8NL6 M+30,-5M-30,-8M-25,+5M+25,+8L6d20M+30,-7u17";
// The flask of the composition and of the chambers, from the top of its neck.
inline constexpr std::string_view kFlask = "D4G3D10R8U10H3U4R1L4U2R4D2";
// Its box, from where it is drawn: the stopper's top left to the body's
// bottom right.
inline constexpr Spot kFlaskFrom{-3, -2};
inline constexpr Spot kFlaskTo{5, 17};
// Its stopper, which the chambers' containers lose when they open.
inline constexpr Spot kStopperFrom{-1, -2};
inline constexpr Spot kStopperTo{3, 0};

// The box of air of the second to fourth screens, from (30, 70): its
// outline, then its three visible edges in black.
inline constexpr std::string_view kAirBox = "D50R50E15U50L50G15";
inline constexpr std::string_view kAirBoxEdges = "R50ND50E15";
// The box's edges again, from (30, 70), to highlight it.
inline constexpr std::string_view kAirBoxHighlight = "nR50d50r50NU50e15u50ng15l50g15";
// The little box of vapour in its corner, from (75, 70), and its edges.
inline constexpr std::string_view kVapourBox = "D10R5E5U10L5G5";
inline constexpr std::string_view kVapourBoxEdges = "R5NE5D10NL5E5U10L5G5D10";

// The arrows of the convective cloud.
inline constexpr std::string_view kInflowFromLeft = "bm 70,120 R5U2F3G3U2L5U2";
inline constexpr std::string_view kInflowFromRight = "bm 230,120 L5U2G3F3U2R5U2";
inline constexpr std::string_view kRiseFromLeft = "BM 95,110 E4F1U4L4F1G4F2";
inline constexpr std::string_view kRiseFromRight = "BM 205,110 H4E1L4D4E1F4E2";
inline constexpr std::string_view kUpArrow = "U5L2E3F3L2D5L2";
inline constexpr std::string_view kDownArrow = "D5L3F4E4L3U5L2";

// The vertical section's air motion: converging under the cloud, rising in it.
inline constexpr std::string_view kSectionInflow =
    "BM 100,100 C9R10NH3NG3 BR20 R10NH3NG3 BR60 NE3NF3R10 BR20 NE3NF3R10";
inline constexpr std::string_view kSectionUpdraft = "ND8NF3NG3 BR30 ND8NF3NG3";

// The hills of the phenomena screen, from (1, 106).
inline constexpr std::string_view kHills =
    "nd10e2re2re2re2r2er2f3r2f3r2f2r3f2e5f3e2f4r3e5f4r9f2r6d1l3gl3gl3gl5gl5gl8hl6h m 1,116";

}  // namespace nubelia::lizo8
