// webicon: draws the series' icon for the browser pages — the computer of
// the lessons' title screen over the family name — and writes it as the
// two PNG files the web app manifest names. The files are kept in web/
// (the browser build has no PNG library); a test sees that they are what
// this draws.
//
//   webicon OUTDIR      writes OUTDIR/icon-192.png and OUTDIR/icon-512.png

#include <cstdio>
#include <string>
#include <vector>

#include "engine/console/host.hpp"
#include "engine/console/png.hpp"
#include "engine/draw/display.hpp"
#include "engine/draw/graphics.hpp"
#include "engine/frame/picture.hpp"
#include "engine/pixels/palette.hpp"
#include "engine/text/glyphs.hpp"
#include "engine/text/text.hpp"

namespace nubelia {
namespace {

// The square of the title screen's left panel that holds the computer and
// the name under it.
constexpr int kLeft = 2, kTop = 6, kSide = 96;

std::vector<std::uint8_t> Icon(const Surface& surface, int scale, int side) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(side * side), 0);
    const int margin = (side - kSide * scale) / 2;
    for (int y = 0; y < kSide * scale; ++y)
        for (int x = 0; x < kSide * scale; ++x)
            out[static_cast<std::size_t>((margin + y) * side + margin + x)] =
                static_cast<std::uint8_t>(surface.At(kLeft + x / scale, kTop + y / scale));
    return out;
}

int Main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: webicon OUTDIR\n", stderr);
        return 2;
    }
    Surface surface;
    surface.SetColourCount(16);
    Graphics gfx(surface, nullptr);
    DrawComputer(gfx, TitleScreenComputer(ModeDisplay(16, ProgramKind::Lesson)));
    TextState text{29, 88, 14, 0};
    MenuText(gfx, BuildMenuGlyphs(), text, kMenuScreenText, "NUBELIA");
    const std::string dir = argv[1];
    // 192: each pixel a block of 2; 512: blocks of 5, in a black margin.
    for (const auto& [scale, side] : {std::pair{2, 192}, std::pair{5, 512}}) {
        const std::string path = host::JoinPath(dir, "icon-" + std::to_string(side) + ".png");
        const std::string error = WriteIndexedPng(path, Icon(surface, scale, side).data(), side, side, ModePalette(16));
        if (!error.empty()) {
            std::fprintf(stderr, "webicon: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace
}  // namespace nubelia

int main(int argc, char** argv) { return nubelia::Main(argc, argv); }
