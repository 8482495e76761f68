#include <gtest/gtest.h>

#include "engine/console/console.hpp"
#include "engine/draw/display.hpp"
#include "engine/draw/graphics.hpp"

namespace nubelia {
namespace {

struct Started {
    std::unique_ptr<Console> console;
    Display display;
};

Started Start(int colours, ProgramKind kind) {
    Options o;
    o.headless = true;
    o.colours = colours;
    Started s{MakeHeadlessConsole("lizo13", o), {}};
    Graphics g(s.console->Screen(), s.console.get());
    s.display = SetUpDisplay(*s.console, g, kind);
    return s;
}

TEST(Display, SixteenColoursMapEveryLogicalColourToItself) {
    for (const ProgramKind kind : {ProgramKind::Lesson, ProgramKind::Menu}) {
        const Started s = Start(16, kind);
        EXPECT_FALSE(s.display.CgaMode());
        EXPECT_EQ(s.console->Screen().ColourCount(), 16);
        for (int n = 0; n < 16; ++n) EXPECT_EQ(s.display.ColourMap(n), n);
    }
}

TEST(Display, RefusedSixteenColourModeFallsBackToFourWithEachColumn) {
    const int lessons[16] = {0, 1, 2, 3, 2, 0, 2, 3, 0, 1, 1, 1, 2, 3, 3, 3};
    const int menu[16] = {0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 1, 1, 2, 3, 3, 3};
    const Started lesson = Start(4, ProgramKind::Lesson);
    const Started menuProgram = Start(4, ProgramKind::Menu);
    EXPECT_TRUE(lesson.display.CgaMode());
    EXPECT_TRUE(menuProgram.display.CgaMode());
    EXPECT_EQ(lesson.console->Screen().ColourCount(), 4);
    for (int n = 0; n < 16; ++n) {
        EXPECT_EQ(lesson.display.ColourMap(n), lessons[n]) << n;
        EXPECT_EQ(menuProgram.display.ColourMap(n), menu[n]) << n;
    }
}

TEST(Display, FourColourModeRefusesOnlyTheSixteenColourMode) {
    Options o;
    o.headless = true;
    o.colours = 4;
    const auto console = MakeHeadlessConsole("zenitro", o);
    EXPECT_FALSE(console->EnterMode(16));
    EXPECT_TRUE(console->EnterMode(4));
}

TEST(Display, DegToRadAndPalettes) {
    const Started s = Start(16, ProgramKind::Lesson);
    EXPECT_FLOAT_EQ(s.display.DegToRad(), 0.01745328f);
    EXPECT_EQ(ModePalette(16).size(), 16u);
    ASSERT_EQ(ModePalette(4).size(), 4u);
    const Rgb black = ModePalette(4)[0], white = ModePalette(4)[3];
    EXPECT_EQ(black.r + black.g + black.b, 0);
    EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
}

TEST(Display, OutOfRangeLogicalColoursDoNotReadPastTheTable) {
    const Started s = Start(16, ProgramKind::Lesson);
    EXPECT_EQ(s.display.ColourMap(-1), 0);
    EXPECT_EQ(s.display.ColourMap(99), 15);
}

}  // namespace
}  // namespace nubelia
