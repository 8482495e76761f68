// Figures several screens draw: clouds from their stored arcs, the box of
// air, the flask, command strings put at a place.

#include <string>

#include "lessons/lizo8/data.hpp"
#include "lessons/lizo8/lizo8.hpp"

namespace nubelia::lizo8 {

std::string At(int x, int y, int colour, std::string_view moves) {
    std::string s = "BM" + std::to_string(x) + "," + std::to_string(y) + "C" + std::to_string(colour);
    return s.append(moves);
}

void Lizo8::Cloud(const CloudShape& shape, int cx, int cy, int outline, int fill) {
    for (const CloudArc& a : shape.arcs)
        gfx.Circle(cx + a.dx, cy + a.dy, a.r, outline, ArcSpan{a.start, a.end}, a.aspect);
    if (shape.hasBase) gfx.Line(cx + shape.baseFrom.x, cy + shape.baseFrom.y, cx + shape.baseTo.x, cy + shape.baseTo.y, outline);
    gfx.Paint(cx + shape.inside.x, cy + shape.inside.y, fill, outline);
}

// The box of air, solid in its colour with its three near edges in black.
void Lizo8::AirBox(int colour) {
    gfx.DrawCommands(At(30, 70, colour, kAirBox));
    gfx.Paint(50, 100, colour, colour);
    gfx.DrawCommands(At(30, 70, 0, kAirBoxEdges));
}

// The box of air with the little box of its vapour in a corner, each of
// the little box's three faces painted on its own.
void Lizo8::DryAirBox() {
    AirBox(ColourMap(15));
    gfx.DrawCommands(At(75, 70, 0, kVapourBox));
    for (const Spot face : {Spot{77, 75}, Spot{80, 67}, Spot{83, 72}}) gfx.Paint(face.x, face.y, ColourMap(11), 0);
    gfx.DrawCommands(At(75, 70, 0, kVapourBoxEdges));
}

void Lizo8::Flask(int x, int y, int colour) { gfx.DrawCommands(At(x, y, colour, kFlask)); }

}  // namespace nubelia::lizo8
