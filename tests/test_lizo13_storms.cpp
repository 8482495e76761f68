// The storm screens of LIZO13 run headless: the seeding aeroplane gives the
// sky back pixel for pixel, the lightning leaves nothing behind in the
// cloud, every paint stays inside its outline, and the repeat points lead
// where the lesson says.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/png.hpp"
#include "engine/draw/graphics.hpp"
#include "lessons/lizo13/texts.hpp"
#include "tests/support/run.hpp"

namespace nubelia::lizo13 {
namespace {

test::HeadlessRun RunScreens(const std::string& name, int screen, const std::string& keys, int colours = 16) {
    return test::RunHeadless(LIZO13_PROGRAM, name,
                             {"--data-dir", GLYPH_DIR, "--seed", "7", "--colours", std::to_string(colours), "--screen",
                              std::to_string(screen), "--keys", keys});
}

IndexedPng FrameOf(const test::HeadlessRun& run, int n) {
    IndexedPng frame;
    EXPECT_EQ(ReadIndexedPng(run.Frame(n), frame), "") << "frame " << n;
    return frame;
}

int At(const IndexedPng& frame, int x, int y) { return frame.pixels[static_cast<std::size_t>(y * 320 + x)]; }

// A paint that fills nothing started on its border; one that fills most of
// the screen ran out through a gap in its outline. (Black painted on black,
// as the end prompt's box is in four colours, rightly fills nothing.)
void ExpectPaintsInsideTheirOutlines(const test::HeadlessRun& run) {
    const auto paints = test::EventsOf(run.trace, "paint");
    EXPECT_FALSE(paints.empty());
    for (const auto& p : paints) {
        const int pixels = std::stoi(p.at("pixels"));
        if (p.at("fill") != "0") {
            EXPECT_GT(pixels, 0) << "paint at " << p.at("x") << "," << p.at("y");
        }
        EXPECT_LT(pixels, 30000) << "paint at " << p.at("x") << "," << p.at("y");
    }
}

// ---- the aeroplane ----

class Flight : public ::testing::TestWithParam<int> {};

TEST_P(Flight, ShowsTheAeroplaneAndGivesTheSkyBackExactly) {
    // Frame 0: the first page over the clouds; frame 1: the aeroplane on
    // its way, when the key that stops it is taken; frame 2: the next page.
    const auto run = RunScreens("storms_flight_" + std::to_string(GetParam()), 15, "x wait:3 x x", GetParam());
    ASSERT_EQ(run.status, 3) << run.errors;
    const IndexedPng before = FrameOf(run, 0), flying = FrameOf(run, 1), after = FrameOf(run, 2);

    int changedLeft = 320, changedRight = -1, changedTop = 200, changedBottom = -1;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 320; ++x) {
            EXPECT_EQ(At(after, x, y), At(before, x, y)) << "sky not restored at " << x << "," << y;
            if (At(flying, x, y) == At(before, x, y)) continue;
            changedLeft = std::min(changedLeft, x), changedRight = std::max(changedRight, x);
            changedTop = std::min(changedTop, y), changedBottom = std::max(changedBottom, y);
        }
    }
    // The aeroplane is there, inside one sprite block at its flying height.
    ASSERT_GE(changedRight, 0) << "no aeroplane in the sky";
    EXPECT_LE(changedRight - changedLeft, 20);
    EXPECT_LE(changedBottom - changedTop, 12);
    EXPECT_GE(changedTop, 60);
    EXPECT_LE(changedBottom, 75 + 12);
    ExpectPaintsInsideTheirOutlines(run);
}

INSTANTIATE_TEST_SUITE_P(BothColourModes, Flight, ::testing::Values(16, 4));

// ---- the lightning ----

TEST(Lightning, FlashesAndLeavesTheCloudWhite) {
    // Twenty seconds of rain and lightning: more than ten cycles, each with
    // a bolt chosen at random.
    const auto run = RunScreens("storms_lightning", 12, "x wait:20 x");
    ASSERT_EQ(run.status, 3) << run.errors;
    const IndexedPng loop = FrameOf(run, 1);

    // Where each bolt runs, drawn on a screen of its own.
    Surface bolts;
    Graphics pen(bolts, nullptr);
    pen.DrawCommands("BM110,50C14f10g8nl4f5");
    pen.DrawCommands("BM90,56C14f6g5f4g3f2");
    int boltPixels = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            // Yellow is only ever the middle of a flash.
            EXPECT_NE(At(loop, x, y), 14) << "a flash left yellow at " << x << "," << y;
            if (bolts.At(x, y) == 0) continue;
            ++boltPixels;
            EXPECT_EQ(At(loop, x, y), 15) << "bolt not inside the white cloud at " << x << "," << y;
        }
    }
    EXPECT_GT(boltPixels, 30);
    ExpectPaintsInsideTheirOutlines(run);
}

// ---- where the repeat points lead ----

struct Route {
    const char* name;  // its run's folder
    const char* what;
    int screen;
    const char* keys;
    std::string_view shown;  // a text the next screen draws
    int times;               // how often it is drawn in the whole run
};
void PrintTo(const Route& r, std::ostream* os) { *os << r.what; }

constexpr std::string_view kLifeCycleTitle = "EVOLU[]O DE UM CUMULONIMBO";
constexpr std::string_view kEndPrompt = "   TECLE R PARA REPETIR OU#   M PARA  VOLTAR AO  MENU";

