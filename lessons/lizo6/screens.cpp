// The explanatory screens: the sun's apparent daily motion over a landscape,
// then, on a sphere figure and with vector algebra, step by step, the two
// equations that give the sun's zenith angle and azimuth from the latitude,
// the declination and the hour angle.

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "lessons/lizo6/lizo6.hpp"
#include "lessons/lizo6/texts.hpp"

namespace nubelia::lizo6 {

namespace {

struct Spot {
    int x, y;
};

struct Segment {
    Spot from, to;
};

// A positioned, coloured command string: a figure never relies on where the
// pen was left. None changes the scale, so each draws at the 4 that every
// text leaves set.
std::string Figure(Spot at, int colour, std::string_view moves) {
    std::string s = "BM" + std::to_string(at.x) + "," + std::to_string(at.y) + "C" + std::to_string(colour);
    s.append(moves);
    return s;
}

void Polyline(Graphics& gfx, std::span<const Spot> points, int colour) {
    for (std::size_t i = 1; i < points.size(); ++i)
        gfx.Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, colour);
}

void Segments(Graphics& gfx, std::span<const Segment> lines, int colour) {
    for (const Segment& s : lines) gfx.Line(s.from.x, s.from.y, s.to.x, s.to.y, colour);
}

// The line a text last drew on. A text that ended exactly at the wrap, or
// on a break, has already moved the pen down to the next line.
constexpr int kLinePitch = 12;
int PenLine(const TextState& text) {
    const int y = static_cast<int>(text.y);
    return text.x == 0 ? y - kLinePitch : y;
}

// ---- 1. the daily motion ----

constexpr Spot kSunCentre{54, 108};
constexpr int kSunRadius = 10;
constexpr float kRayReachX = 12;
constexpr float kRayReachY = 11;
constexpr int kRayStep = 15;  // degrees: 25 rays, the first and last on top of each other
// The block captured around the sun, and the offset of its corner from the
// sun's centre wherever it is put.
constexpr Spot kSpriteFrom{39, 93};
constexpr Spot kSpriteTo{69, 123};
constexpr int kSpriteHalf = 15;

constexpr Spot kGround[] = {{0, 120}, {57, 128}, {100, 108}, {240, 104}, {319, 105}, {319, 135}, {0, 135}, {0, 120}};
constexpr Spot kGroundSeed{1, 125};
// The strip of ground the shadow sweeps, put back before a repeat.
constexpr Spot kShadowStripFrom{98, 111};
constexpr Spot kShadowStripTo{250, 120};

// The house: front wall with its window and door, the gable, the roof, the
// side wall with its window, all from the front wall's bottom left corner.
constexpr Spot kHouseAt{150, 110};
constexpr std::string_view kHouse =
    "u20r40d20l40u20l4e25f25l6 r6h25 r40f25l40 r36d20l44 bu10bl36 u6r8d6l8u6 br16 d15r8u15l8 br25r12d6l12u6";

// Each of the house's faces is painted from a point inside it up to the
// house's white outline: grey walls, a dark doorway, a red gable and roof.
// The outline is then drawn again in black over the paint.
struct Fill {
    Spot seed;
    int fill;    // logical colours, or -1 for a literal 0
    int border;
};
constexpr Fill kHouseFills[] = {
    {{152, 108}, 7, 15},   // front wall
    {{198, 108}, 7, 15},   // side wall
    {{170, 108}, -1, 15},  // the door
    {{180, 84}, 12, 15},   // gable
    {{200, 84}, 12, 15},   // roof
};

constexpr Spot kShadow[] = {{150, 111}, {208, 112}, {228, 115}, {258, 115}, {292, 112}, {232, 111}, {150, 111}};
constexpr Spot kShadowSeed{228, 114};

// The sun's path: an arc of a circle below the horizon's middle, from
// sunrise on the left to sunset on the right.
constexpr float kPathX = 175;
constexpr float kPathY = 140;
constexpr float kPathRadius = 125;
constexpr float kPathFirst = 195;   // degrees
constexpr int kPathSteps = 278;     // to 334 degrees
constexpr float kPathStep = 0.5f;

// The shadow's far corners for the sun at angle a: the shadow points away
// from the sun and grows short at noon.
struct ShadowCorner {
    float x, reach, drop;
};
constexpr ShadowCorner kShadowCorners[] = {{150, 60, 5}, {170, 60, 10}, {200, 60, 10}, {232, 70, 9}};
constexpr float kShadowBaseY = 110;
constexpr Spot kShadowNear{150, 111};
constexpr Spot kShadowFar{232, 111};

void DrawSun(Graphics& gfx, float degToRad, int colour) {
    gfx.Circle(kSunCentre.x, kSunCentre.y, kSunRadius, colour);
    gfx.Paint(kSunCentre.x, kSunCentre.y, colour, colour);
    for (int d = 0; d <= 360; d += kRayStep) {
        const float a = static_cast<float>(d) * degToRad;
        gfx.Line(Px(static_cast<float>(kSunCentre.x) + kRayReachX * std::cos(a)),
                 Px(static_cast<float>(kSunCentre.y) + kRayReachY * std::sin(a)), kSunCentre.x, kSunCentre.y, colour);
    }
}

void DrawGround(Graphics& gfx, int colour) {
    Polyline(gfx, kGround, colour);
    gfx.Paint(kGroundSeed.x, kGroundSeed.y, colour, colour);
}

// The shadow's edges for the sun at angle a (radians): the edges from the
// house's foot in the shadow's colour, the far ones in the ground's, so
// that the swept shadow keeps a clean outline.
void DrawShadowEdges(Graphics& gfx, float a, int shadow, int ground) {
    Spot p[4];
    for (int i = 0; i < 4; ++i) {
        const ShadowCorner& c = kShadowCorners[i];
        p[i] = {Px(c.x - c.reach * std::cos(a)), Px(kShadowBaseY - c.drop * std::sin(a))};
    }
    gfx.Line(kShadowNear.x, kShadowNear.y, p[0].x, p[0].y, shadow);
    gfx.Line(p[0].x, p[0].y, p[1].x, p[1].y, shadow);
    gfx.Line(p[1].x, p[1].y, p[2].x, p[2].y, ground);
    gfx.Line(p[2].x, p[2].y, p[3].x, p[3].y, ground);
    gfx.Line(p[3].x, p[3].y, kShadowFar.x, kShadowFar.y, ground);
    gfx.Line(kShadowFar.x, kShadowFar.y, kShadowNear.x, kShadowNear.y, shadow);
}

// ---- 2. zenith angle and azimuth ----

constexpr Spot kPlaneCentre{160, 60};
// The vertical arrow, then in black the north-south and east-west axes.
constexpr std::string_view kHorizonAxes = "u50nf3ng3 d50c0e20nl3nd3g40nu3nr3e20 r60nh3ng3l120ne3nf3";
constexpr Segment kSunArrow[] = {{{161, 60}, {214, 22}}, {{211, 22}, {214, 22}}, {{214, 22}, {213, 26}}};

// ---- 3. the geocentric frame ----

constexpr Spot kEarthCentre{80, 60};
constexpr std::string_view kSunDirection = "m116,48 nl10ng6 m150,35";
constexpr std::string_view kFrameAxes = "m115,70ng3nh3m80,60l58ne3nf3 bm80,60u49nf3ng3";
struct Label {
    int x, y;
    std::string_view text;
};
constexpr Label kAxisNames[] = {{10, 65, "X"}, {120, 76, "Y"}, {72, 20, "Z"}};
constexpr Label kUnitVectorNames[] = {{0, 58, "Ia"}, {128, 75, "Ja"}, {77, 3, "Ka"}};
constexpr int kFormulaBelowCa = 13;

// ---- 4. the observer's vertical ----

constexpr std::string_view kVertical = "m52,94nu4nr4 m32,120";
constexpr int kFormulaBelowPa = 15;
constexpr Label kPaOnFigure[] = {
    {174, 30, "Pa= COS(b)SEN(o) Ia +"},
    {192, 43, "COS(b)COS(o) Ja +"},
    {192, 56, "SEN(b) Ka"},
};

// ---- 5. the north vector ----

constexpr Segment kNorthArrow[] = {{{49, 93}, {35, 70}}, {{35, 70}, {33, 73}}, {{35, 70}, {39, 73}}};
constexpr Spot kProfileFrom{170, 67};
constexpr Spot kProfileTo{319, 119};
constexpr Segment kProfileVertical[] = {{{180, 70}, {210, 100}}, {{205, 100}, {210, 100}}, {{210, 100}, {210, 96}}};
constexpr Segment kProfileNorth[] = {{{212, 105}, {246, 71}}, {{239, 74}, {246, 71}}, {{246, 71}, {247, 73}}};
constexpr Segment kNorthProjections[] = {{{213, 70}, {247, 70}}, {{37, 70}, {60, 65}}};
constexpr Segment kNorthOnAxes[] = {{{100, 66}, {110, 69}}, {{30, 60}, {45, 60}}};
constexpr Label kNaOnFigure[] = {
    {174, 70, "Na = -SEN(b)SEN(o) Ia"},
    {198, 83, "-SEN(b)COS(o) Ja +"},
    {198, 96, "COS(b) Ka"},
};

// ---- 6. the horizon and the two angles ----

constexpr Segment kVerticalArrow[] = {{{80, 59}, {80, 0}}, {{80, 0}, {75, 3}}, {{80, 0}, {85, 3}}};
constexpr Segment kHorizonNorth[] = {{{80, 60}, {95, 44}}, {{90, 46}, {95, 44}}, {{95, 44}, {97, 46}}};
constexpr Segment kSaArrow[] = {{{81, 60}, {127, 67}}, {{124, 69}, {127, 67}}, {{127, 67}, {125, 64}}};
constexpr std::string_view kCaArrow = "m150,35 nl10ng6";
constexpr std::string_view kWaArrow = "m65,48 ne2nd3";
constexpr std::string_view kCombined = "Na.Ca-Na.PaCOS(Z) = COS(A)SEN(Z).";

// ---- 7. summary ----

// The equation of Z on the first line, and the numerator of cos A six lines
// down, over the fraction bar and beside "COS(A) =".
constexpr std::string_view kSummaryEquations =
    "  COS(Z) = SEN(b)SEN(p)+COS(b)COS(p)COS(o)#####           SEN(p)-COS(Z)SEN(b)";

}  // namespace

