// Screens 14 to 17: direct, diffuse and global radiation; radiation by
// latitude; the balance of the surface-atmosphere system; and the yearly
// flows of energy that come in and go out.

#include "lessons/lizo7/lizo7.hpp"

namespace nubelia::lizo7 {

void Lizo7::DirectDiffuse() {
    gfx.Cls();
    GroundAndPlants();
    Show(texts::kDirectAndDiffuse);
    SunAndDirectRay();
    CloudAndDiffuseRay();
    DrawTextAt(0, 70, C(14), "RADIA[]O DIRETA");
    DrawTextAt(200, 70, 15, "RADIA[]O DIFUSA");
    ContinueWait();
    Show(texts::kCloudsAndDust);
    ScatteredRay();
    ContinueWait();
    TextPage(texts::kGlobalRadiation);
}

void Lizo7::RadiationByLatitude() {
    ZonalChart();
    TextPage(texts::kLatitudeProfile);
    TextPage(texts::kDirectDiffusePeaks);
}

void Lizo7::SystemBalance() {
    BalanceSystem();
    TextPage(texts::kSystemBalance);
    BalanceSurface();
    TextPage(texts::kSurfaceBudget);
}

void Lizo7::IncomingAndOutgoing() {
    FlowsIncoming();
    TextPage(texts::kSolarInput);
    FlowsReflected();
    TextPage(texts::kReflectedAbsorbed);
    TextPage(texts::kTotalAbsorbed);
    FlowsEmitted();
    TextPage(texts::kHeatEmitted);
}

}  // namespace nubelia::lizo7
