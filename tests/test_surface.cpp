/*
 * Draws on fresh 320 by 200 Surfaces and reads the pixels back to pin down lines, boxes, circles,
 * fills, sprites and the 4-colour mode. Results are read either pixel by pixel through At or as
 * the set of lit coordinates from Lit, often against a second Surface that reaches the same
 * picture by another route. Lit carries positions without colours, so a test about colours needs
 * At or Pixels. The values returned by Line, Paint and Put are checked as pixel counts. Order
 * matters: a border must be drawn before Paint, and SetColourCount must precede the drawing it
 * affects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <utility>

#include "engine/pixels/surface.hpp"
#include "tests/support/pixels.hpp"

namespace nubelia {
namespace {

using test::Lit;
using test::PixelSet;

// Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4, and the negatives mirror them.
// A value beyond int saturates: 1e12 becomes 2147483647 instead of an undefined conversion.
TEST(Px, RoundsToNearestWithHalvesToEven) {
    const std::pair<double, int> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {1e12, 2147483647},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Px(value), expected) << value;
}

// ---- lines ----

struct LineCase {
    int x1, y1, x2, y2;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of LineCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.x1 << ',' << c.y1 << ' ' << c.x2 << ',' << c.y2; }

class LineShapes : public ::testing::TestWithParam<LineCase> {};

// A rasteriser that breaks ties by drawing direction fails here. From (50,60) to (52,61) the exact
// y at x 51 is 60.5, and both directions must choose the same row.
TEST_P(LineShapes, CoverTheSamePixelsDrawnEitherWay) {
    const LineCase c = GetParam();
    Surface forward, backward;
    forward.Line(c.x1, c.y1, c.x2, c.y2, 15);
    backward.Line(c.x2, c.y2, c.x1, c.y1, 15);
    EXPECT_EQ(Lit(forward), Lit(backward));
}

TEST_P(LineShapes, IncludeBothEndsAndOnePixelPerStepNearTheTrueLine) {
    const LineCase c = GetParam();
    Surface s;
    s.Line(c.x1, c.y1, c.x2, c.y2, 15);
    EXPECT_EQ(s.At(c.x1, c.y1), 15);
    EXPECT_EQ(s.At(c.x2, c.y2), 15);
    // The major axis is the longer one, and a tie counts as shallow. A line has one pixel per
    // major step plus the first: (7,3) to (9,8) is steep with span 5, so 6 pixels.
    const bool shallow = std::abs(c.x2 - c.x1) >= std::abs(c.y2 - c.y1);
    const PixelSet lit = Lit(s);
    const int span = shallow ? std::abs(c.x2 - c.x1) : std::abs(c.y2 - c.y1);
    EXPECT_EQ(static_cast<int>(lit.size()), span + 1);
    for (const auto& [x, y] : lit) {
        // Distance along the minor axis from the exact line is at most half a pixel.
        if (shallow && c.x2 != c.x1) {
            // The guard above keeps the single-point case from dividing by zero. For (10,20) to
            // (13,21) at x 11 the exact y is 20.33, so row 20 passes and row 21 does not.
            const double exact = c.y1 + static_cast<double>(c.y2 - c.y1) * (x - c.x1) / (c.x2 - c.x1);
            EXPECT_LE(std::fabs(y - exact), 0.5) << x << "," << y;
        } else if (!shallow) {
            // A steep line has a y difference larger than its x difference, hence never zero, so
            // this division needs no guard.
            const double exact = c.x1 + static_cast<double>(c.x2 - c.x1) * (y - c.y1) / (c.y2 - c.y1);
            EXPECT_LE(std::fabs(x - exact), 0.5) << x << "," << y;
        }
    }
}

// Covers a single point, a full row, a full column, the screen diagonal, a line running leftwards,
// a steep slope, and slopes of one half whose midpoints fall exactly between two pixels.
INSTANTIATE_TEST_SUITE_P(Surface, LineShapes,
                         ::testing::Values(LineCase{10, 10, 10, 10}, LineCase{0, 0, 319, 0}, LineCase{5, 0, 5, 199},
                                           LineCase{0, 0, 319, 199}, LineCase{10, 20, 13, 21},
                                           LineCase{100, 50, 103, 52}, LineCase{300, 10, 20, 190},
                                           LineCase{7, 3, 9, 8}, LineCase{50, 60, 52, 61}, LineCase{1, 1, 5, 3}));

TEST(Line, RandomLinesMatchWhicheverEndTheyStartFrom) {
    std::mt19937 rng(7);
    // The ranges reach 40 pixels past each screen edge, so many lines need clipping at one or both
    // ends. Clipping must not depend on which end comes first either.
    std::uniform_int_distribution<int> x(-40, 360), y(-40, 240);
    for (int i = 0; i < 500; ++i) {
        const int x1 = x(rng), y1 = y(rng), x2 = x(rng), y2 = y(rng);
        Surface a, b;
        a.Line(x1, y1, x2, y2, 9);
        b.Line(x2, y2, x1, y1, 9);
        ASSERT_EQ(Lit(a), Lit(b)) << x1 << "," << y1 << " " << x2 << "," << y2;
    }
}

TEST(Line, HugeCoordinatesAreClippedToTheVisibleStretch) {
    Surface s;
    // The diagonal enters at (0,0) and leaves at (199,199), so the screen height limits the count
    // to 200.
    const int written = s.Line(-1'000'000, -1'000'000, 1'000'000, 1'000'000, 15);
    EXPECT_EQ(written, 200);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(s.At(i, i), 15) << i;

    Surface row;
    // The x difference is 2,000,000,000, which still fits a 32-bit int, but doubling it does not.
    // Line arithmetic has to be wide enough for such error terms.
    EXPECT_EQ(row.Line(-1'000'000'000, 100, 1'000'000'000, 100, 4), 320);
    for (int x = 0; x < 320; ++x) EXPECT_EQ(row.At(x, 100), 4);

    Surface missed;
    EXPECT_EQ(missed.Line(-5'000'000, -10, 5'000'000, -10, 4), 0);
    // This line crosses y 0 near x -99,203, far to the left of the screen. The assertion only
    // bounds the count by the width of one row.
    EXPECT_EQ(missed.Line(-100'000, 400, 100'000, -100'000, 4) <= 320, true);
}

TEST(Line, ClippedLineKeepsThePixelsOfTheWholeLine) {
    // The visible stretch of a line that starts off the screen has exactly
    // the pixels that the same line has when drawn from a visible point on it.
    Surface clipped, visible;
    clipped.Line(-300, -100, 330, 110, 15);  // passes through (0, 0) and (300, 100)
    visible.Line(0, 0, 300, 100, 15);
    // The comparison runs one way because the clipped line continues past (300,100) towards the
    // right edge. A clipper that rounded its entry point and restarted from there could shift some
    // of these pixels.
    for (const auto& p : Lit(visible)) EXPECT_EQ(clipped.At(p.first, p.second), 15);
}

// ---- boxes ----

TEST(Box, CornersInAnyOrderGiveTheSameBox) {
    const int corners[][4] = {{10, 20, 30, 40}, {30, 40, 10, 20}, {10, 40, 30, 20}, {30, 20, 10, 40}};
    Surface reference;
    reference.Box(10, 20, 30, 40, 14);
    Surface filledReference;
    filledReference.FillBox(10, 20, 30, 40, 14);
    for (const auto& c : corners) {
        Surface s, f;
        s.Box(c[0], c[1], c[2], c[3], 14);
        f.FillBox(c[0], c[1], c[2], c[3], 14);
        EXPECT_EQ(Lit(s), Lit(reference));
        EXPECT_EQ(Lit(f), Lit(filledReference));
    }
    // Corners are inclusive, so 10 to 30 is 21 pixels. The outline has two rows of 21 and two
    // columns of 19 between them, 80 in all, with no corner counted twice.
    EXPECT_EQ(Lit(reference).size(), 2u * 21 + 2u * 19);
    EXPECT_EQ(Lit(filledReference).size(), 21u * 21);
}

TEST(Box, OffScreenPartsAreClipped) {
    Surface s;
    // Only columns 0 to 5 and rows 0 to 5 are on the screen, 6 by 6 pixels.
    s.FillBox(-1000, -1000, 5, 5, 2);
    EXPECT_EQ(Lit(s).size(), 36u);
    Surface outline;
    // All four sides lie outside the screen. Clamping the corners to the edges instead of clipping
    // each side would draw a frame here.
    outline.Box(-10, -10, 400, 300, 2);
    EXPECT_TRUE(Lit(outline).empty());
}

// ---- circles and arcs ----

struct Extent {
    int left, right, top, bottom;
};

Extent ExtentOf(const PixelSet& lit) {
    // The bounds start inside out, so the first pixel replaces all four. An empty set returns them
    // unchanged, with left greater than right.
    Extent e{1000, -1000, 1000, -1000};
    for (const auto& [x, y] : lit) {
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
    }
    return e;
}

// Pairs a radius and aspect with the expected half-width and half-height. Up to aspect 1 the
// radius is the width and the height shrinks: 50 at 0.2 gives 50 by 10. Above 1 the radius is the
// height: 40 at 2 gives 20 by 40.
struct RadiiCase {
    double r, aspect;
    int rx, ry;
};
void PrintTo(const RadiiCase& c, std::ostream* os) { *os << 'r' << c.r << " aspect " << c.aspect; }

class CircleRadii : public ::testing::TestWithParam<RadiiCase> {};

TEST_P(CircleRadii, FollowTheAspectRule) {
    const RadiiCase c = GetParam();
    Surface s;
    // The empty optional asks for the whole outline; it has to be passed to reach the aspect
    // argument behind it.
    s.Circle(160, 100, c.r, 15, std::nullopt, c.aspect);
    const Extent e = ExtentOf(Lit(s));
    EXPECT_EQ(e.right - 160, c.rx);
    EXPECT_EQ(160 - e.left, c.rx);
    EXPECT_EQ(e.bottom - 100, c.ry);
    EXPECT_EQ(100 - e.top, c.ry);
    // The four extremes lie on the axes.
    EXPECT_EQ(s.At(160 + c.rx, 100), 15);
    EXPECT_EQ(s.At(160, 100 - c.ry), 15);
}

INSTANTIATE_TEST_SUITE_P(Surface, CircleRadii,
                         ::testing::Values(RadiiCase{10, kDefaultAspect, 10, 8},   // 8.33 rounds to 8
                                           RadiiCase{90, kDefaultAspect, 90, 75},
                                           RadiiCase{3, kDefaultAspect, 3, 2},     // 2.5 rounds to even
                                           RadiiCase{50, 0.2, 50, 10},
                                           RadiiCase{40, 2, 20, 40},
                                           RadiiCase{25, 1, 25, 25},
                                           RadiiCase{20.6, 0.5, 21, 10}));         // 10.5 rounds to even

TEST(Circle, OutlineIsSymmetricAndClosedSoPaintsStayInside) {
    for (const double aspect : {kDefaultAspect, 0.2, 2.0, 1.0, 0.05}) {
        for (const double r : {1.0, 2.0, 5.0, 17.0, 60.0, 90.0}) {
            Surface s;
            s.Circle(160, 100, r, 15, std::nullopt, aspect);
            for (const auto& [x, y] : Lit(s)) {
                // Mirroring about the centre (160,100) maps x to 320 - x and y to 200 - y, so a
                // pixel at x 170 needs its partner at x 150.
                EXPECT_EQ(s.At(320 - x, y), 15);
                EXPECT_EQ(s.At(x, 200 - y), 15);
            }
            // The fill starts at the centre and stops at colour 15. A single gap in the outline
            // would let it flood out to the screen corners, which the next two checks watch.
            s.Paint(160, 100, 4, 15);
            EXPECT_EQ(s.At(0, 0), 0) << "leaked: r " << r << " aspect " << aspect;
            EXPECT_EQ(s.At(319, 199), 0);
        }
    }
}

TEST(Circle, ZeroRadiusIsOnePixel) {
    Surface s;
    s.Circle(50, 60, 0, 15);
    EXPECT_EQ(Lit(s), (PixelSet{{50, 60}}));
}

TEST(Arc, UpperHalfFromZeroToPi) {
    Surface s;
    // Angles are in radians and run counter-clockwise from the right, with y counted upwards. The
    // arc therefore goes over the top, where the default aspect turns radius 40 into a height of
    // 33.33, rounded to 33.
    s.Circle(160, 100, 40, 15, ArcSpan{0, std::numbers::pi});
    const PixelSet lit = Lit(s);
    ASSERT_FALSE(lit.empty());
    for (const auto& [x, y] : lit) EXPECT_LE(y, 100) << x << "," << y;
    EXPECT_EQ(s.At(200, 100), 15);  // both end points
    EXPECT_EQ(s.At(120, 100), 15);
    EXPECT_EQ(s.At(160, 100 - 33), 15);  // the top
}

TEST(Arc, LowerHalfFromPiToTwoPi) {
    Surface s;
    s.Circle(160, 100, 40, 15, ArcSpan{std::numbers::pi, 2 * std::numbers::pi});
    for (const auto& [x, y] : Lit(s)) EXPECT_GE(y, 100) << x << "," << y;
    EXPECT_EQ(s.At(160, 100 + 33), 15);
}

TEST(Arc, HalvesMakeTheWholeCircle) {
    Surface halves, whole, fullTurn;
    halves.Circle(100, 100, 30, 15, ArcSpan{0, std::numbers::pi});
    halves.Circle(100, 100, 30, 15, ArcSpan{std::numbers::pi, 2 * std::numbers::pi});
    whole.Circle(100, 100, 30, 15);
    // Start and end fall on the same point, yet a span of 0 to two pi must draw the full outline
    // and not shrink to that one point.
    fullTurn.Circle(100, 100, 30, 15, ArcSpan{0, 2 * std::numbers::pi});
    EXPECT_EQ(Lit(halves), Lit(whole));
    EXPECT_EQ(Lit(fullTurn), Lit(whole));
}

TEST(Arc, WrapsThroughTwoPiWhenEndIsBelowStart) {
    Surface s;
    // An end below the start means the arc runs on through angle 0. Both ends lie in the right
    // half, since 1.2 is below pi/2 and 5.8 is above 3pi/2, so no pixel may reach x 160.
    s.Circle(160, 100, 50, 15, ArcSpan{5.8, 1.2});
    const PixelSet lit = Lit(s);
    for (const auto& [x, y] : lit) EXPECT_GT(x, 160) << x << "," << y;
    EXPECT_EQ(s.At(210, 100), 15);  // passes through angle 0
    // Both end points where (rx cos a, ry sin a) puts them, y counted upwards.
    EXPECT_EQ(s.At(160 + Px(50 * std::cos(5.8)), 100 - Px(42 * std::sin(5.8))), 15);
    // The half-height is 50 times 5/6, rounded to 42. Angle 1.2 gives offsets of 18.1 and 39.1, so
    // the pixel is (178,61).
    EXPECT_EQ(s.At(160 + Px(50 * std::cos(1.2)), 100 - Px(42 * std::sin(1.2))), 15);
    // It is the complement of the arc from 1.2 to 5.8, but for the shared ends.
    Surface other;
    other.Circle(160, 100, 50, 15, ArcSpan{1.2, 5.8});
    Surface whole;
    whole.Circle(160, 100, 50, 15);
    PixelSet both = lit;
    for (const auto& p : Lit(other)) both.insert(p);
    EXPECT_EQ(both, Lit(whole));
}

// ---- paint ----

TEST(Paint, FillsTheInsideOfAClosedShapeOnly) {
    Surface s;
    s.Box(10, 10, 50, 40, 15);
    const int painted = s.Paint(20, 20, 4, 15);
    // Paint returns how many pixels it filled: columns 11 to 49 and rows 11 to 39, without the
    // border.
    EXPECT_EQ(painted, 39 * 29);
    EXPECT_EQ(s.At(11, 11), 4);
    EXPECT_EQ(s.At(49, 39), 4);
    EXPECT_EQ(s.At(10, 10), 15);
    EXPECT_EQ(s.At(9, 20), 0);
    EXPECT_EQ(s.At(51, 20), 0);
}

TEST(Paint, PaintsOverOtherColoursUpToTheBorder) {
    Surface s;
    s.Box(10, 10, 50, 40, 15);
    // Only the border colour stops a fill, so colour 9 is painted over. (30,25) lies on this line,
    // and (45,12) lies beyond it as seen from the seed.
    s.Line(20, 15, 40, 35, 9);  // a figure of another colour inside
    s.Paint(12, 30, 4, 15);
    EXPECT_EQ(s.At(30, 25), 4);
    EXPECT_EQ(s.At(45, 12), 4);
}

TEST(Paint, FollowsEveryArmOfAWindingShape) {
    // A comb: teeth hang down from a spine, so the fill must turn back up
    // and down repeatedly.
    Surface s;
    s.Box(10, 10, 110, 100, 15);
    for (int x = 20; x <= 100; x += 10) s.Line(x, 10, x, 90, 15);
    // These teeth rise from the bottom and leave a gap at rows 11 to 19, while those above leave
    // one at rows 91 to 99. From the seed the fill passes under x 20, over x 25, then under x 30.
    for (int x = 25; x <= 95; x += 20) s.Line(x, 20, x, 100, 15);
    s.Paint(15, 50, 2, 15);
    for (int x = 11; x <= 109; ++x) {
        for (int y = 11; y <= 99; ++y) {
            const int c = s.At(x, y);
            ASSERT_TRUE(c == 2 || c == 15) << x << "," << y << " is " << c;
        }
    }
}

TEST(Paint, SeedOnTheBorderOrOffTheScreenFillsNothing) {
    Surface s;
    s.Box(10, 10, 50, 40, 15);
    EXPECT_EQ(s.Paint(10, 20, 4, 15), 0);
    EXPECT_EQ(s.Paint(-1, 20, 4, 15), 0);
    EXPECT_EQ(s.Paint(320, 20, 4, 15), 0);
    EXPECT_EQ(s.Paint(20, 200, 4, 15), 0);
    EXPECT_EQ(s.At(20, 20), 0);
}

// A stretch of row already wholly in the fill colour ends the spread, as row 25 does here. A lone
// fill-coloured pixel within a row does not, so the vertical line is crossed.
TEST(Paint, AHorizontalLineOfTheFillColourStopsItAVerticalOneDoesNot) {
    Surface horizontal;
    horizontal.Box(10, 10, 50, 40, 15);
    horizontal.Line(11, 25, 49, 25, 4);
    horizontal.Paint(20, 15, 4, 15);
    EXPECT_EQ(horizontal.At(20, 20), 4);
    EXPECT_EQ(horizontal.At(20, 30), 0);

    Surface vertical;
    vertical.Box(10, 10, 50, 40, 15);
    vertical.Line(30, 11, 30, 39, 4);
    vertical.Paint(20, 15, 4, 15);
    EXPECT_EQ(vertical.At(40, 30), 4);
}

TEST(Paint, AnOpenOutlineFloodsTheScreen) {
    Surface s;
    s.Box(10, 10, 50, 40, 15);
    s.PSet(30, 10, 0);  // a one-pixel gap
    s.Paint(20, 20, 4, 15);
    EXPECT_EQ(s.At(0, 0), 4);
    EXPECT_EQ(s.At(319, 199), 4);
}

TEST(Paint, WholeEmptyScreen) {
    Surface s;
    EXPECT_EQ(s.Paint(160, 100, 1, 15), kScreenPixels);
    // The seed's row is already in the fill colour, so the fill ends at once and reports 0.
    EXPECT_EQ(s.Paint(160, 100, 1, 15), 0);  // nothing left to change
}

// ---- sprites ----

TEST(Sprite, ExclusiveOrTwiceRestoresTheScreen) {
    Surface s;
    s.Circle(100, 100, 30, 14);
    s.Paint(100, 100, 4, 14);
    s.Line(0, 0, 319, 199, 9);
    const Surface before = s;
    Surface sprite;
    sprite.Circle(20, 20, 15, 11);
    sprite.Line(0, 0, 39, 39, 12);
    const Image image = sprite.Get(0, 0, 39, 39);
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 40);
    // One position is fully visible, one hangs over the top left corner and one over the bottom
    // right. Clipping must pick the same pixels both times, or the second pass would not cancel
    // the first.
    for (const auto& [x, y] : std::initializer_list<std::pair<int, int>>{{80, 80}, {-15, -7}, {300, 180}}) {
        s.Put(x, y, image, PutMode::Xor);
        s.Put(x, y, image, PutMode::Xor);
        EXPECT_EQ(Lit(s), Lit(before)) << x << "," << y;
        // Equal lit positions could still hide a changed colour, so the raw pixels are compared
        // too.
        EXPECT_TRUE(std::equal(s.Pixels(), s.Pixels() + kScreenPixels, before.Pixels()));
    }
}

TEST(Sprite, OpaquePutCopiesAndClips) {
    Surface s;
    s.FillBox(0, 0, 9, 9, 5);
    const Image image = s.Get(9, 9, 0, 0);  // corners in either order
    Surface t;
    // Of the 10 by 10 image only columns 315 to 319 and rows 195 to 199 fit, which makes 25 pixels
    // written.
    EXPECT_EQ(t.Put(315, 195, image, PutMode::Pset), 25);
    EXPECT_EQ(t.At(319, 199), 5);
    EXPECT_EQ(t.At(314, 199), 0);
}

TEST(Sprite, GetOverTheEdgeReadsBlackOutside) {
    Surface s;
    s.Clear(7);
    // The image keeps its full size of 4 by 4, stored row by row. Index 0 is screen position
    // (-2,-2), read as black, and index 15 is (1,1), read as 7.
    const Image image = s.Get(-2, -2, 1, 1);
    ASSERT_EQ(image.width, 4);
    EXPECT_EQ(image.pixels[0], 0);
    EXPECT_EQ(image.pixels[static_cast<std::size_t>(3 * 4 + 3)], 7);
    // The requested width is 200,001. Get has to cap the size, or such corners would demand some
    // 40 billion pixels.
    const Image huge = s.Get(-100000, -100000, 100000, 100000);
    EXPECT_LE(huge.width, 3 * kScreenWidth);
}

// ---- 4-colour mode ----

TEST(FourColourMode, ColoursAboveThreeDrawAsThree) {
    Surface s;
    s.SetColourCount(4);
    // Colours are clamped, not masked: 9 masked to two bits would give 1, and the 12 used below
    // would give 0.
    s.PSet(0, 0, 9);
    s.Line(0, 1, 10, 1, 15);
    s.Circle(100, 100, 10, 12);
    EXPECT_EQ(s.At(0, 0), 3);
    EXPECT_EQ(s.At(5, 1), 3);
    EXPECT_EQ(s.At(110, 100), 3);
    s.Box(50, 50, 60, 60, 14);
    // The box is stored as colour 3, so a border left at 14 would never match and the fill would
    // escape to (61,55).
    EXPECT_GT(s.Paint(55, 55, 2, 14), 0);  // the border colour folds the same way
    EXPECT_EQ(s.At(55, 55), 2);
    EXPECT_EQ(s.At(61, 55), 0);
}

}  // namespace
}  // namespace nubelia

namespace nubelia {
namespace {

TEST(Disc, IsThePaintedOutlineAndFillsOverItsOwnColourToo) {
    for (const double aspect : {kDefaultAspect, 0.2, 1.1, 2.0}) {
        for (const double r : {0.0, 1.0, 2.0, 4.0, 12.0, 40.0}) {
            Surface painted, disc;
            painted.Circle(100, 100, r, 15, std::nullopt, aspect);
            // Fill and border share one colour, which leaves a solid shape. At radius 0 the seed
            // is itself the border, so both surfaces hold a single pixel.
            painted.Paint(100, 100, 15, 15);
            disc.Disc(100, 100, r, 15, aspect);
            EXPECT_EQ(test::Lit(disc), test::Lit(painted)) << "r " << r << " aspect " << aspect;
        }
    }
    // Over a disc of its own colour, where a paint would find a border at
    // once and leave a ring, it still fills.
    Surface s;
    s.Disc(100, 100, 3, 15);
    // The centre (102,100) already has colour 15, because the smaller disc spans x 97 to 103.
    s.Disc(102, 100, 8, 15);
    Surface fresh;
    fresh.Disc(102, 100, 8, 15);
    for (const auto& p : test::Lit(fresh)) EXPECT_EQ(s.At(p.first, p.second), 15);
}

}  // namespace
}  // namespace nubelia
