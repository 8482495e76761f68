// Screens of the solar radiation lesson run headless and held against their
// frames: the staircase is the same after every pass of the ball, after the
// climb and after the throw; the travelling wave goes on from where it
// stopped; a class that starts at a screen drawn over another finds that
// other screen's figure under it.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/console/png.hpp"
#include "engine/pixels/surface.hpp"
#include "lessons/lizo7/charts.hpp"
#include "tests/support/run.hpp"

namespace nubelia::lizo7 {
namespace {

using test::HeadlessRun;

HeadlessRun RunScreens(const std::string& name, int screen, const std::string& keys, int colours,
                       const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args{"--data-dir", GLYPH_DIR, "--seed", "7", "--colours", std::to_string(colours),
                                  "--screen", std::to_string(screen), "--keys", keys};
    args.insert(args.end(), extra.begin(), extra.end());
    return test::RunHeadless(LIZO7_PROGRAM, name + "_" + std::to_string(colours), args);
}

class Frame {
public:
    Frame(const HeadlessRun& run, int n) { EXPECT_EQ(ReadIndexedPng(run.Frame(n), png_), "") << "frame " << n; }
    int At(int x, int y) const {
        return png_.pixels.empty() ? -1 : static_cast<int>(png_.pixels[static_cast<std::size_t>(y * 320 + x)]);
    }

private:
    IndexedPng png_;
};

struct Area {
    int left, top, right, bottom;  // inclusive
    bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The pixels of the figure above the text area that differ, leaving out the
// areas given (the screens' titles, what a later step drew).
std::vector<std::pair<int, int>> Differences(const Frame& a, const Frame& b, std::vector<Area> leftOut = {},
                                             int bottom = 134) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y <= bottom; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool skipped = std::any_of(leftOut.begin(), leftOut.end(), [&](const Area& r) { return r.Holds(x, y); });
            if (!skipped && a.At(x, y) != b.At(x, y)) out.push_back({x, y});
        }
    return out;
}

// Where the screens write their titles: CONDUÇÃO, CONVECÇÃO, RADIAÇÃO.
constexpr Area kTitles{0, 0, 70, 28};

class Staircase : public ::testing::TestWithParam<int> {};

TEST_P(Staircase, PassesClimbsAndThrowsLeaveNoTrace) {
    const int colours = GetParam();
    // Frames: 0 the staircase, 1 the ball with person 1, 2 after the first
    // pass, 3 after four seconds of passes, 4 the wire, 5 and 6 after each
    // climb, 7 the pan, 8 and 9 after each throw.
    const auto run = RunScreens("lizo7_staircase", 1, "c c c wait:4 c c c c c c c", colours);
    ASSERT_EQ(run.status, 3) << run.errors;
    const Frame holding(run, 1), passed(run, 2), passedAgain(run, 3), wire(run, 4);
    const Frame climbed(run, 5), climbedAgain(run, 6), thrown(run, 8), thrownAgain(run, 9);

    EXPECT_EQ(Differences(passed, passedAgain), (std::vector<std::pair<int, int>>{}))
        << "the repeated passes left something";
    // After the passes person 1 holds the ball again, as on the first screen;
    // the wire and its burner are drawn below it.
    EXPECT_EQ(Differences(holding, wire, {kTitles}, 77), (std::vector<std::pair<int, int>>{}));
    // The climber, put and put again along the stairs, gives the staircase
    // back as the passes left it.
    EXPECT_EQ(Differences(passed, climbed, {kTitles}), (std::vector<std::pair<int, int>>{}));
    EXPECT_EQ(Differences(passed, climbedAgain, {kTitles}), (std::vector<std::pair<int, int>>{}));
    // The thrown ball is flooded back to black all along its arc; person 1
    // keeps the arm that threw it (drawn in colour 9 itself for the first
    // throw, white in four colours, in ColourMap(9) for the second).
    constexpr Area kThrowingArm{55, 53, 65, 61};
    EXPECT_EQ(Differences(thrown, thrownAgain, {kThrowingArm}), (std::vector<std::pair<int, int>>{}));
    for (const auto& [x, y] : Differences(passed, thrown, {kTitles}))
        EXPECT_TRUE(kThrowingArm.Holds(x, y)) << "the throw left something at " << x << "," << y;
    test::ExpectNoPaintFloods(run.trace);
}

INSTANTIATE_TEST_SUITE_P(Lizo7BothColourModes, Staircase, ::testing::Values(16, 4));

// ---- the travelling wave ----

std::set<std::pair<int, int>> WaveDots(const Frame& f, int colours) {
    std::set<std::pair<int, int>> dots;
    const int yellow = colours == 4 ? 3 : 14;
    for (int y = 36; y <= 44; ++y)
        for (int x = 48; x <= 229; ++x)
            if (f.At(x, y) == yellow) dots.insert({x, y});
    return dots;
}

TEST(Lizo7Wave, SecondCallGoesOnFromWhereTheFirstStopped) {
    // No gap between the keys: the second wave takes its key after one cycle.
    const auto run = RunScreens("lizo7_wave", 9, "wait:2 c c", 16, {"--key-gap", "0"});
    ASSERT_EQ(run.status, 3) << run.errors;
    const auto first = WaveDots(Frame(run, 0), 16), second = WaveDots(Frame(run, 1), 16);
    ASSERT_EQ(first.size(), 18u) << "the wave is a piece of eighteen dots";
    EXPECT_EQ(second.size(), 18u) << "a wave started again would have left the old piece and a new dot";
    // One cycle on: the piece's head one pixel further left, its tail taken.
    const int head = first.begin()->first;
    int newHead = 320;
    for (const auto& d : second) newHead = std::min(newHead, d.first);
    EXPECT_EQ(newHead, head - 1);
    std::vector<std::pair<int, int>> kept;
    std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(kept));
    EXPECT_EQ(kept.size(), 17u);
}

