// The stored tables of the atmospheric pressure lesson and how they are
// read: the regional outline up to the first pair of longitude 0, the world
// outline's escapes, and the maps drawn from them, each fill inside its own
// region, in both colour modes.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/draw/display.hpp"
#include "engine/draw/graphics.hpp"
#include "engine/text/glyphs.hpp"
#include "lessons/lizo9/charts.hpp"

namespace nubelia::lizo9 {
namespace {

// ---- the regional outline ----

TEST(Lizo9RegionOutline, ReadsUpToTheFirstPairOfLongitudeZero) {
    // Latitude 0 does not end the table; longitude 0 does, whatever follows.
    const LatLon table[] = {{1, 20}, {0, 51}, {2, 30}, {5, 0}, {7, 40}};
    const auto points = RegionOutlinePoints(table);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], (Pixel{102, 20}));
}

TEST(Lizo9RegionOutline, TheStoredTableDrawsAllNinetyThreePairsAndCrossesTheEquator) {
    const auto table = RegionOutline();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kRegionOutlinePairs + 1));
    EXPECT_EQ(table.back().lon, 0);
    const auto points = RegionOutlinePoints(table);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(kRegionOutlinePairs));
    // The first pair is where the pen starts, so the country's outline closes
    // where it began; (0, 51), on the equator, is drawn.
    EXPECT_EQ(points.front(), (Pixel{100, 6}));
    EXPECT_NE(std::find(points.begin(), points.end(), Pixel{102, 20}), points.end());
    EXPECT_EQ(points.back(), (Pixel{37, 129}));
}

// ---- the world outline ----

using Kind = OutlineMove::Kind;

void ExpectMoves(const std::vector<OutlineMove>& moves, const std::vector<OutlineMove>& expected) {
    ASSERT_EQ(moves.size(), expected.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i].kind, expected[i].kind) << "move " << i;
        EXPECT_EQ(moves[i].at, expected[i].at) << "move " << i;
    }
}

TEST(Lizo9WorldOutline, AnEscapeThenASeedThenAStartTakenAsItIs) {
    // 99,7 0,0 89,30 0,0 0,0 97,57 103,5: a line to (99, 7); a seed at
    // (89, 30) and a new start at (0, 0) — the pair after a seed is never an
    // escape; then an escape, a seed at (97, 57) and a start at (103, 5).
    // (1, 1) after an escape ends the table: what follows is never read.
    const PixelPair table[] = {{99, 7}, {0, 0}, {89, 30}, {0, 0}, {0, 0}, {97, 57},
                               {103, 5}, {102, 4}, {0, 0}, {1, 1}, {50, 50}};
    ExpectMoves(ReadWorldOutline(table), {{Kind::LineTo, {99, 7}},
                                          {Kind::Fill, {89, 30}},
                                          {Kind::StartAt, {0, 0}},
                                          {Kind::Fill, {97, 57}},
                                          {Kind::StartAt, {103, 5}},
                                          {Kind::LineTo, {102, 4}}});
}

TEST(Lizo9WorldOutline, ATableCutShortEndsWhereItEnds) {
    const PixelPair afterEscape[] = {{5, 5}, {0, 0}};
    ExpectMoves(ReadWorldOutline(afterEscape), {{Kind::LineTo, {5, 5}}});
    const PixelPair afterSeed[] = {{5, 5}, {0, 0}, {9, 9}};
    ExpectMoves(ReadWorldOutline(afterSeed), {{Kind::LineTo, {5, 5}}, {Kind::Fill, {9, 9}}});
}

TEST(Lizo9WorldOutline, TheStoredTableReadsToItsEndMarker) {
    const auto table = WorldOutline();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kWorldOutlinePairs));
    EXPECT_EQ(table[table.size() - 2], kOutlineEscape);
    EXPECT_EQ(table.back(), kOutlineEnd);
    const auto moves = ReadWorldOutline(table);
    // Every pair is a move but the escapes, each followed by a fill and a
    // start, and the two pairs of the end.
    const auto fills = std::count_if(moves.begin(), moves.end(), [](const OutlineMove& m) { return m.kind == Kind::Fill; });
    EXPECT_EQ(fills, 17);
    EXPECT_EQ(moves.size() + static_cast<std::size_t>(fills) + 2, table.size());
    // The stretch after the first outline, as the fixture above reads it.
    const auto firstFill =
        std::find_if(moves.begin(), moves.end(), [](const OutlineMove& m) { return m.kind == Kind::Fill; });
    ASSERT_GE(std::distance(firstFill, moves.end()), 4);
    EXPECT_EQ((firstFill - 1)->at, (PixelPair{99, 7}));
    ExpectMoves({firstFill, firstFill + 4}, {{Kind::Fill, {89, 30}},
                                             {Kind::StartAt, {0, 0}},
                                             {Kind::Fill, {97, 57}},
                                             {Kind::StartAt, {103, 5}}});
}

