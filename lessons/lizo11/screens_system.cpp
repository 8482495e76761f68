// The frontal system seen from above on the map of South America, the ship
// that sails across one while its pressure and temperature are plotted, and
// the closing fan.

#include <cmath>
#include <string>

#include "engine/pixels/numbertext.hpp"
#include "lessons/lizo11/figures.hpp"
#include "lessons/lizo11/lizo11.hpp"
#include "lessons/lizo11/texts.hpp"

namespace nubelia::lizo11 {

namespace {

// The cloud cover of a frontal system as on the plan view; the ship's map
// draws the same one 100 pixels left and 40 up.
struct Cloud {
    int x, y, r;
};
constexpr Cloud kCloudClusters[] = {
    {148, 84, 4}, {156, 118, 3}, {153, 100, 3}, {136, 89, 4}, {140, 102, 3}, {123, 103, 3}, {143, 84, 6}, {148, 82, 5},
};

// The coast of the continent west of the outline, on the plan view.
constexpr ScreenPoint kWestCoast[] = {{60, 0}, {40, 35}, {50, 60}, {75, 80}, {87, 137}, {140, 137}};

void CloudClusters(Graphics& gfx, int dx, int dy, int white) {
    for (const Cloud& c : kCloudClusters) gfx.Disc(c.x + dx, c.y + dy, c.r, white);
}

// The bands along the two fronts, the cyclone's hook and the fronts
// themselves, shifted like CloudCover.
void CloudBands(Graphics& gfx, int dx, int dy, int white, int cold, int warm) {
    int y = 82;
    for (int x = 155; x <= 190; x += 6, y += 4) gfx.Disc(x + dx, y + dy, 5, white);
    for (int x = 190; x <= 240; x += 9, --y) gfx.Disc(x + dx, y + dy, 8, white);
    gfx.Circle(190 + dx, 120 + dy, 15, white, ArcSpan{1.2, 4.8});
    gfx.Circle(197 + dx, 106 + dy, 17, white, ArcSpan{4.1, 6.21});
    gfx.Circle(190 + dx, 116 + dy, 19, white, ArcSpan{4.5, 6.28});
    gfx.Paint(190 + dx, 120 + dy, white, white);
    gfx.Circle(150 + dx, 143 + dy, 60, cold, ArcSpan{0.3, 1.9}, 1.4);
    gfx.Circle(241 + dx, 125 + dy, 50, warm, ArcSpan{1.6, 3.14}, 0.5);
}

}  // namespace

// ---- 12. the plan view of a frontal system ----

int Lizo11::PlanView() {
    // Screen 11 ends on its page and its choice: the whole screen goes.
    gfx.Cls();
    gfx.FillBox(0, 0, 319, 137, ColourMap(11));
    for (std::size_t i = 1; i < std::size(kWestCoast); ++i)
        gfx.Line(kWestCoast[i - 1].x, kWestCoast[i - 1].y, kWestCoast[i].x, kWestCoast[i].y, ColourMap(2));
    DrawOutline(kPlanViewMap, ColourMap(2));
    gfx.Paint(130, 20, ColourMap(2), ColourMap(2));
    gfx.Paint(90, 136, ColourMap(3), ColourMap(2));
    CloudClusters(gfx, 0, 0, ColourMap(15));
    CloudBands(gfx, 0, 0, ColourMap(15), ColourMap(9), ColourMap(12));
    gfx.Circle(188, 123, 10, 0);
    gfx.Circle(186, 123, 20, 0);
    DrawTextAt(184, 119, ColourMap(1), "B");
    DrawTextAt(135, 106, ColourMap(3), "AR FRIO");
    DrawTextAt(200, 88, ColourMap(4), "AR QUENTE");
    DrawPage(texts::kPlanView, 15);
    ContinueNext();
    return 13;
}

// ---- 13. crossing a frontal system ----

void Lizo11::Voyage() {
    // Each step puts the ship on the map and on the graph by exclusive-or,
    // plots the two traces and puts the ships again, which takes them off
    // and leaves the picture as it was.
    for (const VoyageStep& step : VoyageTrace()) {
        const int i = step.step;
        gfx.Put(i, 60, shipSprite_, PutMode::Xor);
        gfx.Put(i + 160, 62, shipSprite_, PutMode::Xor);
        if (!CgaMode()) Delay(0.1);
        gfx.PSet(i + 170, Px(step.pressureY), ColourMap(9));
        gfx.PSet(i + 170, Px(step.temperatureY), ColourMap(10));
        gfx.Put(i, 60, shipSprite_, PutMode::Xor);
        gfx.Put(i + 160, 62, shipSprite_, PutMode::Xor);
    }
}

int Lizo11::ShipCrossing() {
    gfx.Cls();
    // The map: the warm sector, and the cold air behind the cold front and
    // ahead of the warm one.
    gfx.Box(0, 0, 160, 120, ColourMap(9));
    gfx.Paint(1, 1, ColourMap(12), ColourMap(9));
    gfx.Circle(50, 103, 60, ColourMap(9), ArcSpan{0.3, 1.8}, 1.4);
    gfx.Circle(141, 85, 51, ColourMap(9), ArcSpan{1.2, 3.14}, 0.5);
    gfx.Line(0, 55, 45, 43, ColourMap(9));
    gfx.Paint(2, 110, ColourMap(9), ColourMap(9));

    CloudClusters(gfx, -100, -40, ColourMap(15));
    for (int x = 5, y = 55; x <= 35; x += 10, y -= 3) gfx.Disc(x, y, 5, ColourMap(15));
    gfx.Line(0, 55, 45, 43, ColourMap(9));
    CloudBands(gfx, -100, -40, ColourMap(15), ColourMap(9), ColourMap(12));

    // Two turns of isobar spiralling in to the low, each closed by a line
    // from where it began.
    float dx = 0, dy = 0;
    for (const float r : {20.0f, 35.0f}) {
        ScreenPoint first{}, last{};
        const int end = 470 + Px(2 * dy);
        for (int d = 240; d <= end; ++d) {
            const float a = static_cast<float>(d) * DegToRad();
            last = {Px(95 + r * std::sin(a) + dx), Px(70 + r * std::cos(a) + dy)};
            if (d == 240) first = last;
            gfx.PSet(last.x, last.y, 0);
        }
        dx += 3;
        dy -= 3;
        gfx.Line(first.x, first.y, last.x, last.y, 0);
    }

    // The graph: pressure above, temperature below, the fronts across both.
    if (!CgaMode()) {
        gfx.FillBox(180, 0, 310, 115, ColourMap(7));
        gfx.FillBox(180, 60, 310, 70, ColourMap(9));
    }
    for (int y = 15; y <= 55; y += 5) {
        gfx.Line(180, y, 310, y, ColourMap(15));
        gfx.Line(180, y + 60, 310, y + 60, ColourMap(15));
    }
    for (int x = 190; x <= 310; x += 20) {
        gfx.Line(x, 15, x, 60, ColourMap(15));
        gfx.Line(x, 70, x, 115, ColourMap(15));
    }
    gfx.Line(241, 12, 241, 118, ColourMap(9));
    gfx.Line(280, 12, 280, 118, ColourMap(12));
    gfx.FillBox(241, 60, 280, 70, ColourMap(12));
    DrawTextAt(235, 2, ColourMap(9), "FF");
    DrawTextAt(276, 2, ColourMap(12), "FQ");
    DrawTextAt(165, 30, ColourMap(9), "Pg");
    DrawTextAt(165, 90, ColourMap(10), "Tg");
    DrawTextAt(95, 80, ColourMap(5), "B");
    DrawTextAt(9, 3, ColourMap(15), "SISTEMA FRONTAL - H. SUL");
    DrawTextAt(80, 30, ColourMap(15), "AR QUENTE");
    DrawTextAt(80, 110, 0, "AR FRIO");

    // The ship, drawn on black, captured, and its place given back to the sea.
    // In four colours dark grey and magenta are both black, and the ship
    // would be lost but for its cabin: its hull is outlined in cyan and
    // filled in magenta there, which the cyan it is put on turns to black
    // and white.
    const int hull = CgaMode() ? ColourMap(9) : ColourMap(8);
    const int deck = CgaMode() ? ColourMap(12) : ColourMap(5);
    gfx.FillBox(8, 70, 26, 78, ColourMap(0));
    gfx.DrawCommands("bm10,74c" + NumberText(hull) + "r6m+3,-2m-3,-2l6gd2f");
    gfx.Paint(12, 73, deck, hull);
    gfx.Circle(12, 72, 2, 6, ArcSpan{4.7, 1.7}, 0.6);
    shipSprite_ = gfx.Get(9, 70, 26, 75);
    gfx.FillBox(8, 69, 27, 79, ColourMap(9));

    Paragraph(texts::kCrossingTheSystem);
    gfx.FillBox(164, 161, 182, 169, ColourMap(9));
    gfx.Put(168, 163, shipSprite_, PutMode::Xor);
    gfx.Put(1, 60, shipSprite_, PutMode::Xor);
    ContinueWait(ColourMap(13), 15);
    Paragraph(texts::kShipRecords);
    gfx.FillBox(1, 60, 15, 70, ColourMap(9));
    Voyage();
    RepeatOrContinue();
    return RepeatChosen() ? 13 : 14;
}

// ---- 14. the closing fan ----

int Lizo11::ClosingFan() {
    gfx.Cls();
    for (const FanLine& f : FanLines(DegToRad()))
        gfx.Line(f.line.from.x, f.line.from.y, f.line.to.x, f.line.to.y, f.secondHalf ? ColourMap(2) : ColourMap(6));
    return 15;
}

}  // namespace nubelia::lizo11
