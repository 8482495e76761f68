#include "lessons/lizo8/data.hpp"

namespace nubelia::lizo8 {

namespace {

constexpr double kRound = 5.0 / 6.0;

}  // namespace

const CloudShape& SmallCumulus() {
    // The top arc runs past the side bumps into them, and each bump starts
    // inside the top arc, so that the outline is closed where they meet.
    static constexpr CloudArc kArcs[] = {
        {0, 0, 24, 0.5, 0.3, 3.9},      // the top
        {-20, 6, 10, kRound, 1.9, 4.72},  // the left bump, down to the base
        {22, 4, 12, kRound, 4.70, 1.75},  // the right bump, up from the base
    };
    static const CloudShape kShape{kArcs, {-20, 14}, {22, 14}, true, {0, 6}};
    return kShape;
}

const CloudShape& SectionCloud() {
    // Bumps climbing the right side, over the top and down the left, each
    // arc running a little past where it meets its neighbours, on a flat
    // base arc that meets the lowest two.
    static constexpr CloudArc kArcs[] = {
        {0, 0, 62, 0.08, 3.654, 5.772},  // the base
        {56, -5, 12, kRound, 3.931, 0.315},   {61, -16, 13, kRound, 5.117, 0.863},
        {58, -28, 14, kRound, 5.722, 1.118},  {52, -39, 14, kRound, 6.040, 1.278},
        {45, -50, 13, kRound, 6.119, 1.461},  {35, -57, 14, kRound, 0.158, 1.594},
        {24, -64, 14, kRound, 0.271, 1.919},  {11, -69, 13, kRound, 0.513, 2.035},
        {-1, -72, 12, kRound, 0.693, 2.557},  {-13, -67, 14, kRound, 1.198, 2.670},
        {-25, -62, 14, kRound, 1.377, 2.967}, {-36, -55, 13, kRound, 1.596, 3.155},
        {-45, -46, 13, kRound, 1.724, 3.346}, {-51, -35, 14, kRound, 1.943, 3.352},
        {-58, -25, 13, kRound, 1.987, 3.604}, {-61, -14, 13, kRound, 2.226, 4.294},
        {-56, -5, 12, kRound, 3.019, 5.494},
    };
    static const CloudShape kShape{kArcs, {}, {}, false, {0, -30}};
    return kShape;
}

const CloudShape& RainCloud() {
    static constexpr CloudArc kArcs[] = {
        {0, 5, 46, 0.1, 3.582, 5.874},  // the base
        {44, 1, 9, kRound, 3.973, 1.528},   {36, -5, 10, kRound, 0.084, 1.833},
        {25, -9, 11, kRound, 0.305, 2.031}, {13, -12, 11, kRound, 0.518, 2.200},
        {1, -13, 11, kRound, 0.739, 2.403}, {-11, -12, 11, kRound, 0.942, 2.740},
        {-23, -9, 10, kRound, 1.155, 2.796}, {-34, -5, 10, kRound, 1.199, 3.042},
        {-43, 1, 9, kRound, 1.498, 5.422},
    };
    static const CloudShape kShape{kArcs, {}, {}, false, {0, 0}};
    return kShape;
}

}  // namespace nubelia::lizo8