// Where the writer of the wave stands along its lap, 0 at the sun (x 210)
// to 159 at the Earth (x 51): the dot of the piece with none ahead of it.
int WriterAlongTheLap(const std::set<std::pair<int, int>>& dots) {
    constexpr int kLap = 160;
    std::set<int> along;
    for (const auto& d : dots) along.insert(210 - d.first);
    for (const int p : along)
        if (!along.count((p + 1) % kLap)) return p;
    return -1;
}

TEST(Lizo7Wave, TravelsFromTheSunToTheEarthInAboutASecond) {
    // Two runs a tenth of a second apart: the piece has moved on some
    // pixels, not most of the way across.
    const auto at = [](const char* wait) {
        const auto run = RunScreens(std::string("lizo7_wave_pace_") + wait, 9, std::string("wait:") + wait + " c",
                                    16, {"--key-gap", "0"});
        EXPECT_EQ(run.status, 3) << run.errors;
        return WriterAlongTheLap(WaveDots(Frame(run, 0), 16));
    };
    const int before = at("3"), after = at("3.1");
    ASSERT_GE(before, 0);
    ASSERT_GE(after, 0);
    const int moved = (after - before + 160) % 160;
    EXPECT_GE(moved, 10) << "from " << before << " to " << after;
    EXPECT_LE(moved, 30) << "from " << before << " to " << after << ": a lap in well under a second";
}

// ---- the spectrum in four colours ----

// The lower curve's height at x, between the table's points either side.
float GroundCurveAt(float x) {
    const auto points = SpectrumPoints(Spectrum::Ground, 101);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const ChartPoint &a = points[i - 1], &b = points[i];
        if (x >= a.x && x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return 101;
}

TEST(Lizo7Spectrum, InFourColoursTheLowerCurveShowsDarkAcrossTheVisibleBand) {
    // Frame 2: the lower curve just drawn, over the white of the visible
    // band, where the curve itself is white too: only its dark edge shows it.
    const auto run = RunScreens("lizo7_lower_curve", 11, "c c c", 4);
    ASSERT_EQ(run.status, 3) << run.errors;
    const Frame f(run, 2);
    for (int x = 80; x <= 133; ++x) {
        const float left = GroundCurveAt(static_cast<float>(x - 1)), right = GroundCurveAt(static_cast<float>(x + 1));
        const int top = Px(std::min(left, right)) - 1, bottom = Px(std::max(left, right)) + 2;
        bool dark = false;
        for (int y = top; y <= bottom; ++y) dark = dark || f.At(x, y) == 0;
        EXPECT_TRUE(dark) << "the lower curve vanishes into the visible band at x " << x << ", y " << top << " to "
                          << bottom;
        EXPECT_EQ(f.At(x, 100), 3) << "the visible band's fill at " << x;
    }
    test::ExpectNoPaintFloods(run.trace);
}

// ---- starting at a screen ----

TEST(Lizo7Screens, ScreensDrawnOverAnotherFindItsFigureUnderThem) {
    for (const int colours : {16, 4}) {
        const int blue = colours == 4 ? 1 : 9, yellow = colours == 4 ? 3 : 14;
        // Conduction passes the ball up the staircase of the first screen.
        const auto conduction = RunScreens("lizo7_from2", 2, "", colours);
        const Frame c(conduction, 0);
        EXPECT_EQ(c.At(54, 60), blue) << "person 1's body";
        EXPECT_EQ(c.At(245, 20), yellow) << "the ball passed up to the top";
        // The sun shines under the staircase with the ball thrown to the top.
        const auto sun = RunScreens("lizo7_from5", 5, "", colours);
        const Frame s(sun, 0);
        EXPECT_EQ(s.At(233, 38), blue) << "person 7's leg";
        EXPECT_EQ(s.At(245, 20), yellow) << "the ball at the top";
        EXPECT_EQ(s.At(200, 90), yellow) << "the sun";
    }
}

}  // namespace
}  // namespace nubelia::lizo7
