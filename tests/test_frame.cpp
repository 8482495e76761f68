// The lesson frame, run headless in a lesson that has nothing else: the
// title screen pixel by pixel in both colour modes, the continue prompt, and
// the end screen's keys.

#include <gtest/gtest.h>

#include "engine/console/png.hpp"
#include "tests/support/run.hpp"

namespace nubelia {
namespace {

using test::EventsOf;
using test::Field;

const std::string kFrameProbe = std::string(PROBE_DIR) + "/frameprobe";

test::HeadlessRun RunFrame(const std::string& name, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", GLYPH_DIR});
    return test::RunHeadless(kFrameProbe, name, std::move(args));
}

struct TitlePixel {
    const char* what;
    int x, y;
    int colour16, colour4;
};

const TitlePixel kTitlePixels[] = {
    {"left panel corner", 0, 0, 9, 1},          {"left panel corner", 98, 100, 9, 1},
    {"upper panel corner", 106, 0, 1, 1},       {"upper panel corner", 319, 100, 1, 1},
    {"upper panel painted", 110, 96, 8, 0},     {"lower panel corner", 0, 110, 9, 1},
    {"lower panel corner", 319, 199, 9, 1},     {"monitor casing", 20, 15, 7, 3},
    {"monitor casing", 80, 50, 7, 3},           {"monitor screen", 23, 17, 8, 0},
    {"knob centre", 75, 30, 15, 3},             {"knob centre", 75, 37, 15, 3},
    {"knob centre", 75, 44, 15, 3},             {"knob ring", 77, 30, 0, 0},
    {"knob inside", 76, 31, 0, 0},              {"lamp", 75, 19, 12, 2},
    {"system unit", 10, 52, 7, 3},              {"unit front", 60, 60, 0, 0},
    {"floppy label", 20, 55, 3, 3},             {"vent line", 16, 60, 0, 0},
    {"drive slot", 45, 58, 9, 1},               {"drive slot", 35, 64, 9, 1},
    {"drive door", 41, 56, 1, 1},               {"drive door", 49, 66, 1, 1},
    {"grille", 68, 57, 1, 1},                   {"grille", 82, 64, 1, 1},
    {"unit lamp", 64, 56, 12, 2},               {"picture filled", 30, 30, 15, 3},
    {"picture line", 40, 26, 7, 3},             {"keyboard edge", 50, 71, 7, 3},
    {"keyboard space bar", 50, 80, 0, 0},       {"key", 74, 72, 12, 2},
    {"key", 78, 72, 12, 2},                     {"logo stroke painted", 46, 144, 7, 3},
    {"logo stroke painted", 266, 144, 7, 3},    {"logo outline", 40, 140, 9, 1},
};

void ExpectTitle(const test::HeadlessRun& run, bool fourColours) {
    IndexedPng frame;
    ASSERT_EQ(ReadIndexedPng(run.Frame(0), frame), "");
    EXPECT_EQ(frame.palette.size(), fourColours ? 4u : 16u);
    for (const TitlePixel& p : kTitlePixels) {
        EXPECT_EQ(frame.pixels[static_cast<std::size_t>(p.y * 320 + p.x)], fourColours ? p.colour4 : p.colour16)
            << p.what << " at " << p.x << "," << p.y;
    }
    // The texts, where and in which colours they were drawn.
    const auto texts = EventsOf(run.trace, "text");
    auto drawn = [&](const std::string& text, const std::string& x, const std::string& y, int colour16, int colour4) {
        for (const auto& t : texts)
            if (t.at("text") == text && t.at("x") == x && t.at("y") == y)
                return t.at("colour") == std::to_string(fourColours ? colour4 : colour16);
        return false;
    };
    EXPECT_TRUE(drawn("NUBELIA", "20", "88", 14, 3));
    EXPECT_TRUE(drawn("FI'SICA DE NUVENS", "160", "20", 14, 3));
    EXPECT_TRUE(drawn("PROGRAMA[]O DE:", "140", "50", 15, 3));
}

TEST(Frame, TitleScreenInSixteenColours) {
    const auto run = RunFrame("frame16", {"--keys", "x"});
    ASSERT_EQ(run.status, 3) << run.errors;
    ExpectTitle(run, false);
}

TEST(Frame, TitleScreenInFourColours) {
    const auto run = RunFrame("frame4", {"--colours", "4", "--keys", "x"});
    ASSERT_EQ(run.status, 3) << run.errors;
    ExpectTitle(run, true);
}

TEST(Frame, TheTitleLastsItsPausesAndKeepsAKeyPressedMeanwhile) {
    const auto run = RunFrame("frametime", {"--keys", "x"});
    const auto keys = EventsOf(run.trace, "key");
    ASSERT_EQ(keys.size(), 1u);
    // Pressed half a second in, handed over at the first prompt: after the
    // eleven pauses of half a second.
    const double t = std::stod(keys[0].at("t"));
    EXPECT_GT(t, 11 * 0.5);
    EXPECT_LT(t, 11 * 0.56 + 1.0);
}

TEST(Frame, EndScreenRepeatsOnRAndStartsTheMenuOnT) {
    const auto run = RunFrame("frameend", {"--keys", "x a 7 <enter> r x T"});
    ASSERT_EQ(run.status, 3) << run.errors;  // the stand-in menu waits for keys that never come
    using V = std::vector<std::string>;
    std::vector<std::string> screens;
    for (const auto& t : EventsOf(run.trace, "text"))
        if (t.at("text").starts_with("FROM THE")) screens.push_back(t.at("text"));
    EXPECT_EQ(screens, (V{"FROM THE START", "FROM THE RESTART POINT"}));
    EXPECT_EQ(Field(EventsOf(run.trace, "start"), "name"), (V{"zenitro"}));
    EXPECT_EQ(Field(EventsOf(run.trace, "program"), "name"), (V{"frameprobe", "zenitro"}));
    // The end screen: its prompt, and the other keys changed nothing.
    IndexedPng before, after;
    ASSERT_EQ(ReadIndexedPng(run.Frame(2), before), "");  // before the 7
    ASSERT_EQ(ReadIndexedPng(run.Frame(4), after), "");   // before the r
    EXPECT_EQ(before.pixels, after.pixels);
    EXPECT_EQ(before.pixels[100 * 320 + 25], 9);  // the filled box
}

TEST(Frame, AMissingGlyphFileStopsTheLessonBeforeItsTitle) {
    const std::string empty = test::FreshDir("noglyphs_data");
    const auto run = test::RunHeadless(kFrameProbe, "noglyphs", {"--data-dir", empty, "--keys", "x"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("alfa.dat"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(empty), std::string::npos) << run.errors;
    EXPECT_TRUE(EventsOf(run.trace, "text").empty());
}

}  // namespace
}  // namespace nubelia
