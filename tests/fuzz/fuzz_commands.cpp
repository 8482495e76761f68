// Any byte string given to the command interpreter must finish quickly and
// never touch memory it should not, whatever pen state earlier strings left.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/pixels/commands.hpp"
#include "engine/pixels/surface.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static nubelia::Surface surface;
    static nubelia::CommandPen pen;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto out = pen.Draw(surface, text);
    if (out.stoppedAt > size) __builtin_trap();
    return 0;
}