// ---- 1 ----

void Lizo6::DailyMotion() {
    gfx.Cls();
    DrawSun(gfx, DegToRad(), ColourMap(14));
    sunSprite_ = gfx.Get(kSpriteFrom.x, kSpriteFrom.y, kSpriteTo.x, kSpriteTo.y);
    DrawGround(gfx, ColourMap(10));

    gfx.DrawCommands(Figure(kHouseAt, ColourMap(15), kHouse));
    for (const Fill& f : kHouseFills)
        gfx.Paint(f.seed.x, f.seed.y, f.fill < 0 ? 0 : ColourMap(f.fill), ColourMap(f.border));
    gfx.DrawCommands(Figure(kHouseAt, 0, kHouse));

    Paragraph(texts::kDailyMotion);

    const auto animate = [this] {
        const int shadow = ColourMap(8), ground = ColourMap(10);
        Polyline(gfx, kShadow, shadow);
        gfx.Paint(kShadowSeed.x, kShadowSeed.y, shadow, shadow);
        for (int i = 0; i <= kPathSteps; ++i) {
            const float a = (kPathFirst + kPathStep * static_cast<float>(i)) * DegToRad();
            const int x = Px(kPathX + kPathRadius * std::cos(a));
            const int y = Px(kPathY + kPathRadius * std::sin(a));
            // Opaque: the block's dark margin covers the image put one step before.
            gfx.Put(x - kSpriteHalf, y - kSpriteHalf, sunSprite_, PutMode::Pset);
            DrawShadowEdges(gfx, a, shadow, ground);
        }
    };
    animate();

    ShowRepeatOrContinue(ColourMap(14), ColourMap(15), ColourMap(9));
    while (WaitLetter("RC") == 'R') {
        gfx.FillBox(270, 60, 310, 97, 0);  // the sun where it set
        gfx.FillBox(kShadowStripFrom.x, kShadowStripFrom.y, kShadowStripTo.x, kShadowStripTo.y, ColourMap(10));
        animate();
    }
}

