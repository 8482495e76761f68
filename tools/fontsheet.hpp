#pragma once
// Sheets that show every glyph of a table in a labelled grid, at the size
// the texts use and magnified, for reviewing the fonts by eye.

#include "engine/text/glyphs.hpp"

namespace nubelia {

class Graphics;

void DrawLessonFontSheet(Graphics& gfx, const GlyphTable& glyphs);
void DrawMenuFontSheet(Graphics& gfx, const MenuGlyphTable& glyphs);

}  // namespace nubelia
