#pragma once
// The globe with South America on it, as several screens draw it: the
// continent's outline, the globe's rim, the land and the ocean painted up
// to the coast, and the rim again in the ocean's colour.

#include "engine/draw/graphics.hpp"
#include "lessons/lizo4/data.hpp"

namespace nubelia::lizo4 {

struct GlobeInks {
    int coast;  // the outline, and the border every paint stops at
    int land;
    int ocean;  // the ocean, and the rim drawn over the coast's at the end
};

inline constexpr Point kGlobeCentre{152, 60};
inline constexpr int kGlobeRadius = 45;
// Where the land and the ocean are painted, for the globe placed at dx 0.
inline constexpr Point kLandSeeds[] = {{160, 65}, {193, 50}};
inline constexpr Point kOceanSeed{140, 65};
// A third seed in the north lies outside the continent's outline, which is
// open there: painted, the land would flood the ocean, which in four
// colours has no colour of its own left to repaint it.
inline constexpr Point kFloodingSeed{136, 30};

// The globe moved dx pixels to the right.
void DrawGlobeWithContinent(Graphics& gfx, int dx, const GlobeInks& inks);

}  // namespace nubelia::lizo4
