// rescale: a picture of the screen (a sketch, a headless frame) at the size
// the desktop wants it — an icon, a screenshot — without blurring, as an
// indexed PNG or as scalable vector graphics.

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/console/png.hpp"
#include "tools/rescale.hpp"

namespace nubelia {
namespace {

constexpr const char* kUsage =
    "usage: rescale [--crop X1 Y1 X2 Y2 | --trim] [--clear-outside] [--margin N] WIDTHxHEIGHT IN.png "
    "OUT.png|OUT.svg\n"
    "  --crop           only the rectangle between these corners\n"
    "  --trim           only the rectangle that holds everything not black\n"
    "  --clear-outside  the black that reaches the edge becomes see-through\n"
    "  --margin N       N clear pixels at least around the picture\n"
    "  The picture keeps the shape it has on a 4:3 display and is centred; each\n"
    "  pixel of the result takes the picture's colour that covers most of it.\n";

// Black, in both modes: the screen's background.
constexpr std::uint8_t kBackground = 0;

// When set, crop holds exactly four numbers in the order X1 Y1 X2 Y2; Main indexes 0 to 3 without
// looking at the size.
struct Arguments {
    std::optional<std::vector<int>> crop;
    bool trim = false;
    bool clearOutside = false;
    int margin = 0;
    int width = 0, height = 0;
    std::string in, out;
};

// True when the whole word is one number: stoi stops at the first character it cannot use, so
// "12px" gives a used of 2 against a size of 4. A word without digits, or a value too large for an
// int, throws and gives false as well. On false, out may already have been changed.
bool ReadInt(const std::string& text, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Splits at the first 'x', so "640x480x2" leaves "480x2" for the height and ReadInt refuses it.
// The order of the tests matters: both numbers must be read before their range, 1 to 8192, is
// checked.
bool ReadSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string::npos && ReadInt(text.substr(0, x), width) && ReadInt(text.substr(x + 1), height) &&
           width > 0 && height > 0 && width <= 8192 && height <= 8192;
}

std::optional<Arguments> ReadArguments(int argc, char** argv) {
    Arguments a;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option short of its values fails this test and falls through to the '-' branch, which
        // refuses it. The corners are consumed here by ++i, so a corner of -5 is not mistaken for
        // an option.
        if (arg == "--crop" && i + 4 < argc) {
            std::vector<int> corners(4);
            for (int& c : corners)
                if (!ReadInt(argv[++i], c)) return std::nullopt;
            a.crop = corners;
        } else if (arg == "--trim") {
            a.trim = true;
        } else if (arg == "--margin" && i + 1 < argc) {
            if (!ReadInt(argv[++i], a.margin) || a.margin < 0) return std::nullopt;
        } else if (arg == "--clear-outside") {
            a.clearOutside = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return std::nullopt;
        } else {
            rest.push_back(arg);
        }
    }
    if (rest.size() != 3 || (a.crop && a.trim) || !ReadSize(rest[0], a.width, a.height)) return std::nullopt;
    a.in = rest[1];
    a.out = rest[2];
    return a;
}

std::string WriteSvg(const std::string& path, const std::string& svg) {
    std::ofstream out(path, std::ios::binary);
    out << svg;
    out.close();
    // close() flushes what is still buffered, and a failed open or write leaves the stream in
    // error, so this one test after closing covers all three steps.
    return out ? "" : "cannot write " + path;
}

int Main(int argc, char** argv) {
    const auto args = ReadArguments(argc, argv);
    if (!args) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    IndexedPng png;
    if (const std::string error = ReadIndexedPng(args->in, png); !error.empty()) {
        std::fprintf(stderr, "rescale: %s\n", error.c_str());
        return 1;
    }
    Picture picture{png.width, png.height, png.pixels};
    if (args->crop) picture = Crop(picture, (*args->crop)[0], (*args->crop)[1], (*args->crop)[2], (*args->crop)[3]);
    // Trimming has to come before ClearOutside: pixels turned to kClear no longer equal the
    // background, so Trim would count them as part of the figure. Cropping comes first because it
    // decides which edge the background must reach.
    if (args->trim) picture = Trim(picture, kBackground);
    if (args->clearOutside) ClearOutside(picture, kBackground);

    std::string error;
    if (args->out.ends_with(".svg")) {
        error = WriteSvg(args->out, RescaleSvg(picture, png.palette, args->width, args->height, args->margin));
    } else {
        // The see-through pixels take one more palette entry, after the mode's.
        const Picture result = Rescale(picture, args->width, args->height, args->margin);
        std::vector<std::uint8_t> pixels = result.pixels;
        // The first number after the palette: with 16 colours, entries 0 to 15 are taken and clear
        // is 16.
        const int clear = static_cast<int>(png.palette.size());
        bool anyClear = false;
        for (std::uint8_t& p : pixels)
            if (p == kClear) {
                p = static_cast<std::uint8_t>(clear);
                anyClear = true;
            }
        std::vector<Rgb> palette = png.palette;
        // The extra entry exists only if a pixel uses it; otherwise the palette stays as read and
        // -1 is passed in place of an entry number.
        if (anyClear) palette.push_back(Rgb{0, 0, 0});
        error = WriteIndexedPng(args->out, pixels.data(), result.width, result.height, palette, anyClear ? clear : -1);
    }
    if (!error.empty()) {
        std::fprintf(stderr, "rescale: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace nubelia

int main(int argc, char** argv) { return nubelia::Main(argc, argv); }
