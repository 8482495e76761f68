#pragma once
// The glyph tables: the lessons' 81 glyphs read from alfa.dat, and the
// menu's own 66 entries built into it.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace nubelia {

class Console;

inline constexpr int kLessonGlyphs = 81;
inline constexpr int kMenuGlyphs = 66;
inline constexpr int kGlyphRecordSize = 37;
inline constexpr int kGlyphTextSize = 35;
inline constexpr const char* kGlyphFileName = "alfa.dat";

// Entry i draws the character of code i + 32. A lesson may swap entries
// while it runs.
using GlyphTable = std::array<std::string, kLessonGlyphs>;
// Slots 0 to 63 are glyphs, 64 and 65 the two scrambled credit lines.
using MenuGlyphTable = std::array<std::string, kMenuGlyphs>;

struct GlyphFileResult {
    GlyphTable table;
    std::string error;  // empty when the file held the whole table
};

// Reads the 81 records in order: the first L bytes of each 35-byte text,
// L from the little-endian length field (all 35 when larger, none when
// negative). Bytes after L and records after the 81st are never read.
GlyphFileResult ReadGlyphRecords(std::span<const std::uint8_t> bytes);

// Loads alfa.dat from the first data folder that holds it; a missing or
// short file is an error that names the file and every place looked in.
GlyphTable LoadGlyphFont(Console& console);

MenuGlyphTable BuildMenuGlyphs();

}  // namespace nubelia
