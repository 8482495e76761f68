// Screens 11 to 13: the solar spectrum above the atmosphere and at the
// surface, the ozone alert, and the greenhouse effect.

#include "lessons/lizo7/lizo7.hpp"

namespace nubelia::lizo7 {

void Lizo7::SpectrumScreens() {
    gfx.Cls();
    SpectrumAxes();
    TextPage(texts::kTopOfAtmosphere);
    SpectrumBands();
    Show(texts::kEnergyByWavelength);
    gfx.Paint(160, 90, C(12), C(7));  // the infrared
    gfx.Line(38, 99, 38, 102, C(7));
    gfx.Paint(65, 94, C(5), C(7));    // the ultraviolet
    ContinueShow();
    BlinkMaximum();
    ClearText();
    Show(texts::kAbsorbedInAtmosphere);
    PlotCurve(Spectrum::Ground, 60, 102, 101);
    ContinueWait();
    // The shares at the surface. The ultraviolet's stands on the magenta
    // of its band, where dark grey can hardly be told from the ground (and
    // on black in four colours, where dark grey is black): white, like the
    // infrared's on red.
    DrawTextAt(67, 94, C(15), "4%");
    DrawTextAt(98, 94, C(8), "44%");
    DrawTextAt(150, 94, C(15), "52%");
    TextPage(texts::kSharesAtSurface);
    Show(texts::kOzoneAbsorbs);
    // The lower curve's dark edge may have cut the band limits.
    gfx.Line(78, 60, 78, 102, C(7));
    gfx.Line(38, 99, 38, 102, C(7));
    ContinueShow();
    FlashAbsorbedUltraviolet();
    ClearText();
    TextPage(texts::kUltravioletDoses);
    TextPage(texts::kBeachHours);
}

void Lizo7::OzoneAlert() {
    gfx.Cls();
    gfx.Box(0, 0, 319, 180, C(10));
    Show(texts::kOzoneWarning);
    ContinueShow();
    Blink(
        [&](int phase) {
            if (phase == 0) {
                DrawTextAt(130, 10, C(14), "A L E R T A");
            } else {
                gfx.FillBox(128, 9, 200, 18, 0);
            }
        },
        0.5);
}

void Lizo7::Greenhouse() {
    gfx.Cls();
    GreenhouseClouds();
    GreenhouseSunAndGround();
    Show(texts::kSurfaceRadiatesHeat);
    ContinueShow();
    RisingHeat();
    gfx.FillBox(0, 116, 319, 199, 0);
    Show(texts::kGreenhouseEffect);
    ContinueShow();
    ReturnedHeat();
}

}  // namespace nubelia::lizo7
