// Pictures of the screen at the desktop's sizes: the shape of a 4:3
// display kept, no colour that the picture does not have, nothing blurred.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/console/png.hpp"
#include "tools/rescale.hpp"

namespace nubelia {
namespace {

Picture Rows(std::initializer_list<std::vector<std::uint8_t>> rows) {
    Picture p;
    p.height = static_cast<int>(rows.size());
    for (const auto& row : rows) {
        p.width = static_cast<int>(row.size());
        p.pixels.insert(p.pixels.end(), row.begin(), row.end());
    }
    return p;
}

TEST(Place, KeepsTheShapeOfTheDisplayAndCentres) {
    const struct {
        int width, height, outWidth, outHeight, margin;
        Placement expected;
    } cases[] = {
        {320, 200, 1600, 1200, 0, {0, 0, 1600, 1200}},  // the whole screen, 5 x 6 each pixel
        {320, 200, 640, 640, 0, {0, 80, 640, 480}},     // 4:3, whatever the frame
        {10, 10, 120, 120, 0, {10, 0, 100, 120}},       // square pixels' picture shown taller than wide
        {5, 5, 100, 100, 10, {16, 10, 67, 80}},
        {0, 5, 100, 100, 0, {0, 0, 0, 0}},
        {5, 5, 10, 10, 5, {0, 0, 0, 0}},  // no room inside the margin
    };
    for (const auto& c : cases) {
        const Placement p = Place(c.width, c.height, c.outWidth, c.outHeight, c.margin);
        EXPECT_EQ((std::array{p.x, p.y, p.width, p.height}),
                  (std::array{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.width << "x" << c.height << " in " << c.outWidth << "x" << c.outHeight;
    }
}

TEST(Rescale, EnlargesEachPixelIntoABlockOfItsOwnColour) {
    // Five pixels of the screen across: 5 x 6 blocks, exactly.
    const Picture p = Rows({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}});
    const Picture big = Rescale(p, 25, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 25; ++x) ASSERT_EQ(big.At(x, y), p.At(x / 5, y / 6)) << x << "," << y;
}

TEST(Rescale, AReductionKeepsTheColourThatCoversMostOfEachPixel) {
    // Each result pixel covers three of the picture's columns: a line of
    // two out of three is kept even when the middle sample misses it.
    const std::vector<std::uint8_t> row{7, 0, 7, 0, 0, 3};
    const Picture p = Rows({row, row, row, row, row});
    const Picture small = Rescale(p, 2, 2);
    EXPECT_EQ(small.pixels, (std::vector<std::uint8_t>{7, 0, 7, 0}));
    // Nothing but the picture's own colours, and clear around it.
    const Picture framed = Rescale(p, 9, 9, 1);
    for (const std::uint8_t c : framed.pixels) EXPECT_TRUE(c == 0 || c == 3 || c == 7 || c == kClear) << int(c);
    EXPECT_EQ(framed.At(0, 0), kClear);
    EXPECT_EQ(framed.At(8, 4), kClear);
}

TEST(ClearOutside, OnlyTheBackgroundThatReachesTheEdge) {
    Picture closed = Rows({{0, 0, 0, 0, 0}, {0, 7, 7, 7, 0}, {0, 7, 0, 7, 0}, {0, 7, 7, 7, 0}, {0, 0, 0, 0, 0}});
    ClearOutside(closed, 0);
    EXPECT_EQ(closed.At(2, 2), 0) << "the dark screen inside its monitor";
    EXPECT_EQ(closed.At(1, 1), 7);
    for (const auto& [x, y] : {std::pair{0, 0}, {4, 2}, {2, 4}}) EXPECT_EQ(closed.At(x, y), kClear) << x << "," << y;
    // An outline of diagonal steps keeps the outside out; a gap lets it in.
    Picture diamond = Rows({{0, 0, 7, 0, 0}, {0, 7, 0, 7, 0}, {7, 0, 0, 0, 7}, {0, 7, 0, 7, 0}, {0, 0, 7, 0, 0}});
    Picture gap = Rows({{7, 7, 7}, {7, 0, 0}, {7, 7, 7}});
    ClearOutside(diamond, 0);
    ClearOutside(gap, 0);
    EXPECT_EQ(diamond.At(2, 2), 0);
    EXPECT_EQ(diamond.At(1, 2), 0);
    EXPECT_EQ(diamond.At(0, 0), kClear);
    EXPECT_EQ(gap.At(1, 1), kClear);
}

TEST(Trim, DownToWhatIsDrawn) {
    const Picture p = Rows({{0, 0, 0, 0}, {0, 0, 5, 0}, {0, 9, 0, 0}, {0, 0, 0, 0}});
    const Picture t = Trim(p, 0);
    EXPECT_EQ(t.width, 2);
    EXPECT_EQ(t.height, 2);
    EXPECT_EQ(t.pixels, (std::vector<std::uint8_t>{0, 5, 9, 0}));
    const Picture blank = Trim(Rows({{0, 0}, {0, 0}}), 0);
    EXPECT_EQ(blank.width * blank.height, 1);
}

TEST(RescaleSvg, OneRectangleARunAndNoneForClear) {
    const Picture p = Rows({{1, 1, kClear, 2}, {kClear, kClear, kClear, kClear}});
    const std::vector<Rgb> palette{{0, 0, 0}, {0x55, 0xff, 0x55}, {0xaa, 0, 0xaa}};
    const std::string svg = RescaleSvg(p, palette, 48, 48);
    const auto count = [&](const std::string& what) {
        int n = 0;
        for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<rect "), 2);
    EXPECT_NE(svg.find("x=\"0\" y=\"0\" width=\"2\" height=\"1\" fill=\"#55ff55\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"#aa00aa\""), std::string::npos);
    EXPECT_NE(svg.find("crispEdges"), std::string::npos);
    // Placed as the PNG of the same size is.
    const Placement at = Place(4, 2, 48, 48);
    EXPECT_NE(svg.find("translate(" + std::to_string(at.x) + " " + std::to_string(at.y) + ")"), std::string::npos);
}

TEST(IndexedPng, KeepsItsSeeThroughEntry) {
    const std::string path = (std::filesystem::temp_directory_path() / "nubelia_clear.png").string();
    const std::uint8_t pixels[] = {0, 1, 2, 2};
    const std::vector<Rgb> palette{{0, 0, 0}, {255, 255, 255}, {0, 0, 0}};
    ASSERT_EQ(WriteIndexedPng(path, pixels, 2, 2, palette, 2), "");
    IndexedPng back;
    ASSERT_EQ(ReadIndexedPng(path, back), "");
    EXPECT_EQ(back.transparent, 2);
    EXPECT_EQ(back.pixels, (std::vector<std::uint8_t>(std::begin(pixels), std::end(pixels))));
    ASSERT_EQ(WriteIndexedPng(path, pixels, 2, 2, palette), "");
    ASSERT_EQ(ReadIndexedPng(path, back), "");
    EXPECT_EQ(back.transparent, -1);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace nubelia
