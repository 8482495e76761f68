/*
 * Paints a computer in four passes that read one ComputerStyle, which the menu's function derives
 * from the title screen's. Later shapes cover earlier ones, so the monitor's filled screen has to
 * be there before the picture goes onto it. Coordinates are those of the unshifted computer; the
 * style's offsets are added to x alone.
 */
#include "engine/frame/picture.hpp"

#include <string>

#include "engine/draw/display.hpp"
#include "engine/draw/graphics.hpp"
#include "engine/pixels/numbertext.hpp"

namespace nubelia {

namespace {

void Monitor(Graphics& g, const ComputerStyle& s) {
    const int d = s.dx;
    g.FillBox(20 + d, 15, 80 + d, 50, s.casing);
    g.FillBox(23 + d, 17, 67 + d, 48, s.screen);
    for (const int y : {30, 37, 44}) {
        // The fill spreads inside the black ring, so the centre pixel is set last or it would be
        // painted over.
        g.Circle(75 + d, y, 2, 0);
        g.Paint(75 + d, y, 0, 0);
        g.PSet(75 + d, y, s.knobCentre);
    }
    g.FillBox(74 + d, 18, 76 + d, 20, s.lamp);
}

void SystemUnit(Graphics& g, const ComputerStyle& s) {
    const int d = s.dx;
    g.FillBox(10 + d, 52, 90 + d, 69, s.casing);
    g.FillBox(33 + d, 54, 87 + d, 67, 0);
    g.FillBox(15 + d, 54, 25 + d, 56, s.floppyLabel);
    for (int y = 60; y <= 66; y += 2) {
        g.Line(13 + d, y, 19 + d, y, 0);
        g.Line(22 + d, y, 28 + d, y, 0);
    }
    g.Line(35 + d, 58, 55 + d, 58, s.driveSlots);
    g.Line(35 + d, 64, 55 + d, 64, s.driveSlots);
    g.Box(41 + d, 56, 49 + d, 60, s.driveDoors);
    g.Box(41 + d, 62, 49 + d, 66, s.driveDoors);
    for (int x = 68; x <= 82; x += 2) {
        g.Line(x + d, 56, x + d, 59, s.grille);
        g.Line(x + d, 62, x + d, 65, s.grille);
    }
    g.PSet(64 + d, 56, s.unitLamp);
}

void PictureOnScreen(Graphics& g, const ComputerStyle& s) {
    const int d = s.dx;
    // The first corner is repeated at the end so that six lines close the outline, which has to
    // hold in the fill that follows.
    const int corners[][2] = {{25, 27}, {38, 26}, {50, 19}, {60, 37}, {49, 44}, {34, 45}, {25, 27}};
    for (int i = 0; i + 1 < 7; ++i)
        g.Line(corners[i][0] + d, corners[i][1], corners[i + 1][0] + d, corners[i + 1][1], s.picture);
    g.Paint(30 + d, 30, s.picture, s.picture);
    g.Line(49 + d, 44, 40 + d, 26, s.pictureLine);
    const int e = s.streakShift;
    int k = 0;
    // k grows between the two streaks of a pair: with no shift the first pair starts at x 29 and
    // 45, the seventh at 35 and 51.
    for (int y = 29; y <= 41; y += 2) {
        g.Line(29 + k + e, y, 36 + k + e, y - 1, 0);
        ++k;
        g.Line(44 + k + e, y - 3, 49 + k + e, y - 6, 0);
    }
}

void Keyboard(Graphics& g, const ComputerStyle& s) {
    const int d = s.dx;
    // At scale 4 the pen starts at 21,71 and five g2 moves bring it to 11,81; the n before each r
    // returns it to the left edge.
    g.DrawCommands("bm " + std::to_string(21 + d) + ",71 c" + NumberText(s.casing) +
                   "nr59g2nr63g2nr67g2nr71g2nr75g2r79nh10d1l79");
    int k = -5;
    // k tilts the separators: the first runs from 19,82 to 24,72, the one at x 44 is upright.
    for (int x = 24; x <= 76; x += 4) {
        g.Line(x + k + d, 82, x + d, 72, s.keyboardLines);
        ++k;
    }
    g.Line(30 + d, 80, 70 + d, 80, 0);
    g.Line(70 + d, 72, 80 + d, 72, s.keyboardLines);
    g.Line(21 + d, 72, 31 + d, 72, s.keyboardLines);
    // These pixels lie on the line from 70 to 80, so they come after it.
    g.PSet(74 + d, 72, s.keys);
    g.PSet(78 + d, 72, s.keys);
}

}  // namespace

void DrawComputer(Graphics& gfx, const ComputerStyle& style) {
    Monitor(gfx, style);
    SystemUnit(gfx, style);
    PictureOnScreen(gfx, style);
    Keyboard(gfx, style);
}

ComputerStyle TitleScreenComputer(const Display& display) {
    const auto map = [&](int n) { return display.ColourMap(n); };
    // Apart from dx the fields have no default, so each of them must be set before the style is
    // returned.
    ComputerStyle style;
    style.casing = map(7);
    style.screen = map(8);
    style.lamp = map(12);
    style.knobCentre = map(15);
    style.floppyLabel = map(3);
    style.driveSlots = map(9);
    style.driveDoors = map(1);
    style.grille = map(1);
    style.unitLamp = map(12);
    style.picture = map(15);
    style.pictureLine = map(7);
    style.streakShift = 0;
    style.keyboardLines = map(7);
    style.keys = map(12);
    return style;
}

ComputerStyle MenuScreenComputer(const Display& display) {
    // The title screen's computer, ten pixels to the right, with a dark
    // screen and its own lamp and grille colours.
    ComputerStyle style = TitleScreenComputer(display);
    style.dx = 10;
    style.screen = 0;
    style.lamp = display.ColourMap(2);
    style.grille = display.ColourMap(9);
    style.pictureLine = 0;
    // One less than dx, so the streaks sit one pixel further left within the menu's picture.
    style.streakShift = 9;
    style.keyboardLines = 7;
    style.keys = 12;
    return style;
}

}  // namespace nubelia
