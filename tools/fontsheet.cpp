#include "tools/fontsheet.hpp"

#include <span>
#include <string>

#include "engine/text/credits.hpp"
#include "engine/draw/graphics.hpp"
#include "engine/text/text.hpp"

namespace nubelia {

namespace {

constexpr int kLabel = 8;        // dark grey: indices and cell marks
constexpr int kBase = 1;         // the letter an overlay is laid over
constexpr int kGlyph = 15;       // glyphs at scale 4
constexpr int kMagnified = 14;   // glyphs at scale 8
constexpr int kTitle = 11;

// Draws a glyph with its pen on (x, y) at a scale, as the renderer would.
void Glyph(Graphics& gfx, std::string_view commands, int x, int y, int scale, int colour) {
    CommandPen& pen = gfx.Pen();
    pen.SetScale(scale);
    pen.SetColour(colour);
    pen.Place(x, y);
    gfx.DrawCommands(commands);
    pen.SetScale(4);
}

struct Layout {
    int base;  // the entry of the letter O, which overlays are laid over
    int perRow;
    int pitchX;
    int pitchY;
    int top;
    int scale;
    int colour;
};

// A grid of glyphs: a row label with the first index of each row, a dot
// where each cell's pen starts, and overlays laid over a dim letter so
// their place above it shows.
template <typename Label, typename IsOverlay>
int Grid(Graphics& gfx, std::span<const std::string> glyphs, const Layout& l, Label label, IsOverlay overlay) {
    const int count = static_cast<int>(glyphs.size());
    const int left = 20;
    int y = l.top;
    for (int first = 0; first < count; first += l.perRow) {
        label(0, y + (l.scale == 8 ? 3 : 0), first);
        for (int i = first; i < count && i < first + l.perRow; ++i) {
            const int x = left + (i - first) * l.pitchX;
            gfx.PSet(x - 1, y - 1, kLabel);
            if (overlay(i)) Glyph(gfx, glyphs[static_cast<std::size_t>(l.base)], x, y, l.scale, kBase);
            Glyph(gfx, glyphs[static_cast<std::size_t>(i)], x, y, l.scale, l.colour);
        }
        y += l.pitchY;
    }
    return y;
}

}  // namespace

void DrawLessonFontSheet(Graphics& gfx, const GlyphTable& glyphs) {
    TextState text;
    const auto label = [&](int x, int y, int index) {
        text = TextState{static_cast<double>(x), static_cast<double>(y), kLabel, 0};
        DrawText(gfx, glyphs, text, kLessonText, std::to_string(index));
    };
    const auto overlay = [](int i) { return i == 7 || i == 62 || i == 63 || i == 64 || i == 70; };
    text = TextState{20, 1, kTitle, 0};
    DrawText(gfx, glyphs, text, kLessonText, "GLYPHS OF ALFA.DAT - SCALE 4 AND 8");
    const std::span<const std::string> all(glyphs);
    constexpr int kO = 'O' - 32;
    const int next = Grid(gfx, all, Layout{kO, 16, 18, 13, 16, 4, kGlyph}, label, overlay);
    Grid(gfx, all, Layout{kO, 20, 15, 22, next + 4, 8, kMagnified}, label, overlay);
}

void DrawMenuFontSheet(Graphics& gfx, const MenuGlyphTable& glyphs) {
    TextState text;
    const auto label = [&](int x, int y, int index) {
        text = TextState{static_cast<double>(x), static_cast<double>(y), kLabel, 0};
        MenuText(gfx, glyphs, text, kPresentationText, std::to_string(index));
    };
    const auto overlay = [](int i) { return i == 46 || i == 48 || i == 52 || i == 57; };
    text = TextState{20, 1, kTitle, 0};
    MenuText(gfx, glyphs, text, kPresentationText, "MENU GLYPHS - SCALE 4 AND 8");
    // Slots 64 and 65 are the credit lines, shown as the menu draws them.
    const std::span<const std::string> drawn(glyphs.data(), 64);
    constexpr int kO = 'O' - 48;
    const int next = Grid(gfx, drawn, Layout{kO, 16, 18, 13, 16, 4, kGlyph}, label, overlay);
    const int after = Grid(gfx, drawn, Layout{kO, 20, 15, 22, next + 4, 8, kMagnified}, label, overlay);
    for (int i = 0; i < 2; ++i) {
        const CreditLine line = MenuCreditLine(i);
        text = TextState{20, static_cast<double>(after + 10 * i), kGlyph, line.offset};
        MenuText(gfx, glyphs, text, kPresentationText, line.stored);
    }
}

}  // namespace nubelia
