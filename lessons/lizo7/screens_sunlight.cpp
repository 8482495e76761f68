// Screens 5 to 10: the sun as a radiating body, electromagnetic waves,
// the solar wavelength domain, measuring radiation, the solar constant and
// the energy the Earth intercepts, and the effect of the Earth's curvature.

#include "lessons/lizo7/lizo7.hpp"

namespace nubelia::lizo7 {

void Lizo7::RadiatingSun() {
    Show(texts::kSolarRadiation);
    SunPulse();
    ContinueShow();
    SunPulseRings();
}

void Lizo7::ElectromagneticWaves() {
    gfx.Cls();
    DrawTextAt(80, 10, C(13), "ONDAS ELETROMAGNE'TICAS");
    Show(texts::kWavelengthFrequency);
    WaveFigure();
    ContinueWait();
    TextPage(texts::kMicronAndHertz);
    Show(texts::kSpeedOfLight);
    DrawTextAt(98, 76, C(13), "L");
    ContinueWait();
}

void Lizo7::SolarDomain() {
    gfx.Cls();
    Show(texts::kSolarDomain);
    WavelengthScale();
    ContinueWait();
    Show(texts::kVisibleLight);
    VisibleBand();
    ContinueWait();
    Show(texts::kUltravioletInfrared);
    DrawTextAt(0, 83, C(3), "ULTRAVIOLETA");
    DrawTextAt(150, 83, C(4), "INFRAVERMELHA (CALOR)");
    ContinueWait();
}

void Lizo7::MeasuringRadiation() {
    gfx.Cls();
    Pyranometer();
    TextPage(texts::kPyranometers);
    Show(texts::kRadiationUnit);
    TextPage(texts::kCalorie);
}

void Lizo7::SolarConstant() {
    gfx.Cls();
    SolarConstantFigure();
    Show(texts::kSolarConstantDefined);
    ContinueShow();
    StartTravellingWave();
    TravellingWave();
    EarthInterception();
    Show(texts::kInterception);
    ContinueShow();
    TravellingWave();  // on from where it stopped
}

void Lizo7::EarthCurvature() {
    gfx.Cls();
    CurvatureFigure();
    TextPage(texts::kControlArea);
    TextPage(texts::kTropicsReceiveMore);
}

}  // namespace nubelia::lizo7
