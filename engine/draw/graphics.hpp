#pragma once
// The drawing calls of the programs: the surface's primitives, the command
// pen and the default foreground colour, each call charging its modelled
// cost to the console's clock.

#include <optional>
#include <string_view>

#include "engine/pixels/commands.hpp"
#include "engine/pixels/surface.hpp"

namespace nubelia {

class Console;

class Graphics {
public:
    // Without a console (tools) nothing is charged or traced.
    Graphics(Surface& surface, Console* console);

    Surface& Screen() { return surface_; }
    const Surface& Screen() const { return surface_; }
    Console* Host() { return console_; }

    // The colour of lines, boxes and points drawn without one.
    void SetForeground(int colour);
    int Foreground() const { return foreground_; }

    void Cls();
    void PSet(int x, int y, std::optional<int> colour = std::nullopt);
    void Line(int x1, int y1, int x2, int y2, std::optional<int> colour = std::nullopt);
    void Box(int x1, int y1, int x2, int y2, std::optional<int> colour = std::nullopt);
    void FillBox(int x1, int y1, int x2, int y2, std::optional<int> colour = std::nullopt);
    void Circle(int cx, int cy, double r, std::optional<int> colour = std::nullopt,
                std::optional<ArcSpan> arc = std::nullopt, double aspect = kDefaultAspect);
    // A filled ellipse of Circle's radii, whatever lies under it.
    void Disc(int cx, int cy, double r, std::optional<int> colour = std::nullopt, double aspect = kDefaultAspect);
    // Returns how many pixels the fill changed.
    int Paint(int x, int y, int fill, int border);
    // The colour at a pixel, -1 off the screen.
    int Point(int x, int y) const { return surface_.At(x, y); }
    Image Get(int x1, int y1, int x2, int y2);
    void Put(int x, int y, const Image& image, PutMode mode = PutMode::Xor);

    CommandPen::Outcome DrawCommands(std::string_view commands);
    CommandPen& Pen() { return pen_; }

private:
    void Charge(double seconds);
    void ChargeCall(int pixels);
    int Colour(std::optional<int> colour) const { return colour.value_or(foreground_); }

    Surface& surface_;
    Console* console_;
    CommandPen pen_;
    int foreground_ = 15;
};

}  // namespace nubelia
