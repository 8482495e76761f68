/*
 * Strokes the outline and rim first, since each paint spreads until it meets the coast colour.
 */
#include "lessons/lizo4/globe.hpp"

namespace nubelia::lizo4 {

void DrawGlobeWithContinent(Graphics& gfx, int dx, const GlobeInks& inks) {
    const auto points = ContinentPoints();
    Point from{kContinentStart.x + dx, kContinentStart.y};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point to{points[i].x + dx, points[i].y};
        // The segment ending at this index gets colour 0, so it is no border to the paints.
        gfx.Line(from.x, from.y, to.x, to.y, i == kContinentHiddenSegmentEnd ? 0 : inks.coast);
        from = to;
    }
    gfx.Circle(kGlobeCentre.x + dx, kGlobeCentre.y, kGlobeRadius, inks.coast);
    for (const Point seed : kLandSeeds) gfx.Paint(seed.x + dx, seed.y, inks.land, inks.coast);
    gfx.Paint(kOceanSeed.x + dx, kOceanSeed.y, inks.ocean, inks.coast);
    // Must come last: recoloured earlier, the rim would not stop the ocean's paint.
    gfx.Circle(kGlobeCentre.x + dx, kGlobeCentre.y, kGlobeRadius, inks.ocean);
}

}  // namespace nubelia::lizo4
