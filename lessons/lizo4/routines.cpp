// The lesson's own routines: its prompts, its pages of prose, the loop of
// its animations, and the figures several screens draw — the axes of a
// frame, the globe with its continent and the plane of the horizon.

#include <string>

#include "engine/console/console.hpp"
#include "lessons/lizo4/data.hpp"
#include "lessons/lizo4/globe.hpp"
#include "lessons/lizo4/lizo4.hpp"

namespace nubelia::lizo4 {

namespace {

constexpr std::string_view kContinueText = "TECLE UMA LETRA PARA CONTINUAR.";
// The tone of the table tennis ball: a click that lasts one clock tick.
constexpr double kToneHz = 255;

}  // namespace

GlyphSwap::GlyphSwap(GlyphTable& table, int entry, std::string_view glyph)
    : table_(table), entry_(entry), kept_(table[static_cast<std::size_t>(entry)]) {
    table_[static_cast<std::size_t>(entry_)] = std::string(glyph);
}

GlyphSwap::~GlyphSwap() { table_[static_cast<std::size_t>(entry_)] = kept_; }

// ---- prompts ----

void Lizo4::ShowPrompt(int textColour, int boxColour) {
    gfx.Box(60, 190, 250, 199, boxColour);
    DrawTextAt(65, 192, textColour, kContinueText);
}

void Lizo4::PromptAndWaitRed() {
    gfx.FillBox(60, 190, 250, 199, ColourMap(12));
    DrawTextAt(65, 192, ColourMap(15), kContinueText);
    WaitKey();
    ClearLowerArea();
}

void Lizo4::PromptAndClear(int textColour, int boxColour) {
    ShowPrompt(textColour, boxColour);
    WaitKey();
    gfx.Cls();
}

void Lizo4::ClearMiddleArea() { gfx.FillBox(0, 123, 319, 199, 0); }

// ---- pages, animations, sound ----

void Lizo4::Page(const ProsePage& page) { Paragraph(page); }

void Lizo4::PageIn(const ProsePage& page, int colour) { DrawTextAt(page.x, page.y, colour, page.text); }

void Lizo4::PageGoingOn(const ProsePage& page, int colour) {
    text.colour = colour;
    DrawText(page.text);
}

void Lizo4::UntilKey(const std::function<void()>& frame) {
    do {
        frame();
    } while (!KeyPressed());
}

void Lizo4::Tone() { console.Beep(kToneHz, kClockTick); }

void Lizo4::Draw(int x, int y, int colour, std::string_view moves) {
    std::string s = "BM" + std::to_string(x) + "," + std::to_string(y) + "C" + std::to_string(colour);
    s.append(moves);
    gfx.DrawCommands(s);
}

void Lizo4::Labels(int colour, std::initializer_list<Label> labels) {
    for (const Label& l : labels) DrawTextAt(l.x, l.y, colour, l.text);
}

void Lizo4::SetVectorArrow() { glyphs[kArrowEntry] = std::string(kVectorArrowGlyph); }

// ---- figures ----

void Lizo4::AxesFigure(int x, int y, int colour) {
    Draw(x, y, colour, "NU24Nh14NR23");
    DrawTextAt(x + 3, y - 24, colour, "Z");
    DrawTextAt(x + 17, y + 3, colour, "X");
    DrawTextAt(x - 14, y - 20, colour, "Y");
}

void Lizo4::GlobeWithContinent(int dx) {
    // In four colours the land takes the coast's colour.
    DrawGlobeWithContinent(gfx, dx, {ColourMap(2), CgaMode() ? ColourMap(2) : ColourMap(10), ColourMap(9)});
}

void Lizo4::HorizonPlane() {
    gfx.Disc(60, 80, 50, ColourMap(11), 0.4);
    // The zenith, east and north axes of the observer, with their heads.
    Draw(60, 80, ColourMap(13), "U40NF3NG3D40R59NG3NH3L59H25ND3NR3");
    DrawTextAt(66, 35, ColourMap(13), "Z");
    DrawTextAt(10, 110, ColourMap(11), "PLANO DO HORIZONTE");
}

void Lizo4::Points(const std::vector<Point>& points, int colour) {
    for (const Point p : points) gfx.PSet(p.x, p.y, colour);
}

}  // namespace nubelia::lizo4
