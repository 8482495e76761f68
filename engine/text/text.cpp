#include "engine/text/text.hpp"

#include <cmath>

#include "engine/console/console.hpp"
#include "engine/console/costs.hpp"
#include "engine/draw/graphics.hpp"
#include "engine/pixels/surface.hpp"

namespace nubelia {

namespace {

constexpr int kCell = 6;
constexpr int kLineFeed = 12;
constexpr int kMenuLineBreak = 10;
constexpr int kMenuSpace = 5;

// Lesson glyph indices with a meaning of their own.
constexpr int kNewLine = 3;       // #
constexpr int kLower = 4;         // $
constexpr int kRaise = 6;         // &
constexpr int kBar = 92;          // | draws the overlay of entry 70
constexpr int kOverlayBar = 70;

// One glyph drawn as its command string would draw it after "S4 C colour
// BM x,y": the pen is placed directly, so that a cell left of or above the
// screen is clipped like any other instead of turning into a relative move.
void DrawGlyph(Graphics& gfx, std::string_view glyph, int colour, double x, double y) {
    CommandPen& pen = gfx.Pen();
    pen.SetScale(4);
    pen.SetColour(colour);
    pen.Place(Px(x), Px(y));
    gfx.DrawCommands(glyph);
}

void Trace(Graphics& gfx, const TextState& text, std::string_view s) {
    if (Console* console = gfx.Host()) {
        console->TraceText(Px(text.x), Px(text.y), text.colour, s);
        console->Charge(cost::kGlyph * static_cast<double>(s.size()));
    }
}

}  // namespace

void DrawText(Graphics& gfx, const GlyphTable& glyphs, TextState& text, const LessonTextRules& rules,
              std::string_view s) {
    Trace(gfx, text, s);
    for (const char ch : s) {
        const double code = static_cast<unsigned char>(ch);
        int c = static_cast<int>(std::nearbyint(code - 32 - text.codeOffset));
        if (c == kNewLine) {
            text.x = 0;
            text.y += kLineFeed;
            continue;
        }
        if (c == kLower || c == kRaise) {
            text.y += c == kLower ? 3 : -3;
            continue;
        }
        if (c == kBar) c = kOverlayBar;
        if (IsLessonOverlay(c, rules)) text.x -= kCell;
        // A code outside the table takes its cell and draws nothing.
        if (c >= 0 && c < kLessonGlyphs) DrawGlyph(gfx, glyphs[static_cast<std::size_t>(c)], text.colour, text.x, text.y);
        text.x += kCell;
        if (text.x > rules.wrapAfter) {
            text.x = 0;
            text.y += kLineFeed;
        }
    }
}

void MenuText(Graphics& gfx, const MenuGlyphTable& glyphs, TextState& text, const MenuTextRules& rules,
              std::string_view s) {
    Trace(gfx, text, s);
    for (const char ch : s) {
        int c = static_cast<int>(std::nearbyint(static_cast<unsigned char>(ch) - 48.0 - text.codeOffset));
        bool draw = true;
        if (c == -13) {  // #
            text.x = rules.margin;
            text.y += kMenuLineBreak;
            continue;
        }
        if (c == -9) {  // ' laid over the preceding cell
            c = 52;
            text.x -= kCell;
        } else if (c == -12) {  // $ an overlay bar
            c = 57;
            text.x -= kCell;
        } else if (c == 46) {  // ^
            text.x -= kCell;
        } else if (c == -7) {
            c = 53;  // )
        } else if (c == -8) {
            c = 54;  // (
        } else if (c == -3) {
            c = 55;  // -
        } else if (c == 48) {
            text.x -= kCell;  // backquote
        } else if (c == 54) {
            c = 58;  // f
        } else if (c == 55) {
            c = 59;  // g
        } else if (c == -16) {  // space: narrower than a cell
            text.x += kMenuSpace;
            draw = false;
        } else if (c < 0) {
            c = -c + 45;
        }
        if (draw) {
            // Slots 64 and 65 hold the credit texts, not glyphs.
            if (c >= 0 && c < 64) DrawGlyph(gfx, glyphs[static_cast<std::size_t>(c)], text.colour, text.x, text.y);
            text.x += kCell;
        }
        const bool wraps = rules.page == MenuPage::Menu ? text.x > 310 : text.x >= 310;
        if (wraps) {
            text.x = rules.margin;
            text.y += kLineFeed;
        }
    }
}

}  // namespace nubelia