const Route kRoutes[] = {
    {"vapour_r", "vapour supply: R repeats it", 11, "x x x x R", texts::kCloudNeedsVapour.text, 2},
    {"vapour_c", "vapour supply: C goes on to the life cycle", 11, "x x x x C", kLifeCycleTitle, 1},
    {"vapour_other", "vapour supply: other keys are ignored", 11, "x x x x Z 7 <enter> C",
     texts::kCloudNeedsVapour.text, 1},
    {"dissipation_r", "dissipation: R goes back to the life cycle", 13, "x R", kLifeCycleTitle, 1},
    {"dissipation_c", "dissipation: C goes on to precipitation", 13, "x C", texts::kPrecipitationDefined.text, 1},
    {"life_cycle", "the life cycle runs into dissipation", 12, "x x", texts::kDissipatingStage.text, 1},
    {"precipitation", "precipitation runs into artificial rain", 14, "x x x x", texts::kArtificialDefined.text, 1},
    {"artificial_r", "artificial rain: R repeats it", 15, "x x x x x R", texts::kArtificialDefined.text, 2},
    {"artificial_c", "artificial rain: C goes on to the sweep and the end", 15, "x x x x x C", kEndPrompt, 1},
    {"closing", "the closing sweep is followed by the end prompt", 16, "", kEndPrompt, 1},
};

class Routes : public ::testing::TestWithParam<Route> {};

TEST_P(Routes, LeadToTheScreenNamed) {
    const Route& r = GetParam();
    const auto run = RunScreens(std::string("storms_route_") + r.name, r.screen, r.keys);
    EXPECT_EQ(run.status, 3) << run.errors;  // waiting at the next screen
    EXPECT_EQ(test::TimesDrawn(run.trace, r.shown), r.times);
    ExpectPaintsInsideTheirOutlines(run);
}

INSTANTIATE_TEST_SUITE_P(RepeatPoints, Routes, ::testing::ValuesIn(kRoutes));

// ---- the cumulus and what is placed around it ----

// Where the screens put things beside Cloud(x): the cloud lies left of x.
// Frames are taken at each screen's first wait, or as the keys say.
TEST(CloudPlacement, Screen8sCloudStandsInTheDarkHalfClearOfThePanel) {
    const auto run = RunScreens("cloud_screen8", 8, "");
    ASSERT_EQ(run.status, 3) << run.errors;
    // At the question, after the fall: the merged drop lies lower, on the panel.
    const IndexedPng f = FrameOf(run, 0);
    int cloud = 0;
    for (int y = 40; y <= 98; ++y)
        for (int x = 0; x < 320; ++x)
            if (At(f, x, y) == 15) {
                EXPECT_LT(x, 160) << "cloud white on the panel at " << x << "," << y;
                ++cloud;
            }
    EXPECT_GT(cloud, 2000);  // the cloud itself, not a few droplets
}

TEST(CloudPlacement, Screen11sRainFallsUnderItsCloud) {
    // Frame 3: the last page, after the rain has been drawn.
    const auto run = RunScreens("cloud_screen11", 11, "c c c");
    ASSERT_EQ(run.status, 3) << run.errors;
    const IndexedPng f = FrameOf(run, 3);
    int streaks = 0, underCloud = 0;
    for (int y = 100; y <= 119; ++y)
        for (int x = 0; x < 320; ++x)
            if (At(f, x, y) == 7) {
                ++streaks;
                EXPECT_GE(x, 113) << y;
                EXPECT_LE(x, 180) << y;
            }
    // Above the rain, in the cloud's lower part, the streaks start on white.
    for (int x = 135; x <= 180; x += 3) underCloud += At(f, x, 86) == 7 && At(f, x, 89) == 15;
    EXPECT_GT(streaks, 200);
    EXPECT_GE(underCloud, 12);
}

TEST(CloudPlacement, Screen13sDowndraftsAndAnvilMeetTheCloud) {
    const auto run = RunScreens("cloud_screen13", 13, "");
    ASSERT_EQ(run.status, 3) << run.errors;
    const IndexedPng f = FrameOf(run, 0);
    // The downdraft arrows at x 180 run down the cloud's left side: most of
    // each shaft is over the cloud, not in clear air.
    int onCloud = 0, shaft = 0;
    for (int y = 60; y <= 96; ++y) {
        if (At(f, 180, y) != 12) continue;
        ++shaft;
        onCloud += At(f, 181, y) == 15 || At(f, 181, y) == 11;
    }
    EXPECT_GE(shaft, 24);
    EXPECT_GT(onCloud * 2, shaft);
    // The anvil's fibres reach into the cloud top.
    int fibresOnCloud = 0;
    for (int y = 45; y <= 70; ++y)
        for (int x = 190; x <= 240; ++x) fibresOnCloud += At(f, x, y) == 7 && (At(f, x + 1, y) == 15 || At(f, x - 1, y) == 15);
    EXPECT_GT(fibresOnCloud, 20);
}

// ---- every screen in four colours ----

TEST(StormScreens, RunThroughInFourColoursWithEveryPaintInside) {
    const auto run = RunScreens("storms_four_colours", 11, "x x x x C x wait:2 x x C x x x x x wait:2 x x x x C", 4);
    EXPECT_EQ(run.status, 3) << run.errors;
    EXPECT_EQ(test::TimesDrawn(run.trace, kEndPrompt), 1);
    ExpectPaintsInsideTheirOutlines(run);
}

}  // namespace
}  // namespace nubelia::lizo13
