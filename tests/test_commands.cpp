/*
 * Tests the pen that reads drawing strings such as "BM10,20 r3d5" and draws them on a Surface.
 * Most tests compare the set of lit pixels or the pen's final position with a known result; others
 * feed it faulty, huge or random strings and look at the Outcome it returns. A pen keeps its
 * position, colour and scale between Draw calls, so strings sent to the same pen build on one
 * another.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/pixels/commands.hpp"
#include "engine/pixels/surface.hpp"
#include "tests/support/pixels.hpp"

namespace nubelia {
namespace {

using test::Lit;
using test::PixelSet;

class Commands : public ::testing::Test {
protected:
    // Uses the fixture's single pen and surface, so later calls in a test go on from where the
    // earlier ones stopped.
    CommandPen::Outcome Draw(std::string_view text) { return pen.Draw(surface, text); }
    // Draws on a surface of its own, which keeps the expected shape apart from the one under test.
    PixelSet BoxOutline(int x1, int y1, int x2, int y2) {
        Surface s;
        s.Box(x1, y1, x2, y2, 15);
        return Lit(s);
    }
    Surface surface;
    CommandPen pen;
};

TEST_F(Commands, ZeroGlyphOutlinesItsBoxAndLeavesThePenTopRight) {
    // The path is (10,20), (13,20), (13,25), (10,25), (10,20) and, retracing the top edge,
    // (13,20).
    Draw("BM10,20 r3d5l3u5r3");
    EXPECT_EQ(Lit(surface), BoxOutline(10, 20, 13, 25));
    EXPECT_EQ(pen.X(), 13);
    EXPECT_EQ(pen.Y(), 20);
}

TEST_F(Commands, NReturnsThePenAndBMovesWithoutDrawing) {
    Draw("BM10,10 NR5");
    // A move of 5 lights six pixels, because the starting point is drawn as well.
    EXPECT_EQ(Lit(surface), (PixelSet{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}}));
    EXPECT_EQ(pen.X(), 10);
    // B lifts the pen for one move, so the position changes while the six pixels stay as they
    // were.
    Draw("BR5");
    EXPECT_EQ(pen.X(), 15);
    EXPECT_EQ(Lit(surface).size(), 6u);
    Draw("NBR7");  // moves nowhere and draws nothing
    EXPECT_EQ(pen.X(), 15);
    EXPECT_EQ(Lit(surface).size(), 6u);
}

struct MoveCase {
    const char* commands;
    double x, y;  // the pen after BM100,100 and the commands
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << '"' << c.commands << '"'; }

class Moves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Moves, PutThePenWhereTheyShould) {
    Surface s;
    CommandPen pen;
    // The start is away from the edges and needs no scale, so the cases can choose their own.
    pen.Draw(s, "BM100,100");
    const MoveCase c = GetParam();
    pen.Draw(s, c.commands);
    // Exact comparison works because steps are multiples of a quarter, which a double holds
    // without rounding.
    EXPECT_EQ(pen.X(), c.x) << c.commands;
    EXPECT_EQ(pen.Y(), c.y) << c.commands;
}

// The scale counts quarters of a pixel and starts at 4: S8 R5 moves 5 * 8 / 4 = 10, and S2 D5
// moves 2.5. It applies to signed M moves but not to absolute ones, so S8 M52,94 still lands on
// 52,94. A letter without a number moves one unit.
INSTANTIATE_TEST_SUITE_P(
    Commands, Moves,
    ::testing::Values(MoveCase{"E", 101, 99}, MoveCase{"F", 101, 101}, MoveCase{"G", 99, 101},
                      MoveCase{"H", 99, 99}, MoveCase{"U", 100, 99}, MoveCase{"d", 100, 101},
                      MoveCase{"L3", 97, 100}, MoveCase{"r 12", 112, 100}, MoveCase{"M+25,-8", 125, 92},
                      MoveCase{"M-5,+3", 95, 103}, MoveCase{"m52,94", 52, 94}, MoveCase{"S8 R5", 110, 100},
                      MoveCase{"S8 M+25,-8", 150, 84}, MoveCase{"S8 M52,94", 52, 94}, MoveCase{"S2 D5", 100, 102.5},
                      MoveCase{"S3 R4", 103, 100}, MoveCase{"S2 E1", 100.5, 99.5},
                      MoveCase{" ; b ; m 1 , 2 ; ", 1, 2}, MoveCase{"M 0, 138", 0, 138}));

TEST_F(Commands, PenColourAndScaleCarryOverToTheNextString) {
    Draw("C4 S8 BM10,10");
    // At scale 8 the two units are four pixels, so the line ends at x = 14 and 15 stays dark.
    Draw("R2");  // no position, colour or scale of its own
    EXPECT_EQ(surface.At(10, 10), 4);
    EXPECT_EQ(surface.At(14, 10), 4);
    EXPECT_EQ(surface.At(15, 10), 0);
    EXPECT_EQ(pen.Scale(), 8);
    EXPECT_EQ(pen.Colour(), 4);
}

TEST_F(Commands, ScaleEightDoublesEveryRelativeMoveAndTwoHalvesIt) {
    Surface big, small;
    CommandPen bigPen, smallPen;
    // Scale 8 turns 3 by 5 into 6 by 10, giving the corner (16,20).
    bigPen.Draw(big, "S8 BM10,10 r3d5l3u5");
    // Scale 2 turns 4 by 6 into 2 by 3, giving the corner (12,13).
    smallPen.Draw(small, "S2 BM10,10 r4d6l4u6");
    EXPECT_EQ(Lit(big), BoxOutline(10, 10, 16, 20));
    EXPECT_EQ(Lit(small), BoxOutline(10, 10, 12, 13));
}

TEST(CommandScales, ClosedShapesStayClosedAtFractionalScales) {
    // Strings that come back to where they began, drawn at the scales with
    // fractional steps: the pen must come back exactly, and a fill inside
    // must not leak out.
    const char* closed[] = {"r3d5l3u5", "d5r3u2h1e1u1l3", "r3d3g2h2e1u2", "e3f3g3h3", "r5d1l5u1",
                            "M+7,+3 M-3,+4 M-4,-7", "r1d1r1d1l2u2"};
    // None of these is a multiple of four, so a step of one unit ends between pixels: r3 at scale
    // 3 is 2.25.
    for (const int scale : {2, 3, 5, 6}) {
        for (const char* shape : closed) {
            Surface s;
            CommandPen pen;
            pen.Draw(s, "BM100,100 S" + std::to_string(scale));
            pen.Draw(s, shape);
            EXPECT_EQ(pen.X(), 100) << shape << " at scale " << scale;
            EXPECT_EQ(pen.Y(), 100) << shape << " at scale " << scale;
        }
    }
    Surface s;
    CommandPen pen;
    // The box is 2.25 wide and 3.75 high, so its corners fall between pixels, where careless
    // rounding would open a gap.
    pen.Draw(s, "S3 BM100,100 r3 d5 l3 u5");
    // Fills with 4 from inside the box, up to the pen's colour as the border. A leak would reach
    // the corner of the screen at (0,0).
    s.Paint(101, 102, 4, pen.Colour());
    EXPECT_EQ(s.At(0, 0), 0);
}

TEST_F(Commands, LettersInEitherCaseSpacesAndSemicolonsSkipped) {
    Surface other;
    CommandPen otherPen;
    Draw("BM10,10 C9 R5 D5 L5 U5");
    // The same box in lower case, with spaces and semicolons also placed between a letter and its
    // number.
    otherPen.Draw(other, "bm10 , 10;c 9;r5;d  5;;l5 ;u5");
    EXPECT_EQ(Lit(surface), Lit(other));
    EXPECT_EQ(surface.At(10, 10), 9);
}

struct MalformedCase {
    const char* commands;
    // Counted from the start of commands, not of the whole string that is drawn.
    std::size_t stoppedAt;
};
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << '"' << c.commands << '"'; }

class Malformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(Malformed, StopsReadingAndKeepsWhatWasDrawn) {
    Surface s;
    CommandPen pen;
    const MalformedCase c = GetParam();
    const auto out = pen.Draw(s, std::string("BM10,10 R5") + c.commands);
    EXPECT_FALSE(out.complete);
    // The prefix "BM10,10 R5" is 10 characters long.
    EXPECT_EQ(out.stoppedAt, 10 + c.stoppedAt);
    EXPECT_EQ(s.At(15, 10), 15) << "the move before the fault stays drawn";
    // The prefix alone lights x = 10 to 15, six pixels; the D5 at the end of each case would add
    // more if reading went on.
    EXPECT_EQ(Lit(s).size(), 6u) << "nothing after the fault is drawn";
}

// The offset is 0 in each case: the stop is reported at the start of the faulty command, even
// where the fault shows later, as in M10,D5. S0 and S256 lie just outside the accepted scales.
INSTANTIATE_TEST_SUITE_P(Commands, Malformed,
                         ::testing::Values(MalformedCase{"Q9D5", 0}, MalformedCase{"M10D5", 0},
                                           MalformedCase{"M10,D5", 0}, MalformedCase{"M+,5D5", 0},
                                           MalformedCase{"C D5", 0}, MalformedCase{"S0D5", 0},
                                           MalformedCase{"S256D5", 0}, MalformedCase{"#D5", 0},
                                           MalformedCase{"-5D5", 0}));

TEST_F(Commands, ASignIsReadOnlyAfterM) {
    // U takes no sign: it moves its default one unit, and the sign stops the string.
    const auto out = Draw("BM10,10 U-5");
    EXPECT_FALSE(out.complete);
    // U is at index 8 and already complete, so reading stops at the sign, index 9.
    EXPECT_EQ(out.stoppedAt, 9u);
    EXPECT_EQ(Lit(surface), (PixelSet{{10, 10}, {10, 9}}));
}

TEST(CommandLimits, HugeNumbersAndMovesDoNotBreakThePen) {
    Surface s;
    CommandPen pen;
    // Numbers too large to hold do not count as malformed, so the whole string is read.
    const auto out = pen.Draw(s, "BM160,100 S255 R99999999999999999999 L99999999999999999999 D999999999 M+999999999,-999999999");
    EXPECT_TRUE(out.complete);
    // S4 and an absolute BM replace the scale and position left by the huge moves, so 5 + 3 gives
    // 8 again.
    pen.Draw(s, "S4 BM5,5 R3");
    EXPECT_EQ(pen.X(), 8);
}

TEST(CommandLimits, RandomStringsNeverCrashAndAlwaysFinish) {
    // The interpreter reads one command per step and every line it draws is
    // clipped, so arbitrary input ends after at most its own length in steps.
    std::mt19937 rng(12345);
    // Mixes command letters, digits and signs with characters that are no command, so strings
    // break off at many different points.
    const std::string alphabet = "UDLRFGEHMBNCSudlrfgehmbncs0123456789+-,; #$xyzQ\t\xff";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), length(0, 120);
    Surface s;
    // One pen serves all 20000 strings, so odd scales and positions left by one string carry into
    // the next.
    CommandPen pen;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (std::size_t n = length(rng); n > 0; --n) text += alphabet[pick(rng)];
        const auto out = pen.Draw(s, text);
        ASSERT_LE(out.stoppedAt, text.size());
        ASSERT_LE(out.commands, static_cast<int>(text.size()));
    }
}

}  // namespace
}  // namespace nubelia
