#pragma once
// The two display modes, their palettes, and the colour table through which
// every figure chooses its colours.

#include <array>
#include <cstdint>

#include "engine/pixels/palette.hpp"

namespace nubelia {

class Console;
class Graphics;

enum class ProgramKind { Lesson, Menu };

inline constexpr float kDegToRad = 0.01745328f;      // pi / 180 with pi taken as 3.14159
inline constexpr float kDegToRadLizo9 = 0.01745333f;

class Display {
public:
    // The mapped colour of logical colour n (0 to 15).
    int ColourMap(int n) const;
    bool CgaMode() const { return cgaMode_; }
    float DegToRad() const { return degToRad_; }

private:
    friend Display ModeDisplay(int, ProgramKind, float);
    std::array<std::int16_t, 16> colourMap_{};
    bool cgaMode_ = false;
    float degToRad_ = kDegToRad;
};

// The colour table of a mode (16, or the 4 of the fall-back), for drawing
// as a program of that kind would.
Display ModeDisplay(int colours, ProgramKind kind, float degToRad = kDegToRad);

// Enters the 16-colour mode, falling back to the 4-colour mode when it is
// refused, fills the colour table and leaves a cleared screen.
Display SetUpDisplay(Console& console, Graphics& graphics, ProgramKind kind, float degToRad = kDegToRad);

}  // namespace nubelia
