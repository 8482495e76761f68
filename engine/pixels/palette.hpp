#pragma once
// What the colour numbers of the surface look like in each display mode.

#include <cstdint>
#include <span>

namespace nubelia {

struct Rgb {
    std::uint8_t r, g, b;
};

// The standard palette of a mode: 16 colours, or black, cyan, magenta, white.
std::span<const Rgb> ModePalette(int colours);

}  // namespace nubelia
