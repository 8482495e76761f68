// The lesson's own routines: its text pages and its three prompts, the
// clearing of its text area, its delays and random numbers.

#include "engine/console/console.hpp"
#include "lessons/lizo8/lizo8.hpp"

namespace nubelia::lizo8 {

namespace {

constexpr std::string_view kPrompt = "TECLE UMA LETRA PARA CONTINUAR.";

}  // namespace

void Lizo8::TextPage(const ProsePage& page) {
    Paragraph(page);
    ContinueWait();
}

void Lizo8::ShownPage(const ProsePage& page) {
    Paragraph(page);
    ContinueShow();
}

void Lizo8::ContinueWait() {
    gfx.Box(60, 190, 252, 199, ColourMap(1));
    DrawTextAt(65, 192, ColourMap(9), kPrompt);
    WaitKey();
    ClearText();
}

// The prompt of a page whose figure goes on moving: it returns at once.
// Its literal yellow is white in four colours.
void Lizo8::ContinueShow() {
    gfx.Box(60, 190, 252, 199, ColourMap(2));
    DrawTextAt(65, 192, 14, kPrompt);
}

// The prompt that leaves the page standing for the next screen to clear.
void Lizo8::ContinueKeep() {
    gfx.Box(60, 190, 252, 199, ColourMap(3));
    DrawTextAt(65, 192, ColourMap(10), kPrompt);
    WaitKey();
}

void Lizo8::ClearText() { gfx.FillBox(0, 134, 319, 199, 0); }

// Seeded once, when the lesson starts.

}  // namespace nubelia::lizo8
