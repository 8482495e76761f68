#pragma once
// The picture of a computer — monitor with a picture on it, system unit,
// keyboard — that the lessons' title screen and the menu screen share.

namespace nubelia {

class Display;
class Graphics;

// Colour numbers as drawn, and where the picture sits; the menu's differs
// from the title screen's in these only.
struct ComputerStyle {
    int dx = 0;              // moved this far to the right
    int casing;              // monitor, system unit and keyboard
    int screen;              // the monitor's screen
    int lamp;                // the monitor's lamp
    int knobCentre;
    int floppyLabel;         // the small box left on the system unit
    int driveSlots;
    int driveDoors;          // the drive outlines and the grille lines
    int grille;
    int unitLamp;
    int picture;             // the picture on the screen
    int pictureLine;         // the line across it
    int streakShift;         // how far the black streaks move with the picture
    int keyboardLines;       // key separators and the two short lines
    int keys;                // the two key pixels
};

void DrawComputer(Graphics& gfx, const ComputerStyle& style);

// The picture as the lessons' title screen draws it, and as the menu does.
ComputerStyle TitleScreenComputer(const Display& display);
ComputerStyle MenuScreenComputer(const Display& display);

}  // namespace nubelia