// ---- 2 ----

void Lizo6::ZenithAndAzimuth() {
    gfx.Cls();
    gfx.Circle(kPlaneCentre.x, kPlaneCentre.y, 90, ColourMap(10), std::nullopt, 0.24);
    gfx.Paint(kPlaneCentre.x, kPlaneCentre.y, ColourMap(10), ColourMap(10));
    gfx.DrawCommands(Figure(kPlaneCentre, ColourMap(9), kHorizonAxes));
    DrawTextAt(178, 30, ColourMap(13), "Na");
    DrawTextAt(156, 4, ColourMap(9), "Pa");
    gfx.Disc(220, 18, 2, ColourMap(14));
    Segments(gfx, kSunArrow, ColourMap(14));

    Paragraph(texts::kTwoParameters);
    ContinueShow();

    // Ca's projection on the horizon plane: dotted, with its shade beside it.
    for (int y = 24; y <= 68; y += 2) {
        gfx.PSet(214, y, ColourMap(9));
        gfx.PSet(215, y + 1, ColourMap(12));
    }
    gfx.Line(160, 60, 215, 68, ColourMap(10));
    gfx.Line(160, 61, 215, 69, 0);
    Delay(0.1);
    DrawTextAt(192, 10, ColourMap(15), "Z");
    DrawTextAt(200, 50, ColourMap(12), "A");
    DrawTextAt(210, 10, ColourMap(14), "Ca");

    // The two angles: Z between Pa and Ca, A on the plane from Na.
    Blink(
        [this](int phase) {
            gfx.Circle(kPlaneCentre.x, kPlaneCentre.y, 60, phase == 0 ? ColourMap(10) : 0, ArcSpan{0.7, 1.5});
            gfx.Circle(kPlaneCentre.x, kPlaneCentre.y, 40, phase == 0 ? ColourMap(12) : ColourMap(10),
                       ArcSpan{5.8, 1.3}, 0.3);
        },
        0.1);
}

