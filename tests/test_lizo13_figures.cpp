// The figures of LIZO13's first screen, from its frames: the flux arrows show
// more molecules leaving and reaching the drop than the flat water, and the
// drop's molecules stay inside the half of it that is drawn.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/frames.hpp"
#include "tests/support/run.hpp"

namespace nubelia::lizo13 {
namespace {

// Each test runs in a process of its own, side by side with the others, so
// each names its own folder.
IndexedPng FirstScreenWithArrows(const std::string& test, int colours) {
    // The last frame: the page that explains the arrows, drawn after them.
    const auto run = test::RunHeadless(LIZO13_PROGRAM, test + std::to_string(colours),
                                       {"--data-dir", GLYPH_DIR, "--seed", "11", "--colours", std::to_string(colours),
                                        "--screen", "1", "--keys", "c c"});
    EXPECT_EQ(run.status, 3) << run.errors;
    return test::LastFrame(run);
}

int At(const IndexedPng& f, int x, int y) { return test::Pixel(f, x, y); }

// How many rows of a column, between the labels and the surfaces, hold the colour.
int Length(const IndexedPng& f, int x, int colour) {
    int rows = 0;
    for (int y = 30; y <= 58; ++y) rows += At(f, x, y) == colour;
    return rows;
}

TEST(Lizo13Figures, TheFluxesOverTheDropAreLongerThanOverFlatWater) {
    const IndexedPng f = FirstScreenWithArrows("lizo13_fluxes", 16);
    const int upFlat = Length(f, 62, 12), upDrop = Length(f, 232, 12);
    const int downFlat = Length(f, 70, 13), downDrop = Length(f, 240, 13);
    EXPECT_EQ(upFlat, 16);
    EXPECT_EQ(upDrop, 21);
    EXPECT_EQ(downFlat, 16);
    EXPECT_EQ(downDrop, 21);
}

TEST(Lizo13Figures, NoHydrogenHangsUnderTheHalfDrop) {
    for (const int colours : {16, 4}) {
        const IndexedPng f = FirstScreenWithArrows("lizo13_hydrogen", colours);
        const int hydrogen = colours == 4 ? 1 : 11;
        int below = 0, inside = 0;
        for (int x = 180; x <= 300; ++x) {
            for (int y = 110; y <= 113; ++y) below += At(f, x, y) == hydrogen;
            for (int y = 60; y <= 100; ++y) inside += At(f, x, y) == hydrogen;
        }
        EXPECT_EQ(below, 0) << colours;
        EXPECT_GT(inside, 300) << colours;
    }
}

}  // namespace
}  // namespace nubelia::lizo13
