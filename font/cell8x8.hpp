#pragma once
#include <array>
#include <cstdint>
namespace nubelia {
// One 8x8 text cell: row 0 at the top, bit 7 of each byte is the leftmost pixel.
using CellBitmap = std::array<std::uint8_t, 8>;
// The cell bitmap for a Latin-1 character code. Printable ASCII (32..126) each has its
// own glyph; Latin-1 letters 192..255 with accents/cedilla/tilde map to a glyph of their own
// if you design one, otherwise to their unaccented base letter; every other code draws blank.
const CellBitmap& CellGlyph(unsigned char code);
}