// ---- 3 ----

void Lizo6::GeocentricFrame() {
    gfx.Cls();
    gfx.Circle(kEarthCentre.x, kEarthCentre.y, 60, ColourMap(15));
    gfx.Circle(kEarthCentre.x, kEarthCentre.y, 60, ColourMap(15), std::nullopt, 0.2);
    gfx.Paint(kEarthCentre.x, kEarthCentre.y, ColourMap(6), ColourMap(15));
    gfx.Circle(kEarthCentre.x, kEarthCentre.y, 50, ColourMap(14), ArcSpan{4.7, 1.7}, 1.3);
    gfx.Line(80, 10, 80, 58, ColourMap(15));
    gfx.Line(80, 74, 80, 110, ColourMap(15));
    gfx.DrawCommands(Figure(kEarthCentre, ColourMap(14), kSunDirection));
    gfx.Disc(160, 30, 3, ColourMap(14));

    TextPage(texts::kFrameNeeded);

    Paragraph(texts::kFrameSynchronous);
    DrawTextAt(103, 40, ColourMap(14), "Ca");
    ContinueShow();
    const auto axes = [this](int axesColour, int labelColour) {
        gfx.DrawCommands(Figure(kEarthCentre, axesColour, kFrameAxes));
        for (const Label& l : kAxisNames) DrawTextAt(l.x, l.y, labelColour, l.text);
    };
    Blink(
        [&](int phase) {
            const int c = phase == 0 ? ColourMap(10) : ColourMap(13);
            axes(c, c);
        },
        0.1);
    axes(ColourMap(10), ColourMap(13));
    Delay(0.1);
    ClearText();

    for (const Label& l : kUnitVectorNames) DrawTextAt(l.x, l.y, ColourMap(10), l.text);
    Paragraph(texts::kUnitVectors);
    ContinueShow();
    Blink([this](int phase) { DrawTextAt(96, 58, phase == 0 ? ColourMap(13) : ColourMap(6), "p"); }, 0.1);
    DrawTextAt(96, 58, ColourMap(13), "p");
    ClearText();

    Paragraph(texts::kCaInZYPlane);
    DrawTextAt(70, PenLine(text) + kFormulaBelowCa, ColourMap(15), "Ca = COS(p) Ja + SEN(p) Ka");
    DrawTextAt(174, 15, ColourMap(14), "Ca = COS(p) Ja + SEN(p) Ka");
    ContinueWait();
}

