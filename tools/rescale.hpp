#pragma once
// Pictures of the screen made larger or smaller for the desktop — icons,
// screenshots — without blurring: every pixel of the result is one pixel
// of the picture, and the picture keeps the shape it has on the 4:3
// displays it was drawn for, where a pixel is 6/5 as tall as it is wide.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/pixels/palette.hpp"
#include "engine/pixels/surface.hpp"

namespace nubelia {

// How much taller than wide a pixel of the screen is shown.
inline constexpr double kPixelAspect = (static_cast<double>(kScreenWidth) / kScreenHeight) / (4.0 / 3.0);
// The colour number of see-through pixels: none of the modes has it.
inline constexpr std::uint8_t kClear = 0xFF;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // colour numbers, or kClear

    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The rectangle between two corners, both included, in either order;
// clipped to the picture.
Picture Crop(const Picture& picture, int x1, int y1, int x2, int y2);
// Down to the smallest rectangle that holds every pixel not of the
// background colour (one pixel of background when there is none).
Picture Trim(const Picture& picture, std::uint8_t background);
// The background that reaches the edge of the picture, row by row and
// column by column, becomes see-through; background enclosed by a figure
// (a dark screen inside its monitor) stays as it is.
void ClearOutside(Picture& picture, std::uint8_t background);

// Where the picture lands in a result of outWidth x outHeight pixels: as
// large as fits inside the margin with its shape kept, centred.
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
};
Placement Place(int width, int height, int outWidth, int outHeight, int margin = 0);

// The result of outWidth x outHeight pixels: each pixel inside the
// placement takes the colour of the picture that covers most of it (so a
// thin line that a reduction would lose between two samples is kept where
// it fills most of a pixel), the rest is clear.
Picture Rescale(const Picture& picture, int outWidth, int outHeight, int margin = 0);

// The same picture as scalable vector graphics of outWidth x outHeight
// units: one rectangle per run of a colour along a row, drawn with crisp
// edges at any size.
std::string RescaleSvg(const Picture& picture, std::span<const Rgb> palette, int outWidth, int outHeight,
                       int margin = 0);

}  // namespace nubelia
