#pragma once
// The lesson's stored tables and the two map projections of its South
// America outline.

#include <array>

namespace nubelia::lizo11 {

// A place on the map: latitude north positive, longitude west positive, in
// decimal degrees.
struct GeoPoint {
    float latitude;
    float longitude;
};

// Brazil's border and coast, from the mouth of the Oiapoque westwards along
// the northern border, down the western border, eastwards along the
// southern one to the Chuí, out to the map's lower edge and back (so that
// the outline also parts the land west of it from the Atlantic), then up the
// coast to the Oiapoque again and on along the Guianas' coast to the map's
// upper edge. 83 points, then the end pair, whose longitude is 0.
inline constexpr int kOutlinePoints = 83;
const std::array<GeoPoint, kOutlinePoints + 1>& SouthAmericaOutline();

// Where a map puts a place: x = originX - xPerDegree (longitude - 15),
// y = originY - yPerDegree latitude, and where the pen stands before the
// outline's first point.
struct ScreenPoint {
    int x, y;
    friend bool operator==(ScreenPoint, ScreenPoint) = default;
};
struct MapProjection {
    float originX, xPerDegree;
    float originY, yPerDegree;
    ScreenPoint penStart;

    ScreenPoint At(GeoPoint p) const;
};

// The map of the tropical air masses, and the plan view of the frontal system.
inline constexpr MapProjection kSourcesMap{294, 4.8f, 26, 2.4f, {113, 16}};
inline constexpr MapProjection kPlanViewMap{254, 3, 16, 3, {143, 6}};

}  // namespace nubelia::lizo11