// ---- 4 ----

void Lizo6::ObserverVertical() {
    Paragraph(texts::kObserverVertical);
    ContinueShow();
    gfx.Circle(kEarthCentre.x, kEarthCentre.y, 50, ColourMap(11), ArcSpan{1.7, 4.7}, 1.3);
    DrawTextAt(51, 78, ColourMap(13), "b");
    DrawTextAt(62, 89, ColourMap(9), "Pa");
    const auto vertical = [this](int vectorColour, int arcColour) {
        gfx.DrawCommands(Figure({80, 61}, vectorColour, kVertical));
        gfx.Circle(kEarthCentre.x, kEarthCentre.y, 50, arcColour, ArcSpan{3.3, 3.8}, 1.3);
    };
    Blink(
        [&](int phase) {
            if (phase == 0)
                vertical(ColourMap(11), ColourMap(13));
            else
                vertical(ColourMap(9), ColourMap(6));
        },
        0.5);
    vertical(ColourMap(11), ColourMap(13));
    ClearText();

    const auto hourAngleBlink = [this] {
        Blink([this](int phase) { HourAngleArc(phase == 0 ? ColourMap(10) : ColourMap(12)); }, 0.5);
    };
    Paragraph(texts::kHourAngle);
    DrawTextAt(90, 77, ColourMap(10), "o");
    ContinueShow();
    hourAngleBlink();
    ClearText();
    Paragraph(texts::kHourAngleTurn);
    ContinueShow();
    hourAngleBlink();
    HourAngleArc(ColourMap(10));
    Delay(0.5);

    ClearText();
    Paragraph(texts::kVerticalProjection);
    ContinueShow();
    Blink([this](int phase) { gfx.Line(80, 60, 42, 70, phase == 0 ? ColourMap(12) : ColourMap(7)); }, 0.5);
    gfx.Line(80, 60, 42, 70, ColourMap(9));

    ClearText();
    DrawParagraph("A PROJE[]O DO SEGMENTO COS(b) SOBRE O EIXO X SERA':#        ");
    text.colour = ColourMap(14);
    DrawText("COS(b)COS(90@-o) = COS(b)SEN(o);#");
    text.colour = ColourMap(15);
    DrawText("E SOBRE O EIXO Y,#        ");
    text.colour = ColourMap(9);
    DrawText("COS(b)COS(o).");
    ContinueShow();
    const auto onAxes = [this](int onX, int onY) {
        gfx.Line(40, 60, 80, 60, onX);
        gfx.Line(80, 60, 99, 66, onY);
    };
    Blink(
        [&](int phase) {
            if (phase == 0)
                onAxes(ColourMap(14), ColourMap(9));
            else
                onAxes(0, 0);
        },
        0.5);
    onAxes(ColourMap(3), ColourMap(3));

    ClearText();
    DrawParagraph("ASSIM, AS COMPONENTES DE Pa SER]O:");
    DrawTextAt(20, PenLine(text) + kFormulaBelowPa, ColourMap(14), "Pa= COS(b)SEN(o)Ia + COS(b)COS(o)Ja + SEN(b)Ka");
    for (const Label& l : kPaOnFigure) DrawTextAt(l.x, l.y, ColourMap(9), l.text);
    ContinueWait();
}

