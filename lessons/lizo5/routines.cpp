// The lesson's own routines: its text pages and prompts, its delay, and
// its blinks.

#include "engine/console/console.hpp"
#include "lessons/lizo5/lizo5.hpp"

namespace nubelia::lizo5 {

namespace {

// The blinks that have no delay ran as fast as the series' machine could
// redraw them and look at the keyboard: some tenths of a second a cycle.
// Modelled here so that on a fast machine they still blink visibly, at
// that pace, instead of flickering faster than the screen is shown.
constexpr double kUndelayedLoopCost = 0.08;

}  // namespace

void Lizo5::TextPage(const ProsePage& page, int textColour, int box) {
    Paragraph(page);
    ContinueWait(textColour, box);
}

void Lizo5::ContinueShow() {
    gfx.Box(60, 190, 250, 199, ColourMap(10));
    DrawTextAt(65, 192, ColourMap(10), "TECLE UMA LETRA PARA CONTINUAR.");
}

void Lizo5::ContinueWait() {
    gfx.Box(60, 190, 250, 199, BoxColour);
    DrawTextAt(65, 192, text.colour, "TECLE UMA LETRA PARA CONTINUAR.");
    WaitKey();
    ClearText();
}

void Lizo5::ContinueWait(int textColour, int box) {
    text.colour = ColourMap(textColour);
    BoxColour = Visible(box);
    ContinueWait();
}

void Lizo5::ClearText() { gfx.FillBox(0, 133, 319, 199, 0); }

void Lizo5::PaceUndelayedLoop() { console.Charge(kUndelayedLoopCost); }

void Lizo5::BlinkBetween(const std::function<void(int)>& draw, int first, int second, double delay) {
    Blink(
        [&](int phase) {
            text.colour = ColourMap(phase == 0 ? first : second);
            draw(text.colour);
            if (delay <= 0) PaceUndelayedLoop();
        },
        delay);
}

}  // namespace nubelia::lizo5
