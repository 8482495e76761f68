// Any glyph file, however damaged, loads or is refused cleanly, and text
// drawn with whatever it held finishes without touching memory it should not.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/text/glyphs.hpp"
#include "engine/draw/graphics.hpp"
#include "engine/text/text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace nubelia;
    const GlyphFileResult result = ReadGlyphRecords(std::span<const std::uint8_t>(data, size));
    if (!result.error.empty()) return 0;
    static Surface surface;
    Graphics gfx(surface, nullptr);
    std::string every;
    for (int c = 0; c < 256; ++c) every += static_cast<char>(c);
    TextState text{0, 0, 15, 0};
    DrawText(gfx, result.table, text, kLessonText, every);
    text = TextState{150, 100, 15, 0};
    DrawText(gfx, result.table, text, kLizo6Text, every);
    return 0;
}