// ---- 5 ----

void Lizo6::NorthVector() {
    Paragraph(texts::kNorthVector);
    ContinueShow();
    const auto north = [this](int arrowColour, int labelColour) {
        Segments(gfx, kNorthArrow, arrowColour);
        DrawTextAt(32, 82, labelColour, "Na");
    };
    Blink(
        [&](int phase) {
            const int c = phase == 0 ? ColourMap(12) : ColourMap(13);
            north(c, c);
        },
        0.5);
    north(ColourMap(13), ColourMap(7));

    // The meridian seen side on: the vertical Pa, the equator plane, the
    // latitude twice, and Na square to Pa.
    gfx.Box(kProfileFrom.x, kProfileFrom.y, kProfileTo.x, kProfileTo.y, ColourMap(15));
    gfx.Circle(180, 70, 50, ColourMap(11), ArcSpan{4.7, 6.28});
    Segments(gfx, kProfileVertical, ColourMap(11));
    gfx.Line(173, 70, 230, 70, ColourMap(9));
    gfx.Line(230, 70, 270, 70, ColourMap(15));
    DrawTextAt(191, 70, ColourMap(13), "b");
    gfx.Line(213, 100, 213, 71, ColourMap(15));
    DrawTextAt(215, 88, ColourMap(13), "b");
    DrawTextAt(235, 90, ColourMap(7), "Na");
    DrawTextAt(190, 92, ColourMap(9), "Pa");
    Segments(gfx, kProfileNorth, ColourMap(13));
    DrawTextAt(220, 110, ColourMap(15), "VISTA DE PERFIL");

    ClearText();
    Paragraph(texts::kNorthProjection);
    ContinueShow();
    Blink([this](int phase) { Segments(gfx, kNorthProjections, phase == 0 ? ColourMap(10) : ColourMap(14)); }, 0.5);

    ClearText();
    Paragraph(texts::kNorthOnXY);
    ContinueShow();
    Blink([this](int phase) { Segments(gfx, kNorthOnAxes, phase == 0 ? ColourMap(15) : 0); }, 0.5);

    ClearText();
    Paragraph(texts::kNorthComponents);
    gfx.FillBox(kProfileFrom.x, kProfileFrom.y, kProfileTo.x, kProfileTo.y, 0);
    for (const Label& l : kNaOnFigure) DrawTextAt(l.x, l.y, ColourMap(13), l.text);
    ContinueWait();
}

// ---- 6 ----

