#include "engine/draw/display.hpp"

#include <algorithm>

#include "engine/console/console.hpp"
#include "engine/draw/graphics.hpp"

namespace nubelia {

namespace {

// How the 16 logical colours fold onto the 4-colour mode. The menu keeps
// logical 5 visible as cyan; the lessons let it go black and test CgaMode
// where that matters.
constexpr std::array<std::int16_t, 16> kFoldLessons{0, 1, 2, 3, 2, 0, 2, 3, 0, 1, 1, 1, 2, 3, 3, 3};
constexpr std::array<std::int16_t, 16> kFoldMenu{0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 1, 1, 2, 3, 3, 3};

}  // namespace

int Display::ColourMap(int n) const { return colourMap_[static_cast<std::size_t>(std::clamp(n, 0, 15))]; }

Display ModeDisplay(int colours, ProgramKind kind, float degToRad) {
    Display display;
    display.degToRad_ = degToRad;
    display.cgaMode_ = colours != 16;
    if (display.cgaMode_) display.colourMap_ = kind == ProgramKind::Menu ? kFoldMenu : kFoldLessons;
    else
        for (int n = 0; n < 16; ++n) display.colourMap_[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n);
    return display;
}

Display SetUpDisplay(Console& console, Graphics& graphics, ProgramKind kind, float degToRad) {
    const bool sixteen = console.EnterMode(16);
    if (!sixteen) console.EnterMode(4);
    const Display display = ModeDisplay(sixteen ? 16 : 4, kind, degToRad);
    // Entering a mode leaves its own foreground, the brightest colour.
    graphics.SetForeground(console.Screen().MaxColour());
    graphics.Cls();
    return display;
}

}  // namespace nubelia
