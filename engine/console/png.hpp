#pragma once
// Indexed PNG files of the screen: headless frames, screenshots, sketches.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/pixels/palette.hpp"

namespace nubelia {

// Writes width x height colour numbers as an 8-bit indexed PNG with the
// given palette; the palette entry `transparent`, if not -1, is see-through.
// Returns an error, or "" when written.
std::string WriteIndexedPng(const std::string& path, const std::uint8_t* pixels, int width, int height,
                            std::span<const Rgb> palette, int transparent = -1);

struct IndexedPng {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<Rgb> palette;
    int transparent = -1;  // the first see-through palette entry, if any
};
// Reads an indexed PNG back (for tests and tools). Returns an error or "".
std::string ReadIndexedPng(const std::string& path, IndexedPng& out);

}  // namespace nubelia