void Lizo6::HorizonAndAngles() {
    gfx.FillBox(0, 0, 155, 120, 0);
    gfx.Circle(80, 60, 74, ColourMap(11), std::nullopt, 0.2);
    gfx.Paint(80, 60, ColourMap(11), ColourMap(11));
    gfx.Line(79, 59, 79, 0, 0);
    Segments(gfx, kVerticalArrow, ColourMap(9));
    DrawTextAt(68, 10, ColourMap(9), "Pa");
    gfx.DrawCommands(Figure(kEarthCentre, ColourMap(14), kCaArrow));
    DrawTextAt(133, 30, ColourMap(14), "Ca");
    const auto planeName = [this] { DrawTextAt(25, 78, ColourMap(11), "PLANO DO HORIZONTE"); };
    planeName();

    // The zenith angle.
    TextPage(texts::kSameDirection);
    Paragraph(texts::kZenithAngle);
    DrawTextAt(100, 23, ColourMap(10), "Z");
    gfx.Circle(80, 60, 55, ColourMap(10), ArcSpan{0.5, 1.5});
    ContinueWait();
    TextPage(texts::kScalarProduct);
    TextPage(texts::kZenithFromAngles);

    // The azimuth.
    Paragraph(texts::kAzimuthToo);
    Segments(gfx, kHorizonNorth, ColourMap(13));
    DrawTextAt(95, 37, ColourMap(13), "Na");
    Segments(gfx, kSaArrow, ColourMap(5));
    ContinueShow();
    const auto azimuthBlink = [this] {
        Blink([this](int phase) { AzimuthFigure(phase == 0 ? ColourMap(12) : ColourMap(11)); }, 0.5);
    };
    azimuthBlink();
    ClearText();
    AzimuthFigure(ColourMap(12));

    Paragraph(texts::kAzimuthMeasured);
    ContinueShow();
    azimuthBlink();
    ClearText();
    AzimuthFigure(ColourMap(12));
    DrawTextAt(0, 88, ColourMap(15), "Na.Sa = COS(A)SEN(Z)");
    text.colour = ColourMap(10);
    DrawText(" ...(1)");
    AzimuthFigure(ColourMap(12));

    // Na.Sa in terms of the latitude, declination and hour angle.
    TextPage(texts::kModulusOfSa);
    TextPage(texts::kLeftMember);
    Paragraph(texts::kAuxiliaryVector);
    gfx.DrawCommands(Figure(kEarthCentre, ColourMap(2), kWaArrow));
    DrawTextAt(55, 52, ColourMap(2), "Wa");
    DrawTextAt(0, 100, ColourMap(15), "Wa = Pa* Ca");
    ContinueWait();
    Paragraph(texts::kDoubleProduct);
    DrawTextAt(0, 112, ColourMap(15), "Sa = (Pa* Ca)* Pa");
    ContinueWait();
    Paragraph(texts::kProductDifference);
    DrawTextAt(76, 112, ColourMap(15), " = (Pa.Pa)Ca-(Ca.Pa)Pa");
    ContinueWait();
    TextPage(texts::kSaFromCa);

    gfx.FillBox(0, 95, 180, 119, 0);
    DrawTextAt(0, 108, ColourMap(15), "Sa = Ca - PaCOS(Z)");
    text.colour = ColourMap(10);
    DrawText(" ...(2)");
    ClearText();

    Paragraph(texts::kCombining);
    DrawTextAt(50, 155, ColourMap(14), kCombined);
    ContinueWait();

    gfx.FillBox(0, 82, 190, 120, 0);
    planeName();
    DrawTextAt(0, 95, ColourMap(15), kCombined);
    TextPage(texts::kNaPaZero);

    gfx.FillBox(0, 87, 190, 120, 0);
    DrawTextAt(0, 95, ColourMap(15), "Na.Ca = COS(A)SEN(Z)");
    TextPage(texts::kCosA);
}

// ---- 7 ----

void Lizo6::Summary() {
    gfx.Cls();
    gfx.Box(0, 0, 319, 170, ColourMap(14));
    DrawTextAt(0, 30, ColourMap(11), kSummaryEquations);
    gfx.Line(65, 98, 180, 98, ColourMap(11));
    DrawTextAt(0, 95, ColourMap(11), "  COS(A) =");
    DrawTextAt(80, 104, ColourMap(11), "SEN(Z)COS(b)");
    TextPage(texts::kSummaryClosing);
}

}  // namespace nubelia::lizo6
