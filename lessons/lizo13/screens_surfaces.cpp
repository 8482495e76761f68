// The first screens of the lesson: water molecules at flat and curved
// surfaces, vapour molecules that fail to make a drop by themselves, the
// impurities of the air, a droplet forming on a salt nucleus, and
// supercooled drops beside growing ice crystals.

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "lessons/lizo13/lizo13.hpp"
#include "lessons/lizo13/texts.hpp"

namespace nubelia::lizo13 {

namespace {

// ---- molecules at surfaces ----

// The curved surface: the upper half of a drop, with its molecules on arcs
// around the same centre.
constexpr Point kDropCentre{240, 103};
constexpr int kDropRadius = 52;
constexpr float kArcFlattening = 0.8f;

// One arc of molecules inside the drop: its radius and the angle step that
// spaces the molecules along it.
struct MoleculeArc {
    int radius;
    int step;  // degrees
};
// The step grows by 5, 6, 7 and 8 from arc to arc so the inner arcs, being
// shorter, hold fewer molecules.
constexpr std::array<MoleculeArc, 5> kMoleculeArcs{{{45, 15}, {35, 20}, {25, 26}, {15, 33}, {5, 41}}};
constexpr int kArcFirstAngle = 90;
constexpr int kArcLastAngle = 280;
// Only the upper half of the drop is shown, down to the molecules on the row
// of its centre: a hydrogen atom lying wholly below them belongs to the half
// not drawn, and would hang under the drop as a stray dot.
constexpr int kOxygenRadius = 4;
constexpr int kHydrogenRadius = 2;
constexpr int kDropUnderside = kDropCentre.y + kOxygenRadius;

// The molecules leaving the water and those coming back to it, over the
// flat water and, 170 pixels to the right, over the drop, where both arrows
// are longer. Each string draws a pair of arrows from their heads: the first
// pair points up from y 35, the second down to y 55. The downward pair stands
// a little to the right of the upward one, so that each arrow shows its own
// length and the longer fluxes over the drop can be seen.
constexpr std::string_view kUpArrows = "ND15NF3NG3BR170ND20NF3NG3";
constexpr std::string_view kDownArrows = "Nu15Ne3Nh3BR170Nu20Ne3Nh3";
constexpr int kUpArrowsX = 61, kDownArrowsX = 69;

// ---- molecule collisions ----

// The ring of vapour molecules starts this far from where they meet and
// closes in by kRingStep each step.
constexpr int kRingStart = 30;
constexpr int kRingStep = 3;
constexpr float kRingFlattening = 0.6f;
constexpr double kRingStepDelay = 0.001;

// ---- impurities ----

// A particle's outline at scale 2 and a pixel that lies inside it whatever
// the parity of the start point (the half-pixel moves round to even).
struct ParticleShape {
    std::string_view outline;
    int insideDx, insideDy;
};
constexpr std::array<ParticleShape, 3> kParticleShapes{{
    {"s2e2f2d2g2h2u2", 1, 0},
    {"s2 e3r2f2d2g3l2h2", 2, 0},
    {"s2 r2f3g2l2h3e2", 0, 1},
}};
constexpr int kParticles = 15;
constexpr std::size_t kTwinklingNuclei = 10;

// ---- condensation nuclei ----

constexpr Point kNucleus{80, 60};
constexpr int kVapourMolecules = 900;
// The vapour drawn to the nucleus spreads from its edge out to about 50
// pixels, flattened as the nucleus is, so it stays inside the panel and
// above the label.
constexpr float kVapourStart = 15;
constexpr float kVapourSpread = 1.0f / 25;
constexpr float kNucleusFlattening = 14.0f / 15;
constexpr int kDropletRings = 17;

// ---- supercooled drops and ice crystals ----

constexpr int kSupercooledDrops = 9;
constexpr int kCrystalFirstArm = 2;
constexpr int kCrystalLastArm = 16;
constexpr int kCrystalArmStep = 2;
constexpr float kFirstBranchBack = 5;  // how far behind the tip the side branches start
constexpr float kBranchBackShrink = 0.5f;
constexpr double kCrystalStepDelay = 0.1;
// The screen is shown at 4:3, so upright lengths are drawn 5/6 as long for
// the six arms to look equal, as the circles do.
constexpr float kCrystalFlattening = static_cast<float>(kDefaultAspect);

// "BM x,y C colour ": a figure string that places itself and sets its
// colour, whatever earlier strings left in the pen.
std::string PenAt(int x, int y, int colour) {
    return "BM" + std::to_string(x) + "," + std::to_string(y) + " C" + std::to_string(colour) + " ";
}

// One step of the converging ring: the molecules at radius r in colour 0,
// and the ring of the step before repainted with the air around them.
void RingStep(Graphics& gfx, float cx, float cy, int r, int air, float degToRad) {
    for (int a = 0; a < 360; a += 30) {
        const float s = std::sin(static_cast<float>(a) * degToRad);
        const float c = std::cos(static_cast<float>(a) * degToRad);
        const float outer = static_cast<float>(r + kRingStep);
        gfx.PSet(Px(cx + static_cast<float>(r) * c), Px(cy + kRingFlattening * static_cast<float>(r) * s), 0);
        gfx.PSet(Px(cx + outer * c), Px(cy + kRingFlattening * outer * s), air);
    }
}

// The salt nucleus: a hexagon with its corners joined to the centre.
void Nucleus(Graphics& gfx, int colour, float degToRad) {
    const auto corner = [&](int a) {
        const float rad = static_cast<float>(a) * degToRad;
        return Point{Px(static_cast<float>(kNucleus.x) + 15 * std::sin(rad)),
                     Px(static_cast<float>(kNucleus.y) + 14 * std::cos(rad))};
    };
    for (int a = 0; a < 360; a += 60) {
        const Point p = corner(a), q = corner(a + 60);
        gfx.Line(p.x, p.y, q.x, q.y, colour);
        gfx.Line(kNucleus.x, kNucleus.y, p.x, p.y, colour);
    }
}

// One stage of a six-armed ice crystal: every arm at length `arm`, with two
// side branches of length `back` leaving it `back` behind its tip at ±30°.
// Where that point would lie behind the centre the stage is too young for
// branches. `scale` draws the same crystal smaller.
void CrystalStage(Graphics& gfx, Point centre, float arm, float back, float scale, int colour, float degToRad) {
    struct Spot {
        float x, y;
    };
    const auto toward = [&](Spot from, float length, float degrees) {
        const float rad = degrees * degToRad;
        const float reach = scale * length;
        return Spot{from.x + reach * std::sin(rad), from.y + kCrystalFlattening * reach * std::cos(rad)};
    };
    const auto line = [&](Spot p, Spot q) { gfx.Line(Px(p.x), Px(p.y), Px(q.x), Px(q.y), colour); };
    const Spot middle{static_cast<float>(centre.x), static_cast<float>(centre.y)};
    for (int a = 0; a < 360; a += 60) {
        const float deg = static_cast<float>(a);
        line(middle, toward(middle, arm, deg));
        if (arm - back <= 0) continue;
        const Spot base = toward(middle, arm - back, deg);
        line(base, toward(base, back, deg + 30));
        line(base, toward(base, back, deg - 30));
    }
}

}  // namespace

// 1. Molecules at a flat and at a curved surface, then the vapour they
// exchange with the air over each.
int Lizo13::MoleculesAtSurfaces() {
    const int oxygen = ColourMap(15), hydrogen = ColourMap(11);
    const float toRad = DegToRad();
    const auto molecule = [&](int x, int y, Point h1, Point h2, int lowest) {
        Disc(x, y, kOxygenRadius, oxygen);
        for (const Point& h : {h1, h2})
            if (h.y - kHydrogenRadius <= lowest) Disc(h.x, h.y, kHydrogenRadius, hydrogen);
    };

    gfx.Cls();
    DrawTextAt(30, 4, ColourMap(15), "DISPOSI[]O ESQUEMA'TICA DE MOLE'CULAS DE A'GUA");

    gfx.Line(20, 61, 135, 61, ColourMap(11));
    for (int x = 26; x <= 130; x += 13)
        for (int y = 65; y <= 104; y += 11) molecule(x, y, Point{x - 5, y}, Point{x + 1, y + 4}, kScreenHeight);

    gfx.Circle(kDropCentre.x, kDropCentre.y, kDropRadius, ColourMap(11), ArcSpan{0, std::numbers::pi});
    const auto around = [&](float r, float degrees) {
        const float rad = degrees * toRad;
        return Point{Px(static_cast<float>(kDropCentre.x) + r * std::sin(rad)),
                     Px(static_cast<float>(kDropCentre.y) + kArcFlattening * r * std::cos(rad))};
    };
    const auto offset = [&](Point from, float distance, float degrees) {
        const float rad = degrees * toRad;
        return Point{Px(static_cast<float>(from.x) + distance * std::sin(rad)),
                     Px(static_cast<float>(from.y) + distance * std::cos(rad))};
    };
    for (const MoleculeArc& arc : kMoleculeArcs) {
        for (int a = kArcFirstAngle; a <= kArcLastAngle; a += arc.step) {
            const float deg = static_cast<float>(a);
            const Point o = around(static_cast<float>(arc.radius), deg);
            molecule(o.x, o.y, offset(o, 6, deg + 30), offset(o, 7, deg - 74), kDropUnderside);
        }
    }
    DrawTextAt(30, 120, ColourMap(14), "SUPERFI'CIE PLANA            SUPERFI'CIE CURVA");

    TextPage(texts::kSurfaceMolecules);
    TextPage(texts::kTensionAndRadius);

    for (int x = kUpArrowsX; x <= kUpArrowsX + 2; ++x)
        gfx.DrawCommands(PenAt(x, 35, ColourMap(12)) + std::string(kUpArrows));
    for (int x = kDownArrowsX; x <= kDownArrowsX + 2; ++x)
        gfx.DrawCommands(PenAt(x, 55, ColourMap(13)) + std::string(kDownArrows));
    DrawTextAt(60, 20, ColourMap(9), "E$S&");
    DrawTextAt(220, 20, ColourMap(9), "E$G");

    TextPage(texts::kSaturationOverDrops);
    TextPage(texts::kDropsNeedSupersaturation);
    return 2;
}

// 2. Vapour molecules converging: now and then they would make a drop, which
// at once falls apart again. R goes back to the surfaces, C goes on.
int Lizo13::MoleculeCollisions() {
    gfx.Cls();
    TextPage(texts::kCollisionsImprobable);
    RepeatOrContinue();
    const int air = ColourMap(11);
    gfx.FillBox(0, 0, 319, 130, air);
    for (;;) {
        const float cx = 100 + 90 * Random();
        const float cy = 30 + 30 * Random();
        for (int r = kRingStart; r >= 0; r -= kRingStep) {
            RingStep(gfx, cx, cy, r, air, DegToRad());
            // A ring costs next to nothing to draw; holding each step for a
            // clock tick lets the eye follow the molecules closing in.
            Delay(kRingStepDelay);
            if (const auto repeat = PolledRepeat()) return *repeat ? 1 : 3;
        }
        Disc(Px(cx), Px(cy), 2, ColourMap(15));
        Delay(0.5);
        Disc(Px(cx), Px(cy), 2, air);
    }
}

// 3. Impurities: dust and particles of every kind in the air, some of which
// become the nuclei on which droplets form.
int Lizo13::Impurities() {
    gfx.Cls();
    gfx.FillBox(2, 2, 317, 125, ColourMap(11));
    gfx.Box(0, 0, 319, 127, ColourMap(9));
    for (int i = 0; i < 50; ++i) {
        const int x = Px(310 * Random() + 3);
        const int y = Px(110 * Random() + 3);
        const int colour = ColourMap(static_cast<int>(15 * Random()));
        gfx.PSet(x, y, colour);
    }
    TextPage(texts::kParticles);

    nuclei_.clear();
    const int particle = ColourMap(7);
    for (int i = 0; i < kParticles; ++i) {
        const int x = Px(310 * Random() + 3);
        const int y = Px(110 * Random() + 3);
        const float pick = Random();
        const ParticleShape& shape = kParticleShapes[pick < 0.3f ? 0 : (pick < 0.6f ? 1 : 2)];
        gfx.DrawCommands(PenAt(x, y, particle) + std::string(shape.outline) + " S4");
        gfx.Paint(x + shape.insideDx, y + shape.insideDy, particle, particle);
        if (nuclei_.size() < kTwinklingNuclei) nuclei_.push_back(Point{x, y});
    }

    for (const ProsePage* page : {&texts::kSeaSalt, &texts::kCondensationNuclei}) {
        Paragraph(*page);
        ContinueShow();
        NucleiTwinkle();
        ClearText();
    }
    return 4;
}

// 4. A droplet forming on a salt nucleus as the vapour gathers round it.
int Lizo13::CondensationNuclei() {
    const float toRad = DegToRad();
    gfx.FillBox(2, 2, 159, 125, ColourMap(11));
    gfx.Box(0, 0, 160, 127, 0);
    gfx.Box(161, 0, 319, 127, 0);
    Nucleus(gfx, ColourMap(7), toRad);
    TextPage(texts::kDropletsOnSalt);

    const int water = ColourMap(15);
    for (int i = 1; i <= kVapourMolecules; ++i) {
        const float rad = 400 * Random() * toRad;
        const float d = kVapourStart + static_cast<float>(i) * kVapourSpread;
        gfx.PSet(Px(static_cast<float>(kNucleus.x) + d * std::sin(rad)),
                 Px(static_cast<float>(kNucleus.y) + kNucleusFlattening * d * std::cos(rad)), water);
        if (KeyPressed()) break;
    }
    for (int r = 1; r <= kDropletRings; ++r) gfx.Circle(kNucleus.x, kNucleus.y, r, water);
    for (const auto& [x, y, r] : {std::array{20, 20, 5}, std::array{110, 40, 4}}) Disc(x, y, r, water, 1.1);
    DrawTextAt(40, 110, ColourMap(12), "GOTAS D 'A'GUA");

    TextPage(texts::kSaltSolution);
    TextPage(texts::kSolutionPressure);
    return 5;
}

// 5. Below 0 °C: drops that stay liquid, and ice crystals growing from the
// vapour beside them.
int Lizo13::SupercooledDrops() {
    const int air = ColourMap(11);
    gfx.FillBox(161, 2, 317, 125, air);
    for (int i = 0; i < kSupercooledDrops; ++i) {
        const int x = Px(100 * Random() + 170);
        const int y = Px(100 * Random() + 10);
        Disc(x, y, 4, ColourMap(15));
    }
    TextPage(texts::kHygroscopicNuclei);
    TextPage(texts::kSupercooled);

    // The crystals grow while the page on sublimation is read.
    Paragraph(texts::kSublimation);
    gfx.FillBox(161, 2, 317, 125, air);
    float back = kFirstBranchBack;
    for (int arm = kCrystalFirstArm; arm <= kCrystalLastArm; arm += kCrystalArmStep) {
        const float length = static_cast<float>(arm);
        CrystalStage(gfx, Point{220, 60}, length, back, 1, ColourMap(15), DegToRad());
        CrystalStage(gfx, Point{250, 80}, length, back, 0.5f, ColourMap(15), DegToRad());
        back -= kBranchBackShrink;
        Delay(kCrystalStepDelay);
    }
    DrawTextAt(190, 110, ColourMap(12), "CRISTAIS DE GELO");
    // The prompt takes the colour of the page it closes, not of the label.
    text.colour = ColourMap(15);
    ContinueWait();
    return 6;
}

}  // namespace nubelia::lizo13
