/*
 * Carries out each drawing call on the surface first, because the pixel count the surface hands
 * back is what sets the price of the call. An omitted colour becomes the foreground on the way in.
 * Clearing, filled boxes and Paint also notify the console, if there is one, after the charge.
 */
#include "engine/draw/graphics.hpp"

#include "engine/console/console.hpp"
#include "engine/console/costs.hpp"

namespace nubelia {

Graphics::Graphics(Surface& surface, Console* console) : surface_(surface), console_(console) {}

// The colour is kept twice: foreground_ serves calls made without a colour, pen_ holds its own for
// command strings. Setting only one would let the two disagree.
void Graphics::SetForeground(int colour) {
    foreground_ = colour;
    pen_.SetColour(colour);
}

void Graphics::Charge(double seconds) {
    if (console_) console_->Charge(seconds);
}

// With a pixel count of 0 the call still costs kCall.
void Graphics::ChargeCall(int pixels) { Charge(cost::kCall + pixels * cost::kPixel); }

void Graphics::Cls() {
    ChargeCall(surface_.Clear(0));
    if (console_) console_->ScreenCleared();
}

void Graphics::PSet(int x, int y, std::optional<int> colour) { ChargeCall(surface_.PSet(x, y, Colour(colour))); }

void Graphics::Line(int x1, int y1, int x2, int y2, std::optional<int> colour) {
    ChargeCall(surface_.Line(x1, y1, x2, y2, Colour(colour)));
}

void Graphics::Box(int x1, int y1, int x2, int y2, std::optional<int> colour) {
    ChargeCall(surface_.Box(x1, y1, x2, y2, Colour(colour)));
}

void Graphics::FillBox(int x1, int y1, int x2, int y2, std::optional<int> colour) {
    ChargeCall(surface_.FillBox(x1, y1, x2, y2, Colour(colour)));
    // A filled box is how the programs wipe a text away.
    if (console_) console_->AreaPainted(ScreenBox::Spanning(x1, y1, x2, y2));
}

void Graphics::Circle(int cx, int cy, double r, std::optional<int> colour, std::optional<ArcSpan> arc,
                      double aspect) {
    ChargeCall(surface_.Circle(cx, cy, r, Colour(colour), arc, aspect));
}

void Graphics::Disc(int cx, int cy, double r, std::optional<int> colour, double aspect) {
    ChargeCall(surface_.Disc(cx, cy, r, Colour(colour), aspect));
}

int Graphics::Paint(int x, int y, int fill, int border) {
    const int painted = surface_.Paint(x, y, fill, border);
    ChargeCall(painted);
    if (console_) console_->TracePaint(x, y, fill, border, painted);
    return painted;
}

Image Graphics::Get(int x1, int y1, int x2, int y2) {
    Image image = surface_.Get(x1, y1, x2, y2);
    // Charged by the area of the returned image, since Get yields no pixel count.
    ChargeCall(image.width * image.height);
    return image;
}

void Graphics::Put(int x, int y, const Image& image, PutMode mode) { ChargeCall(surface_.Put(x, y, image, mode)); }

CommandPen::Outcome Graphics::DrawCommands(std::string_view commands) {
    const CommandPen::Outcome out = pen_.Draw(surface_, commands);
    // ChargeCall does not fit here: a string pays one kCall, then for its commands as well as its
    // pixels.
    Charge(cost::kCall + out.commands * cost::kCommand + out.pixels * cost::kPixel);
    return out;
}

}  // namespace nubelia
