#pragma once
// LIZO7, solar radiation: the three ways energy travels, told as a
// staircase of people passing a hot ball; the sun as a radiating body;
// electromagnetic waves and the solar wavelength domain; measuring
// radiation and the solar constant; the Earth's curvature; the solar
// spectrum above and below the atmosphere; ozone and the greenhouse effect;
// direct, diffuse and global radiation; radiation by latitude and the
// radiation balance of the surface-atmosphere system.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/frame/frame.hpp"
#include "lessons/lizo7/charts.hpp"
#include "lessons/lizo7/texts.hpp"

namespace nubelia::lizo7 {

// The lesson's own random numbers: the greenhouse clouds take their offsets
// from it, and it is never seeded from the clock, so the clouds come out the
// same on every run of the program. (A Park-Miller generator, spelled out so
// that every build, the browser's included, gives the same sequence.)
class CloudRandom {
public:
    float Next();

private:
    // An offset below about 0.15 puts a cloud's last puff's paint inside
    // the puff before it, which leaves it hollow; from this seed the first
    // twelve numbers, three passes of the lesson, are all above 0.25.
    std::uint32_t state_ = 32010;
};

class Lizo7 final : public Lesson {
public:
    explicit Lizo7(Console& console);

protected:
    void Screens(Repeat from) override;

private:
    // ---- the screens, in order ----
    void Staircase();             // 1
    void Conduction();            // 2
    void Convection();            // 3
    void Radiation();             // 4
    void RadiatingSun();          // 5
    void ElectromagneticWaves();  // 6
    void SolarDomain();           // 7
    void MeasuringRadiation();    // 8
    void SolarConstant();         // 9
    void EarthCurvature();        // 10
    void SpectrumScreens();       // 11
    void OzoneAlert();            // 12
    void Greenhouse();            // 13
    void DirectDiffuse();         // 14
    void RadiationByLatitude();   // 15
    void SystemBalance();         // 16
    void IncomingAndOutgoing();   // 17
    // What a screen that draws over the one before it needs to find there,
    // when a class starts straight at it.
    void Backdrop(int screen);

    // ---- the lesson's routines ----
    // A text: its pieces one after the other on the pen, each raised or
    // lowered and coloured as it says.
    void Show(const texts::Passage& passage);
    // A text and the prompt that waits after it.
    void TextPage(const texts::Passage& passage);
    void ContinueWait();
    void ContinueShow();
    void ClearText();
    // DrawText with TextY moved up by `rise` for this piece only.
    void Raised(std::string_view s, int rise);
    int C(int logical) const { return ColourMap(logical); }
    // "bm x,y" in the series' number text, to start a figure string.
    static std::string At(int x, int y);
    static std::string Colour(int colour);

    // ---- the ladder analogy ----
    void DrawPerson(int x, int y);
    void LadderFigure();
    void BallAtFirst();
    void BallAtTop();
    void RemoveTopBall();
    void PassBall();
    // False when a key ended it before the wire was hot to its end.
    bool FlameAndWire();
    void ClimbSetup();
    void MendErasedBall();
    void ClimbCycle();
    void BoilingPan();
    void BoilingAnimation();
    void ThrowBall();
    // A ball (rim c14, filled with c12) and a ball wiped back to black.
    void Ball(int x, int y);
    void WipeBall(int x, int y);
    // The first person's right arm held out, in the colour the string names.
    void ThrowingArms();

    // ---- waves, the wavelength scale and the measuring figures ----
    void SunPulse();
    void SunPulseRings();
    void WaveFigure();
    void WavelengthScale();
    void VisibleBand();
    void Pyranometer();
    void SolarConstantFigure();
    void StartTravellingWave();
    void TravellingWave();
    void EarthInterception();
    void CurvatureFigure();

    // ---- the spectrum, ozone and greenhouse ----
    void PlotCurve(Spectrum which, float x0, float y0, float base);
    void SpectrumAxes();
    void SpectrumBands();
    void BlinkMaximum();
    void FlashAbsorbedUltraviolet();
    void GreenhouseClouds();
    void GreenhouseSunAndGround();
    void RisingHeat();
    void ReturnedHeat();
    // Points of an animation in a colour that swaps after each cycle.
    int NextHeatColour(int colour, int second, int other) const { return colour == second ? other : second; }

    // ---- direct and diffuse radiation, latitude, balance ----
    void GroundAndPlants();
    void SunAndDirectRay();
    void CloudAndDiffuseRay();
    void ScatteredRay();
    void ZonalChart();
    void BalanceSystem();
    void BalanceSurface();
    void FlowsIncoming();
    void FlowsReflected();
    void FlowsEmitted();

    // ---- state kept between routines and screens ----
    Image imageA_, imageB_;        // the flame's two states, then the walker's two strides
    WaveState wave_{};             // the travelling wave between its two calls
    int arrowColour_ = 13;         // the balance flows' arrows
    CloudRandom cloudRandom_;
};

}  // namespace nubelia::lizo7
