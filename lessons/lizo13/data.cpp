/*
 * Supplies the fixed shapes the figures draw from, as constant tables handed out by reference, so
 * callers that change droplets work on their own copy.
 */
#include "lessons/lizo13/data.hpp"

namespace nubelia::lizo13 {

const std::array<CloudArc, 14>& CloudArcs() {
    constexpr double kRound = kDefaultAspect;
    // Angles are in radians; an end below its start, as in 4.974 to 1.121, runs on through 0.
    // Cloud(250) centres the base at 250 - 43 = 207.
    static constexpr std::array<CloudArc, 14> kArcs{{
        {-43, 94, 31, 0.2, 3.156, 6.258},  // the base
        {-14, 91, 5, kRound, 4.974, 1.121},
        {-17, 84, 7, kRound, 5.542, 1.369},
        {-22, 75, 8, kRound, 5.698, 1.558},
        {-28, 67, 7, kRound, 6.009, 1.269},
        {-31, 60, 6, kRound, 5.885, 1.503},
        {-37, 55, 7, kRound, 6.172, 2.073},
        {-44, 53, 6, kRound, 0.682, 2.857},  // the top
        {-51, 57, 7, kRound, 1.265, 3.242},
        {-58, 64, 8, kRound, 1.471, 3.697},
        {-64, 73, 7, kRound, 1.640, 3.813},
        {-68, 81, 6, kRound, 1.791, 3.945},
        {-71, 87, 4, kRound, 1.874, 4.095},
        {-72, 92, 4, kRound, 1.892, 4.344},
    }};
    return kArcs;
}

const std::array<StoredDroplet, 15>& StoredDroplets() {
    // Order is x, y, radius, while Droplet puts radius first. Only x 59 and 61 lie in the falling
    // drop's path, 54 to 64.
    static constexpr std::array<StoredDroplet, 15> kDroplets{{
        {32, 94, 2}, {73, 85, 2}, {59, 61, 1}, {105, 73, 1}, {107, 49, 1},
        {100, 88, 2}, {77, 53, 2}, {20, 89, 1}, {53, 25, 1}, {61, 100, 1},
        {26, 44, 1}, {96, 28, 2}, {39, 79, 1}, {66, 54, 1}, {30, 22, 2},
    }};
    return kDroplets;
}

}  // namespace nubelia::lizo13
