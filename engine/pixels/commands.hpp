#pragma once
// The drawing command language of glyphs, the logo and many figures: a pen
// that moves in unit steps in eight directions or to points. The pen's
// position, colour and scale persist from one string to the next for the
// whole program run, which figures drawn as several strings rely on.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nubelia {

class Surface;

class CommandPen {
public:
    struct Outcome {
        int pixels = 0;            // pixels written
        int commands = 0;          // commands carried out
        bool complete = true;      // false: reading stopped at an unreadable character
        std::size_t stoppedAt = 0; // where reading stopped (the string's length when complete)
    };

    // Reads and carries out the string from left to right. At the first
    // character it cannot read it stops; what it drew until then stays.
    Outcome Draw(Surface& surface, std::string_view commands);

    // The pen in pixels. At scales 2 and 3 it sits between pixels: it keeps
    // its fractional place and is rounded only where a line is plotted, so
    // a shape that closes unscaled closes at every scale.
    double X() const { return static_cast<double>(qx_) / 4; }
    double Y() const { return static_cast<double>(qy_) / 4; }
    int Colour() const { return colour_; }
    int Scale() const { return scale_; }
    void SetColour(int colour) { colour_ = colour; }
    void SetScale(int scale) { scale_ = scale < 1 ? 1 : (scale > 255 ? 255 : scale); }
    // Puts the pen on a pixel, as a blind absolute move does.
    void Place(std::int64_t x, std::int64_t y) {
        qx_ = x * 4;
        qy_ = y * 4;
    }

private:
    // Quarter pixels: every scale from 1 to 255 moves the pen by a whole
    // number of them, so the position stays exact.
    std::int64_t qx_ = 0, qy_ = 0;
    int colour_ = 15;
    int scale_ = 4;
};

}  // namespace nubelia
