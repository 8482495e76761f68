#pragma once
// The lesson's stored tables.

#include <array>

#include "engine/pixels/surface.hpp"

namespace nubelia::lizo13 {

// One arc of the cumulus outline, placed relative to the x the cloud is
// drawn at: the cloud lies to the left of it, from about x - 76 to x - 11,
// where the figures around it expect it.
struct CloudArc {
    int dx, cy, r;
    double aspect;
    double start, end;  // radians, counter-clockwise as seen
};

// The cumulus: a flat base and thirteen bumps, each arc running a little
// past the next so the outline stays closed for the paint inside it.
const std::array<CloudArc, 14>& CloudArcs();
// A point inside every cloud, relative to its x, where it is painted.
struct CloudPoint {
    int x, y;
};
inline constexpr CloudPoint kCloudInside{-43, 90};

// The small droplets of the coalescence figures, in the order they are read.
struct StoredDroplet {
    float x, y, radius;
};
const std::array<StoredDroplet, 15>& StoredDroplets();

}  // namespace nubelia::lizo13
