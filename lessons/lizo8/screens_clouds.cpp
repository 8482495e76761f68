// What humidity does in the atmosphere: a warm parcel rising to its
// condensation level and making a cloud, the cloud fed by its updraft and
// its circulation cell, the inside of a cloud, the phenomena that come from
// the vapour, dew and frost, and the heat the vapour carries poleward.

#include <cmath>
#include <string>

#include "engine/pixels/numbertext.hpp"
#include "lessons/lizo8/data.hpp"
#include "lessons/lizo8/lizo8.hpp"
#include "lessons/lizo8/texts.hpp"

namespace nubelia::lizo8 {

namespace {

// ---- 14. the rising parcel ----

constexpr int kParcelX = 140;
constexpr int kSurfaceY = 118;
constexpr int kCondensationY = 38;
constexpr float kParcelRadius = 20;
constexpr float kParcelGrowth = 0.25f;  // per pixel risen
constexpr double kParcelAspect = 0.5;
constexpr float kSurfaceTemperature = 28;
constexpr float kLapseRate = 0.98f;      // degrees per 100 m: the readings 20 pixels apart
constexpr int kReadingEvery = 20;
constexpr int kReadingX = 260;
constexpr int kLastReadingY = 58;
constexpr int kAltitudeTop = 600, kAltitudeStep = 100;

// ---- 15. cloud growth ----

constexpr int kDroplets = 30;
constexpr Spot kUpArrows[] = {{180, 95}, {120, 95}, {170, 75}, {130, 75}};
constexpr std::string_view kOutflowLeft = "bm 95,10 L5U2G3F3U2R5U2";
constexpr std::string_view kOutflowRight = "bm 185,10 R5U2F3G3U2L5U2";
constexpr int kDownArrowXs[] = {60, 240};
constexpr int kDownArrowYs[] = {50, 70, 90};

// ---- 16. the vertical section ----

constexpr Spot kSectionAt{173, 90};
constexpr int kUpdraftYs[] = {70, 50, 30};
constexpr int kUpdraftX = 158;
// Drops inside the cloud, larger the longer they have grown on their way down.
struct Drop {
    Spot at;
    double r;
};
constexpr Drop kSectionDrops[] = {{{135, 40}, 1}, {{212, 44}, 1}, {{126, 60}, 1.5}, {{219, 62}, 1.5},
                                  {{140, 78}, 2}, {{206, 80}, 2}};

// ---- 17. phenomena ----

constexpr Spot kRainCloudAt{105, 24};
constexpr int kRainStreaks = 14;
constexpr Spot kRainbowCentre{60, 112};
constexpr int kRainbowColours[] = {12, 14, 10, 11, 9, 13};  // red outside to violet inside
constexpr int kRainbowOuter = 40;
// A leaf lying on the right with drops of dew on it: its middle, how far
// its two edges bulge from its axis, and where they meet.
constexpr Spot kLeaf{282, 104};
constexpr int kLeafBulge = 6;
constexpr int kLeafLength = 32;
constexpr double kLeafAspect = 0.32;
constexpr int kLeafTip = 26;
constexpr Spot kDewDrops[] = {{266, 100}, {278, 98}, {290, 98}, {301, 100}};

// ---- 18. dew and frost ----

constexpr int kPlantXs[] = {70, 160, 250};
constexpr int kGroundY = 120;
constexpr int kStemTop = 64;
constexpr std::string_view kRightLeaf = "E3R6F3G3L6H3";
constexpr std::string_view kLeftLeaf = "H3L6G3F3R6E3";
constexpr int kLeafYs[] = {108, 96, 84, 72};
constexpr Spot kMoon{285, 22};

// ---- 19. energy transport ----

constexpr int kSeaLevel = 106;
// The surface ends two rows above the regions' names at y 114, whose
// accents stand on y 112: the Ã of REGIÃO POLAR would be white on the ice.
constexpr int kSurfaceBottom = 110;
constexpr int kRiseX = 95, kAcrossY = 52, kDescentX = 200;
constexpr int kPathBottom = 102, kPathLanding = 96;
constexpr int kTrain = 8;
constexpr int kTrainStep = 3;

// The path of the vapour: up from the tropical sea, across, down over the ice.
std::vector<Spot> VapourPath() {
    std::vector<Spot> path;
    for (int y = kPathBottom; y > kAcrossY; y -= kTrainStep) path.push_back({kRiseX, y});
    for (int x = kRiseX; x < kDescentX; x += kTrainStep) path.push_back({x, kAcrossY});
    for (int y = kAcrossY; y <= kPathLanding; y += kTrainStep) path.push_back({kDescentX, y});
    return path;
}

}  // namespace

// ---- 14. the rising parcel ----

void Lizo8::ParcelAxis() {
    gfx.Cls();
    gfx.Line(50, 130, 220, 130, ColourMap(11));
    gfx.Line(50, 0, 50, 129, ColourMap(14));
    int altitude = kAltitudeTop;
    for (int y = 5; y <= 125; y += 20, altitude -= kAltitudeStep) {
        gfx.Line(46, y + 4, 49, y + 4, ColourMap(14));
        DrawTextAt(0, y, ColourMap(15), NumberText(altitude) + " M");
    }
}

void Lizo8::Parcel(int y, float r, int colour) { gfx.Circle(kParcelX, y, r, colour, std::nullopt, kParcelAspect); }

int Lizo8::RisingParcel() {
    ParcelAxis();
    Paragraph(texts::kHumidityAndClouds);
    Parcel(kSurfaceY, kParcelRadius, ColourMap(15));
    DrawTextAt(255, 128, ColourMap(12), "SUPERFI'CIE");
    DrawTextAt(kReadingX, kSurfaceY, ColourMap(11), NumberText(kSurfaceTemperature) + "@C");
    ContinueWait();

    Paragraph(texts::kParcelRises);
    float temperature = kSurfaceTemperature, r = kParcelRadius;
    int shownY = kSurfaceY;
    float shownR = r;
    for (int y = kSurfaceY; y >= kCondensationY; --y) {
        if ((kSurfaceY - y) % kReadingEvery == 0 && y >= kLastReadingY) {
            DrawTextAt(kReadingX, y, ColourMap(11), NumberText(temperature) + "@C");
            temperature -= kLapseRate;
        }
        // The old parcel goes before the new one is drawn: erased after it,
        // it would cut holes in the new outline where the two cross.
        Parcel(shownY, shownR, 0);
        Parcel(y, r + kParcelGrowth, ColourMap(15));
        shownY = y;
        shownR = r + kParcelGrowth;
        r += kParcelGrowth;
        Delay(0.01);
    }
    RisenCloud(shownR);
    parcelRadius_ = shownR;
    ContinueWait();
    return 15;
}

// At its condensation level the parcel becomes a cloud with a flat base.
void Lizo8::RisenCloud(float r) {
    Parcel(kCondensationY, r, ColourMap(7));
    gfx.Line(90, kCondensationY, 210, kCondensationY, ColourMap(7));
    gfx.Paint(kParcelX, kCondensationY - 5, ColourMap(7), ColourMap(7));
    gfx.Line(70, kCondensationY, 210, kCondensationY, ColourMap(9));
    DrawTextAt(200, 28, ColourMap(9), "NI'VEL DE CONDENSA[]O");
}

// ---- 15. cloud growth ----

// The air drawn in below the cloud, rising towards it and up under it, in
// three groups, with a pause after each where one is asked for.
void Lizo8::UpdraftArrows(int colour, double pause) {
    const std::string ink = "C" + std::to_string(colour);
    const auto after = [&] {
        if (pause > 0) Delay(pause);
    };
    gfx.DrawCommands(ink + std::string(kInflowFromLeft));
    gfx.DrawCommands(ink + std::string(kInflowFromRight));
    after();
    gfx.DrawCommands(ink + std::string(kRiseFromLeft));
    gfx.DrawCommands(ink + std::string(kRiseFromRight));
    after();
    for (const Spot at : kUpArrows) gfx.DrawCommands(At(at.x, at.y, colour, kUpArrow));
    after();
}

int Lizo8::CloudGrowth() {
    if (StartedHere(15)) {
        ParcelAxis();
        parcelRadius_ = kParcelRadius + kParcelGrowth * (kSurfaceY - kCondensationY + 1);
        RisenCloud(parcelRadius_);
    }
    Paragraph(texts::kCloudOfDroplets);
    // Droplets appear all over the cloud, above its base.
    const float rx = parcelRadius_ - 4, ry = parcelRadius_ * 0.5f - 3;
    for (int i = 0; i < kDroplets;) {
        const float dx = (2 * Random() - 1) * rx, dy = -Random() * ry;
        if ((dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) > 1 || dy > -3) continue;
        gfx.Circle(kParcelX + Px(dx), kCondensationY + Px(dy), 1, ColourMap(9));
        Delay(0.01);
        ++i;
    }
    ContinueWait();

    Paragraph(texts::kUpdraftFeeds);
    const int air = ColourMap(10);
    UpdraftArrows(air, 0.2);
    ContinueWait();
    UpdraftArrows(0, 0);

    Paragraph(texts::kCirculationCell);
    CondensationCell(air);
    ContinueWait();
    return 16;
}

// The cell round the cloud: in below, up under it, out at its top and
// down again on both sides.
void Lizo8::CondensationCell(int colour) {
    UpdraftArrows(colour, 0.2);
    gfx.DrawCommands("C" + std::to_string(colour) + std::string(kOutflowLeft));
    gfx.DrawCommands("C" + std::to_string(colour) + std::string(kOutflowRight));
    for (const int y : kDownArrowYs) {
        Delay(0.2);
        for (const int x : kDownArrowXs) gfx.DrawCommands(At(x, y, colour, kDownArrow));
    }
}

// ---- 16. the vertical section of a cloud ----

int Lizo8::CloudSection() {
    gfx.Cls();
    Cloud(SectionCloud(), kSectionAt.x, kSectionAt.y, ColourMap(7), ColourMap(15));
    DrawTextAt(0, 0, ColourMap(11), "CORTE VERTICAL#DE UMA NUVEM");
    // Its own literal light blue (white in four colours), below the cloud.
    gfx.DrawCommands(kSectionInflow);
    DrawTextAt(0, 95, 14, "MOVIMENTO DO AR");
    // Inside the white cloud the updraft is blue, cyan in four colours.
    for (const int y : kUpdraftYs) gfx.DrawCommands(At(kUpdraftX, y, ColourMap(9), kSectionUpdraft));
    for (const Drop& d : kSectionDrops) gfx.Disc(d.at.x, d.at.y, d.r, ColourMap(9));
    TextPage(texts::kDropletsGrow);
    return 17;
}

// ---- 17. phenomena of the vapour ----

int Lizo8::VapourPhenomena() {
    gfx.Cls();
    Paragraph(texts::kVapourPhenomena);
    Cloud(RainCloud(), kRainCloudAt.x, kRainCloudAt.y, ColourMap(7), ColourMap(7));
    // Dark grey is black in four colours: the label is white there.
    DrawTextAt(4, 2, CgaMode() ? ColourMap(15) : ColourMap(8), "NUVEM");
    for (int i = 0; i < kRainStreaks; ++i) {
        const int x = 112 + 3 * i, y = 40 + (i % 3) * 9;
        for (int k = 0; k < 4; ++k) gfx.Line(x - 3 * k, y + 12 * k, x - 3 * k - 2, y + 12 * k + 6, ColourMap(9));
    }
    DrawTextAt(165, 35, ColourMap(14), "CHUVA");
    // The hills first: the rainbow stands on them, and its arcs would cut
    // the hills' inside into pieces for the paint.
    gfx.DrawCommands(At(1, 106, ColourMap(10), kHills));
    gfx.Paint(20, 110, ColourMap(10), ColourMap(10));
    for (std::size_t i = 0; i < std::size(kRainbowColours); ++i) {
        const int colour = ColourMap(kRainbowColours[i]);
        for (int band = 0; band < 2; ++band)
            gfx.Circle(kRainbowCentre.x, kRainbowCentre.y, kRainbowOuter - 2 * static_cast<int>(i) - band, colour,
                       ArcSpan{0, 3.1416});
    }
    DrawTextAt(3, 66, ColourMap(11), "ARCO-I'RIS");
    // The leaf: the upper part of one flat ellipse over the lower part of
    // another, meeting at its tips, on a stem.
    gfx.Circle(kLeaf.x, kLeaf.y + kLeafBulge, kLeafLength, ColourMap(10), ArcSpan{0.6, 3.1416 - 0.6}, kLeafAspect);
    gfx.Circle(kLeaf.x, kLeaf.y - kLeafBulge, kLeafLength, ColourMap(10), ArcSpan{3.1416 + 0.6, 6.2832 - 0.6},
               kLeafAspect);
    gfx.Paint(kLeaf.x, kLeaf.y, ColourMap(2), ColourMap(10));
    gfx.Line(kLeaf.x - kLeafTip, kLeaf.y, kLeaf.x - kLeafTip - 4, 128, ColourMap(10));
    for (const Spot d : kDewDrops) gfx.Disc(d.x, d.y, 2, ColourMap(15));
    DrawTextAt(270, 112, ColourMap(15), "ORVALHO");
    ContinueWait();
    return 18;
}

// ---- 18. dew and frost ----

int Lizo8::DewAndFrost() {
    gfx.Cls();
    gfx.Disc(kMoon.x, kMoon.y, 10, ColourMap(15));
    gfx.Disc(kMoon.x + 5, kMoon.y - 3, 9, 0);
    gfx.FillBox(0, kGroundY + 1, 319, 133, ColourMap(6));
    gfx.Line(0, kGroundY, 319, kGroundY, ColourMap(6));
    for (const int x : kPlantXs) {
        gfx.Line(x, kGroundY, x, kStemTop, ColourMap(10));
        gfx.Circle(x, kStemTop - 5, 6, ColourMap(10), ArcSpan{3.9, 5.5});
        for (std::size_t i = 0; i < std::size(kLeafYs); ++i) {
            const bool right = i % 2 == 0;
            gfx.DrawCommands(At(x, kLeafYs[i], ColourMap(10), right ? kRightLeaf : kLeftLeaf));
            gfx.Paint(x + (right ? 6 : -6), kLeafYs[i], ColourMap(2), ColourMap(10));
        }
    }
    // Dew on the leaves' upper edges.
    for (const int x : kPlantXs)
        for (std::size_t i = 0; i < std::size(kLeafYs); ++i) {
            const int side = i % 2 == 0 ? 1 : -1;
            gfx.Disc(x + side * 6, kLeafYs[i] - 4, 1, ColourMap(11));
        }
    Paragraph(texts::kDewAndFrost);
    // Frost: ice on the ground and on the lower leaves' tips.
    for (int i = 0; i < 24; ++i) {
        const int x = 8 + 13 * i;
        gfx.Disc(x, kGroundY - 1, 1, ColourMap(15));
    }
    for (const int x : kPlantXs) {
        gfx.Disc(x + 12, kLeafYs[0], 1, ColourMap(15));
        gfx.Disc(x - 12, kLeafYs[1], 1, ColourMap(15));
    }
    ContinueWait();
    // The leaves give their water back to the air as vapour.
    for (const int x : kPlantXs)
        for (int k = 0; k < 8; ++k) {
            const int dx = Px(30 * Random()) - 15, dy = Px(40 * Random());
            gfx.PSet(x + dx, kStemTop + dy - 12, ColourMap(11));
        }
    TextPage(texts::kTranspiration);
    return 19;
}

// ---- 19. the energy the vapour carries ----

int Lizo8::EnergyTransport() {
    gfx.Cls();
    Paragraph(texts::kLatentHeatTransport);
    // The sun over the tropics and its rays.
    gfx.Circle(30, 18, 9, ColourMap(14));
    gfx.Paint(30, 18, ColourMap(14), ColourMap(14));
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159 / 4;
        gfx.Line(30 + Px(12 * std::cos(a)), 18 - Px(10 * std::sin(a)), 30 + Px(16 * std::cos(a)),
                 18 - Px(13 * std::sin(a)), ColourMap(14));
    }
    // The tropical sea, the land, the polar ice.
    gfx.Box(0, kSeaLevel, 150, kSurfaceBottom, ColourMap(1));
    gfx.Paint(5, 108, ColourMap(1), ColourMap(1));
    gfx.Box(151, kSeaLevel, 190, kSurfaceBottom, ColourMap(6));
    gfx.Paint(170, 108, ColourMap(6), ColourMap(6));
    const Spot ice[] = {{191, kSurfaceBottom}, {191, kSeaLevel}, {215, 100}, {250, 98},
                        {319, 96},  {319, kSurfaceBottom}, {191, kSurfaceBottom}};
    for (std::size_t i = 1; i < std::size(ice); ++i) gfx.Line(ice[i - 1].x, ice[i - 1].y, ice[i].x, ice[i].y, ColourMap(15));
    gfx.Paint(250, 106, ColourMap(15), ColourMap(15));
    DrawTextAt(10, 114, ColourMap(14), "REGI]O TROPICAL                     REGI]O POLAR");
    DrawTextAt(20, 40, ColourMap(3), "EVAPORA[]O       TRANSPORTE        CONDENSA[]O");
    ContinueShow();