// ---- the maps drawn ----

// A bare surface with the lesson's glyphs and the colour table of a mode.
class MapFixture : public ::testing::TestWithParam<int> {
protected:
    MapFixture() : gfx(surface, nullptr) {
        surface.SetColourCount(GetParam());
        std::ifstream file(std::string(GLYPH_DIR) + "/alfa.dat", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        glyphs = ReadGlyphRecords(bytes).table;
    }

    Canvas Pen() {
        static constexpr std::array<int, 16> kFour{0, 1, 2, 3, 2, 0, 2, 3, 0, 1, 1, 1, 2, 3, 3, 3};
        std::array<int, 16> map{};
        for (int n = 0; n < 16; ++n) map[static_cast<std::size_t>(n)] = Four() ? kFour[static_cast<std::size_t>(n)] : n;
        return Canvas{gfx, glyphs, text, map, Four(), kDegToRadLizo9};
    }
    bool Four() const { return GetParam() == 4; }
    int C(int logical) { return Pen().C(logical); }

    Surface surface;
    Graphics gfx;
    GlyphTable glyphs;
    TextState text;
};

// Points well inside each region of the regional map, away from the
// isobars and the letters.
struct Place {
    const char* what;
    int x, y;
};
const Place kCountry[] = {{"Amazonia", 80, 40}, {"the north-east", 140, 45}, {"the south", 110, 100}};
const Place kNeighbours[] = {{"the Andes", 30, 70}, {"the Chaco", 75, 100}, {"the Guianas", 85, 4}};
const Place kOceans[] = {{"the Pacific", 5, 60}, {"the South Atlantic", 180, 120}, {"the North Atlantic", 150, 10}};

TEST_P(MapFixture, RegionMapFillsEachRegionInsideItsOutline) {
    Canvas pen = Pen();
    RegionMap(pen);
    // The country is green, or magenta in four colours, where green would
    // be the oceans' cyan.
    const int country = Four() ? C(12) : C(10);
    for (const Place& p : kCountry) EXPECT_EQ(surface.At(p.x, p.y), country) << p.what;
    for (const Place& p : kNeighbours) EXPECT_EQ(surface.At(p.x, p.y), C(7)) << p.what;
    for (const Place& p : kOceans) EXPECT_EQ(surface.At(p.x, p.y), C(9)) << p.what;
    // Nothing outside the map's box.
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (x <= 205 && y <= 130) continue;
            ASSERT_EQ(surface.At(x, y), 0) << x << "," << y;
        }
    }
    // The isobars: white, black in four colours where the land is white.
    EXPECT_EQ(surface.At(168 + 28, 50), Four() ? 0 : C(15));  // the 1018 ellipse's east end
}

// Points inside each continent and in the seas between them.
const Place kLand[] = {{"North America", 89, 30}, {"South America", 120, 80}, {"Africa", 165, 70},
                       {"Eurasia", 220, 25},      {"Australia", 243, 92},     {"Greenland", 130, 4}};
const Place kSea[] = {{"the Pacific", 60, 105},  {"the Atlantic", 135, 60}, {"the Indian Ocean", 205, 95},
                      {"Hudson Bay", 100, 20},   {"the Aral Sea", 192, 28}, {"the Arctic", 150, 2}};

TEST_P(MapFixture, WorldMapFillsEachContinentAndLeavesTheSea) {
    Canvas pen = Pen();
    WorldMap(pen);
    for (const Place& p : kLand) EXPECT_EQ(surface.At(p.x, p.y), C(12)) << p.what;
    for (const Place& p : kSea) EXPECT_EQ(surface.At(p.x, p.y), C(11)) << p.what;
    // The grid shows over the sea, and the continents' fills cover it.
    EXPECT_EQ(surface.At(60, 49), C(7));
    EXPECT_EQ(surface.At(165, 83), C(12));
}

TEST_P(MapFixture, EverySeedOfTheWorldOutlineEndsOnLand) {
    // A seed inside its continent is filled over, one on the outline is part
    // of it already; a seed in the sea would be left sea or flood it.
    Canvas pen = Pen();
    WorldMap(pen);
    int seeds = 0;
    for (const OutlineMove& m : ReadWorldOutline(WorldOutline())) {
        if (m.kind != Kind::Fill) continue;
        ++seeds;
        EXPECT_EQ(surface.At(m.at.x, m.at.y), C(12)) << "seed " << m.at.x << "," << m.at.y;
    }
    EXPECT_GT(seeds, 10);
}

INSTANTIATE_TEST_SUITE_P(Lizo9BothColourModes, MapFixture, ::testing::Values(16, 4));

}  // namespace
}  // namespace nubelia::lizo9
