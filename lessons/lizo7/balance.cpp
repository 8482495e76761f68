// The landscape of direct and diffuse radiation, the chart of mean annual
// radiation from pole to pole, and the three diagrams of the yearly
// radiation balance of the surface-atmosphere system, in kilocalories per
// square centimetre.

#include <cmath>
#include <iterator>

#include "engine/pixels/numbertext.hpp"
#include "lessons/lizo7/lizo7.hpp"

namespace nubelia::lizo7 {

namespace {

constexpr std::string_view kPlant = "nu4ne3nh3d6ne5h5ng2f5d7e8nf3g8nd5h7g4";

}  // namespace

// ---- direct and diffuse radiation ----

void Lizo7::GroundAndPlants() {
    for (const int y : GroundRows()) gfx.Line(0, y, 320, y, C(6));
    // Rows further down stand nearer: bigger, and a little to the right.
    for (const PlantRow& row : PlantRows()) {
        for (int x = 10; x <= 300; x += 25) {
            gfx.DrawCommands(At(x + row.offset + row.scale, row.y) + "S" + NumberText(row.scale) + Colour(C(10)) +
                             std::string(kPlant));
        }
    }
}

void Lizo7::SunAndDirectRay() {
    gfx.Circle(70, 30, 15, C(14));
    gfx.Paint(70, 30, C(14), C(14));
    for (float a = 0; a <= 360; a += 10) {
        gfx.Line(Px(70 + 25 * std::cos(a * DegToRad())), Px(30 + 20 * std::sin(a * DegToRad())), 70, 30, C(14));
    }
    gfx.Line(84, 36, 160, 108, C(14));
    // A black ring parts the rays from the disc.
    gfx.Circle(70, 30, 16, 0);
    gfx.Circle(70, 30, 17, 0);
}

void Lizo7::CloudAndDiffuseRay() {
    gfx.Circle(240, 29, 50, C(15), ArcSpan{3.14, 5.1}, 0.15);
    gfx.Circle(240, 30, 50, C(15), ArcSpan{0, 3.14}, 0.4);
    gfx.Circle(270, 36, 40, C(15), ArcSpan{3.3, 1.1}, 0.15);
    gfx.Circle(270, 37, 40, C(15), ArcSpan{2.1, 3.14}, 0.5);
    gfx.Paint(300, 36, C(15), C(15));
    gfx.Line(85, 30, 200, 23, C(14));
    const auto puff = [&](int x, int y, int r, double aspect, int seedX, int seedY) {
        gfx.Circle(x, y, r, C(15), std::nullopt, aspect);
        gfx.Paint(seedX, seedY, C(15), C(15));
    };
    puff(219, 10, 10, kDefaultAspect, 219, 7);
    puff(240, 10, 10, kDefaultAspect, 240, 7);
    puff(260, 10, 10, kDefaultAspect, 260, 6);
    puff(202, 15, 15, 0.6, 202, 8);
    puff(295, 20, 21, kDefaultAspect, 310, 15);
    gfx.Circle(260, 34, 13, C(7), ArcSpan{3.16, 4.3}, 0.7);
    gfx.Line(220, 30, 160, 108, C(15));
    // The grey base of the cloud: in four colours grey is white.
    if (!CgaMode()) {
        gfx.Circle(256, 36, 55, C(7), std::nullopt, 0.12);
        gfx.Paint(256, 36, C(7), C(7));
    }
}

void Lizo7::ScatteredRay() {
    gfx.Line(80, 30, 150, 60, C(14));
    gfx.Line(150, 60, 160, 108, C(15));
}

// ---- radiation by latitude ----

void Lizo7::ZonalChart() {
    gfx.Cls();
    gfx.Line(50, 15, 50, 100, C(7));
    gfx.Line(50, 100, 270, 100, C(7));
    for (int y = 20; y <= 100; y += 10) gfx.Line(47, y, 50, y, C(7));
    for (int x = 50; x <= 270; x += 12) gfx.Line(x, 100, x, 102, C(7));
    for (const ZonalStep& step : ZonalSteps()) {
        const auto draw = [&](const Segment& s, int colour) { gfx.Line(s.x1, s.y1, s.x2, s.y2, colour); };
        draw(step.diffuse, C(13));
        draw(step.direct, C(11));
        draw(step.global, C(14));
    }
    DrawTextAt(40, 110, C(10), "90@    60@   30@   0@   -30@  -60@  -90@");
    DrawTextAt(260, 40, C(14), "GLOBAL");
    DrawTextAt(260, 58, C(11), "DIRETA");
    DrawTextAt(260, 80, C(13), "DIFUSA");
    DrawTextAt(0, 5, 15, "KGCAL CM");
    Raised("-2", 2);
    DrawText(" ANO");
    Raised("-1", 2);
    DrawTextAt(35, 95, 15, "0");
    DrawTextAt(25, 48, 15, "100");
    DrawTextAt(0, 120, C(9), "VALORES ME'DIOS ANUAIS DA ENERGIA SOLAR A` SUPERFI'CIE");
}

// ---- the radiation balance ----

void Lizo7::BalanceSystem() {
    gfx.Cls();
    for (int x = 0; x <= 319; x += 5)
        for (int y = 12; y <= 80; y += 3) gfx.PSet(x, y, C(11));
    // An arrow down into the system and, to its right, one up out of it.
    gfx.DrawCommands("bm100,0 " + Colour(C(15)) +
                     "d10nl100d10l10f25e25l10 u20d10r80g15r10d20r25u20r10h14nr88h8g10");
    gfx.Paint(110, 0, C(14), 15);
    gfx.Paint(215, 30, C(12), 15);
    DrawTextAt(107, 18, 0, "169");
    DrawTextAt(210, 18, 0, "169");
    DrawTextAt(104, 26, 0, "KCAL");
    DrawTextAt(207, 26, 0, "KCAL");
    DrawTextAt(137, 1, C(15), "GANHO           PERDA");
    gfx.Line(0, 80, 320, 80, C(6));
    gfx.FillBox(6, 34, 65, 44, 0);
    gfx.FillBox(120, 46, 200, 56, 0);
    DrawTextAt(10, 1, C(15), "ESPA[O");
    DrawTextAt(10, 85, C(6), "SUPERFI'CIE");
    DrawTextAt(10, 37, C(11), "ATMOSFERA");
    DrawTextAt(123, 48, C(13), "B A L A N [ O");
}

void Lizo7::BalanceSurface() {
    gfx.Line(0, 80, 319, 80, 0);
    // The surface line with one arrow down and three arrows up, each as
    // wide as its share.
    gfx.DrawCommands("bm0,82 " + Colour(C(15)) +
                     "r75nu10d10l10f20e20l10u20nl19 d10r40nd10u10l5e8f8l5d20nl7 "
                     "u10r50nd10u10l10e18f18l10d20nl15 u10r50nd10u10l8e12f12l8d20nl8u10r100");
    gfx.Paint(88, 80, C(14), 15);
    gfx.Paint(140, 78, C(11), 15);
    gfx.Paint(198, 78, C(9), 15);
    gfx.Paint(260, 78, C(12), 15);
    DrawTextAt(77, 95, 0, "124");
    text.colour = 15;
    DrawText("      15         68        41  KCAL");
    DrawTextAt(95, 105, C(10), "100%");
    DrawText("  12%        55%       33%");
    DrawTextAt(59, 114, C(7), "ABSORVIDO");
    DrawText("    T          E         I");
}

void Lizo7::FlowsIncoming() {
    gfx.Cls();
    // In four colours the panels are outlines, opened where an arrow goes
    // through them, and the arrows are magenta.
    if (!CgaMode()) {
        gfx.FillBox(0, 13, 170, 99, 3);
        gfx.FillBox(174, 13, 319, 99, 3);
        arrowColour_ = 13;
    } else {
        gfx.Box(0, 13, 170, 99, 3);
        gfx.Box(174, 13, 319, 99, 3);
        arrowColour_ = 2;
    }
    DrawTextAt(1, 1, C(15), "ESPA[O");
    DrawTextAt(2, 36, C(11), "ATMOSFERA");
    DrawTextAt(1, 105, 3, "SUPERFI'CIE");
    if (CgaMode()) gfx.Line(120, 13, 153, 13, 0);
    gfx.DrawCommands("bm120,0" + Colour(arrowColour_) + "d15l5f22e22l5u15");
    gfx.Paint(122, 1, C(14), arrowColour_);
    DrawTextAt(127, 3, C(8), "263");
    DrawTextAt(127, 12, C(8), "KCAL");
    DrawTextAt(0, 122, C(13), "ENERGIA RECEBIDA DO SOL      CALOR EMITIDO PELA TERRA");
}

void Lizo7::FlowsReflected() {
    // What the clouds reflect and absorb.
    gfx.Line(137, 40, 115, 57, 15);
    gfx.Line(115, 57, 84, 8, 15);
    DrawTextAt(85, 1, C(14), "78");
    gfx.Circle(115, 60, 16, C(7), std::nullopt, 0.3);
    gfx.Paint(115, 60, C(7), C(7));
    DrawTextAt(87, 50, C(9), "45");
    gfx.DrawCommands("bm 95,60 " + Colour(C(8)) + "r10nh3ng3");
    gfx.Line(84, 8, 81, 12, 15);
    gfx.Line(84, 8, 92, 12, 15);
    // What the surface reflects and absorbs.
    if (CgaMode()) gfx.Line(90, 99, 110, 99, 0);
    gfx.Line(137, 40, 137, 65, 15);
    gfx.Line(137, 65, 100, 87, 15);
    gfx.Line(100, 87, 52, 8, 15);
    DrawTextAt(58, 2, C(14), "16");
    gfx.DrawCommands("bm90,90" + Colour(arrowColour_) + "d10l5f15e15l5u10l19");
    gfx.Paint(92, 101, C(14), arrowColour_);
    DrawTextAt(92, 93, 0, "124");
    gfx.Line(52, 8, 60, 12, 15);
    gfx.Line(52, 8, 48, 12, 15);
}

void Lizo7::FlowsEmitted() {
    // The surface's heat: 20 straight out to space, 238 into the atmosphere.
    gfx.Line(284, 75, 300, 8, C(7));
    DrawTextAt(290, 3, 15, "20");
    // The arrow of the 238 pointing into the atmosphere: its right side is
    // the line of the 20.
    constexpr struct {
        int x, y;
    } kOutline[] = {{284, 75}, {290, 48}, {270, 48}, {270, 54}, {250, 40}, {270, 24}, {270, 30}, {294, 30}};
    for (std::size_t i = 1; i < std::size(kOutline); ++i)
        gfx.Line(kOutline[i - 1].x, kOutline[i - 1].y, kOutline[i].x, kOutline[i].y, C(7));
    gfx.Paint(255, 40, C(12), C(7));
    gfx.Line(300, 8, 295, 12, C(7));
    gfx.Line(300, 8, 306, 12, C(7));
    DrawTextAt(263, 36, 15, "238");
    if (CgaMode()) {
        gfx.Line(270, 99, 296, 99, 0);
        gfx.Line(187, 99, 213, 99, 0);
    }
    gfx.DrawCommands("bm280,80 " + Colour(C(7)) + "g15r4d12r28u12r4h18g2");
    gfx.Paint(280, 85, C(6), C(7));
    DrawTextAt(275, 90, 15, "258");
    // The atmosphere's heat: 149 out to space, 217 back to the surface.
    gfx.Line(200, 8, 245, 40, C(7));
    gfx.Line(245, 40, 200, 85, C(7));
    DrawTextAt(205, 3, 15, "149");
    gfx.Line(200, 8, 211, 12, C(7));
    gfx.Line(200, 8, 199, 12, C(7));
    gfx.DrawCommands("bm 190,87 " + Colour(C(7)) + "r20d10r5g15h15r5u10");
    gfx.Paint(191, 89, C(4), C(7));
    // What the atmosphere gives back closes both budgets: the surface takes
    // 124 + 217 and gives 258 + 15 + 68; the atmosphere takes 45 + 15 + 68 +
    // 238 and gives 149 + 217; the net long wave, 258 - 217, is the 41 of I.
    DrawTextAt(192, 90, 15, "217");
}

}  // namespace nubelia::lizo7
