#pragma once
// The 320 x 200 indexed screen and its drawing primitives. Pure pixels: no
// clock, no input, no files. Every primitive clips to the screen, so any
// coordinates are legal, and returns how many pixels it wrote, which the
// graphics layer turns into modelled drawing time.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace nubelia {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kScreenPixels = kScreenWidth * kScreenHeight;

// The vertical radius of a circle drawn without an aspect is 5/6 of its
// radius: on a 4:3 display of 320 x 200 pixels that is what looks round.
inline constexpr double kDefaultAspect = 5.0 / 6.0;

// Rounds a computed coordinate to the nearest pixel, halves to even, as the
// figures expect of every real-valued position.
int Px(double value);

// A rectangle of pixels captured from the screen, for sprites.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row
};

enum class PutMode { Pset, Xor };

// An arc's angles in radians, counter-clockwise as seen on the screen from
// the positive x axis; the arc runs from start to end, wrapping through 2*pi
// when end < start.
struct ArcSpan {
    double start;
    double end;
};

class Surface {
public:
    Surface();

    // 16 or 4. Colour numbers above the mode's largest are drawn as the
    // largest (the period hardware clamps them), so literal colours never
    // vanish into black. Changing the mode clears the screen.
    void SetColourCount(int count);
    int ColourCount() const { return colourCount_; }
    int MaxColour() const { return colourCount_ - 1; }

    // The colour at a pixel, or -1 off the screen.
    int At(int x, int y) const;
    const std::uint8_t* Pixels() const { return pixels_.data(); }
    // Changes whenever a primitive may have changed a pixel; lets a backend
    // skip presenting a screen nobody touched.
    std::uint64_t Version() const { return version_; }

    int Clear(int colour = 0);
    int PSet(int x, int y, int colour);
    // Both end points included; drawn from B to A it covers exactly the
    // pixels of A to B, so figures can erase a line by drawing it back.
    int Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int colour);
    int Box(int x1, int y1, int x2, int y2, int colour);
    int FillBox(int x1, int y1, int x2, int y2, int colour);
    // aspect < 1: rx = round(r), ry = round(rx * aspect); aspect > 1:
    // ry = round(r), rx = round(ry / aspect).
    int Circle(int cx, int cy, double r, int colour, std::optional<ArcSpan> arc = std::nullopt,
               double aspect = kDefaultAspect);
    // The ellipse of Circle filled: every row between its outline's pixels,
    // whatever was under it. The same pixels as painting an outline drawn
    // on an empty place, without the holes that paint leaves where the
    // place already holds the colour.
    int Disc(int cx, int cy, double r, int colour, double aspect = kDefaultAspect);
    // Row-by-row 4-connected fill up to the border colour. A row whose run is
    // already entirely in the fill colour does not spread the fill.
    int Paint(int x, int y, int fill, int border);
    Image Get(int x1, int y1, int x2, int y2) const;
    int Put(int x, int y, const Image& image, PutMode mode);

private:
    std::uint8_t Clamp(int colour) const;
    void Write(int x, int y, std::uint8_t c) { pixels_[y * kScreenWidth + x] = c; }
    std::uint8_t Read(int x, int y) const { return pixels_[y * kScreenWidth + x]; }
    int PlotClipped(std::int64_t x, std::int64_t y, std::uint8_t c);
    int HorizontalRun(std::int64_t x1, std::int64_t x2, std::int64_t y, std::uint8_t c);

    std::array<std::uint8_t, kScreenPixels> pixels_{};
    int colourCount_ = 16;
    std::uint64_t version_ = 0;
};

}  // namespace nubelia
