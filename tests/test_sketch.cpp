// The sketch tool draws exactly what the primitives draw in the programs.

#include <gtest/gtest.h>

#include <fstream>
#include <numbers>

#include <iterator>

#include "engine/pixels/commands.hpp"
#include "engine/console/png.hpp"
#include "engine/text/glyphs.hpp"
#include "engine/draw/graphics.hpp"
#include "engine/pixels/surface.hpp"
#include "engine/text/text.hpp"
#include "tests/support/run.hpp"

namespace nubelia {
namespace {

// Writes the operations to ops.txt, runs the tool on it and returns its exit status; the picture
// goes to out.png and messages to stderr in the same directory. Options in extra come before the
// two paths.
int Sketch(const std::string& dir, const std::string& ops, std::vector<std::string> extra = {}) {
    {
        // The inner block closes the file, so the tool finds it complete.
        std::ofstream out(dir + "/ops.txt");
        out << ops;
    }
    extra.push_back(dir + "/ops.txt");
    extra.push_back(dir + "/out.png");
    return test::Run(SKETCH, extra, dir + "/stderr");
}

TEST(Sketch, DrawsWhatTheSurfaceDraws) {
    const std::string dir = test::FreshDir("sketch_all");
    const std::string ops =
        "# every operation once\n"
        "cls\n"
        "box 10 10 60 50 15\n"
        "paint 20 20 4 15   # inside the box\n"
        "line -1000000 -1000000 1000000 1000000 9\n"
        "circle 160 100 40 14\n"
        "circle 160 100 60 13 0 3.14159265358979\n"
        "circle 160 100 70 12 5.8 1.2\n"
        "circle 250 150 50 11 - - 0.2\n"
        "circle 250 60 40 10 - - 2\n"
        "fillbox 300 180 280 190 2\n"
        "pset 5 195 7\n"
        "draw BM100,150 C3 S3 r3d5l3u5 S4\n"
        "get 0 0 39 39 corner\n"
        "put 200 100 corner xor\n"
        "put 200 100 corner xor\n"
        "put 270 0 corner pset\n";
    ASSERT_EQ(Sketch(dir, ops), 0) << test::ReadText(dir + "/stderr");

    // The same operations in the same order, since later ones read what earlier ones drew. The
    // script's cls has no counterpart, so a new Surface must start out as cls leaves it.
    Surface s;
    s.Box(10, 10, 60, 50, 15);
    s.Paint(20, 20, 4, 15);
    // The ends lie far off the screen, so the tool and the surface must agree on clipping too.
    s.Line(-1000000, -1000000, 1000000, 1000000, 9);
    s.Circle(160, 100, 40, 14);
    s.Circle(160, 100, 60, 13, ArcSpan{0, 3.14159265358979});
    // The arc starts at 5.8 and ends at 1.2 radians, so it runs through angle zero.
    s.Circle(160, 100, 70, 12, ArcSpan{5.8, 1.2});
    // In the script, "- -" stands for the missing arc, so that the aspect can follow it.
    s.Circle(250, 150, 50, 11, std::nullopt, 0.2);
    s.Circle(250, 60, 40, 10, std::nullopt, 2);
    // The corners are given right to left, which both sides have to take.
    s.FillBox(300, 180, 280, 190, 2);
    s.PSet(5, 195, 7);
    CommandPen pen;
    pen.Draw(s, "BM100,150 C3 S3 r3d5l3u5 S4");
    const Image corner = s.Get(0, 0, 39, 39);
    // Putting the same image twice with Xor brings back the pixels under it, so these two calls
    // leave no mark if both sides do them properly.
    s.Put(200, 100, corner, PutMode::Xor);
    s.Put(200, 100, corner, PutMode::Xor);
    s.Put(270, 0, corner, PutMode::Pset);

    IndexedPng png;
    ASSERT_EQ(ReadIndexedPng(dir + "/out.png", png), "");
    ASSERT_EQ(png.width, 320);
    ASSERT_EQ(png.height, 200);
    EXPECT_EQ(png.palette.size(), 16u);
    int differences = 0;
    // Differences are counted rather than expected one by one, so a mismatch gives one number
    // instead of up to 64000 failures.
    for (int i = 0; i < kScreenPixels; ++i) differences += png.pixels[static_cast<std::size_t>(i)] != s.Pixels()[i];
    EXPECT_EQ(differences, 0);
}

TEST(Sketch, FourColoursFoldLiteralColoursAndUseTheirPalette) {
    const std::string dir = test::FreshDir("sketch_cga");
    ASSERT_EQ(Sketch(dir, "fillbox 0 0 9 9 14\npset 20 20 1\n", {"--colours", "4"}), 0);
    IndexedPng png;
    ASSERT_EQ(ReadIndexedPng(dir + "/out.png", png), "");
    EXPECT_EQ(png.palette.size(), 4u);
    // 14 becomes 3, which is not its two low bits (14 & 3 is 2), so the folding is more than a
    // mask; 1 stays 1.
    EXPECT_EQ(png.pixels[5 * 320 + 5], 3);
    EXPECT_EQ(png.pixels[20 * 320 + 20], 1);
}

TEST(Sketch, NamesTheLineItCannotRead) {
    const std::string dir = test::FreshDir("sketch_bad");
    for (const char* bad : {"cls\nline 1 2 3\n", "cls\ncircle 1 2 x 4\n", "cls\nput 1 2 nothing xor\n",
                            "cls\nspiral 1 2\n", "cls\npset 1 2 3 4\n"}) {
        EXPECT_EQ(Sketch(dir, bad), 1) << bad;
        EXPECT_NE(test::ReadText(dir + "/stderr").find("ops.txt:2:"), std::string::npos) << bad;
    }
    EXPECT_EQ(test::Run(SKETCH, {"only-one-file"}, dir + "/stderr"), 1);
}

TEST(Sketch, DrawsTextsWithBothRenderers) {
    const std::string dir = test::FreshDir("sketch_text");
    const std::string ops =
        "text 0 138 15 A NUVEM E' FORMADA POR GOTI'CULAS#E CRISTAIS DE GELO, A 0@C.\n"
        "text 30 20 14   TR$E&S BLANKS FIRST\n"
        "menutext 145 50 10 140 A ->  COORDENADAS TERRESTRES\n"
        "menutext 15 0 15 15 #PA'GINA DE APRESENTA[]O\n";
    ASSERT_EQ(Sketch(dir, ops, {"--data-dir", GLYPH_DIR}), 0) << test::ReadText(dir + "/stderr");

    std::ifstream in(std::string(GLYPH_DIR) + "/alfa.dat", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Lesson glyphs are read from the same directory the tool is given; the menu's are built in
    // code and need no file.
    const GlyphTable lesson = ReadGlyphRecords(bytes).table;
    const MenuGlyphTable menu = BuildMenuGlyphs();
    Surface s;
    Graphics gfx(s, nullptr);
    TextState t{0, 138, 15, 0};
    DrawText(gfx, lesson, t, kLessonText, "A NUVEM E' FORMADA POR GOTI'CULAS#E CRISTAIS DE GELO, A 0@C.");
    t = TextState{30, 20, 14, 0};
    // Of the three blanks after the colour in the script, one separates and two belong to the
    // text.
    DrawText(gfx, lesson, t, kLessonText, "  TR$E&S BLANKS FIRST");
    t = TextState{145, 50, 10, 0};
    // The fourth number of menutext has no place in TextState; the two calls differ in the style
    // they pass instead.
    MenuText(gfx, menu, t, kMenuScreenText, "A ->  COORDENADAS TERRESTRES");
    t = TextState{15, 0, 15, 0};
    MenuText(gfx, menu, t, kPresentationText, "#PA'GINA DE APRESENTA[]O");

    IndexedPng png;
    ASSERT_EQ(ReadIndexedPng(dir + "/out.png", png), "");
    EXPECT_TRUE(std::equal(png.pixels.begin(), png.pixels.end(), s.Pixels()));
    // Ensures that the pictures are not equal merely because both are blank.
    EXPECT_GT(std::count(png.pixels.begin(), png.pixels.end(), 15), 100);
}

// The series' icon is sketched from the menu's picture: it must be the
// picture the menu itself shows, in both modes.
TEST(Sketch, DrawsTheComputerAsTheMenuShowsIt) {
    for (const char* colours : {"16", "4"}) {
        const std::string dir = test::FreshDir(std::string("sketch_computer") + colours);
        ASSERT_EQ(Sketch(dir, "computer menu\n", {"--colours", colours}), 0) << test::ReadText(dir + "/stderr");
        const auto menu = test::RunHeadless(ZENITRO, std::string("sketch_menu") + colours,
                                            {"--colours", colours, "--keys", ""});
        // No keys are sent, so frame 0 is the menu as it first appears.
        IndexedPng sketched, shown;
        ASSERT_EQ(ReadIndexedPng(dir + "/out.png", sketched), "");
        ASSERT_EQ(ReadIndexedPng(menu.Frame(0), shown), "");
        // Inside the picture's panel, above the family name; the drive
        // lamp blinks.
        int drawn = 0;
        for (int y = 1; y < 85; ++y)
            for (int x = 1; x < 134; ++x) {
                if (x == 74 && y == 59) continue;
                const std::size_t i = static_cast<std::size_t>(y) * 320 + x;
                EXPECT_EQ(sketched.pixels[i], shown.pixels[i]) << colours << " colours at " << x << "," << y;
                drawn += sketched.pixels[i] != 0;
                // One differing pixel is enough; going on could report thousands.
                if (sketched.pixels[i] != shown.pixels[i]) return;
            }
        // The area holds 84 * 133 = 11172 pixels, and two black ones would agree, so a good part
        // must be drawn.
        EXPECT_GT(drawn, 2500) << colours;
    }
    const std::string dir = test::FreshDir("sketch_computer_bad");
    EXPECT_EQ(Sketch(dir, "computer desk\n"), 1);
}

TEST(Sketch, DrawsTheFontSheets) {
    const std::string dir = test::FreshDir("sketch_sheets");
    for (const char* which : {"lesson", "menu"}) {
        ASSERT_EQ(Sketch(dir, std::string("fontsheet ") + which + "\n", {"--data-dir", GLYPH_DIR}), 0) << which;
        IndexedPng png;
        ASSERT_EQ(ReadIndexedPng(dir + "/out.png", png), "");
        EXPECT_GT(std::count(png.pixels.begin(), png.pixels.end(), 14), 500) << which << ": the magnified glyphs";
    }
    EXPECT_EQ(Sketch(dir, "fontsheet other\n", {"--data-dir", GLYPH_DIR}), 1);
    // Lesson text needs the glyph file, so a directory without it must fail rather than leave the
    // text out.
    EXPECT_EQ(Sketch(dir, "text 0 0 15 A\n", {"--data-dir", "/nonexistent"}), 1);
}

}  // namespace
}  // namespace nubelia
