// The lesson's own routines: its text pages and prompts, the figures several
// screens redraw, the calculator's header and its range message.

#include <string>

#include "lessons/lizo6/lizo6.hpp"

namespace nubelia::lizo6 {

void Lizo6::TextPage(const ProsePage& page) {
    Paragraph(page);
    ContinueWait();
}

// This lesson's prompt and text area are the frame's standard ones.
void Lizo6::ContinueWait() { ContinuePrompt(); }

void Lizo6::ContinueShow() {
    gfx.Box(60, 190, 250, 199, ColourMap(2));
    DrawTextAt(65, 192, ColourMap(10), "TECLE UMA LETRA PARA CONTINUAR.");
}

void Lizo6::ClearText() { ClearLowerArea(); }

void Lizo6::HourAngleArc(int colour) { gfx.Circle(80, 60, 64, colour, ArcSpan{4.1, 5.3}, 0.2); }

void Lizo6::AzimuthFigure(int colour) {
    gfx.Circle(80, 59, 30, colour, ArcSpan{5.8, 1.2}, 0.3);
    gfx.Line(106, 61, 108, 64, colour);
    gfx.Line(108, 64, 112, 61, colour);
    DrawTextAt(115, 53, colour, "A");
    gfx.Line(80, 60, 150, 35, ColourMap(14));
    DrawTextAt(133, 60, ColourMap(5), "Sa");
}

void Lizo6::HeaderBar() {
    gfx.Cls();
    gfx.FillBox(0, 0, 319, 18, ColourMap(15));
    DrawTextAt(60, 7, ColourMap(1), "POSI[]O DO SOL NA ABO'BADA CELESTE");
    gfx.Box(2, 2, 317, 16, ColourMap(9));
}

void Lizo6::RangeError(std::string_view message) {
    DrawTextAt(70, 190, ColourMap(13), message);
    Delay(0.5);
    gfx.FillBox(0, 180, 319, 199, 0);
    text.colour = ColourMap(10);
}

void Lizo6::StripSpaces(std::string_view s, int y) {
    std::string bare;
    for (const char c : s)
        if (c != ' ') bare += c;
    DrawTextAt(20, y, ColourMap(9), bare);
}

}  // namespace nubelia::lizo6