    // The vapour's way, and a train of points of vapour running along it.
    // Dark grey is black in four colours: the way is magenta there.
    const int way = CgaMode() ? ColourMap(4) : ColourMap(8);
    gfx.Line(kRiseX, kPathBottom, kRiseX, kAcrossY, way);
    gfx.Line(kRiseX, kAcrossY, kDescentX, kAcrossY, way);
    gfx.Line(kDescentX, kAcrossY, kDescentX, kPathLanding, way);
    gfx.Line(kDescentX - 3, kPathLanding - 3, kDescentX, kPathLanding, way);
    gfx.Line(kDescentX + 3, kPathLanding - 3, kDescentX, kPathLanding, way);
    const std::vector<Spot> path = VapourPath();
    const int n = static_cast<int>(path.size());
    for (int i = 0;; i = (i + 1) % (n + kTrain)) {
        if (i < n) gfx.PSet(path[i].x, path[i].y, ColourMap(15));
        if (i >= kTrain) gfx.PSet(path[i - kTrain].x, path[i - kTrain].y, way);
        Delay(0.01);
        if (KeyPressed()) break;
    }
    for (const Spot p : path) gfx.PSet(p.x, p.y, way);
    ClearText();
    Paragraph(texts::kAtmosphereCarriesHeat);
    DrawTextAt(0, 80, ColourMap(12), "GANHO DE CALOR                    LIBERA[]O DE CALOR");
    ContinueKeep();
    return 20;
}

}  // namespace nubelia::lizo8
