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
    Show(texts::kGlobalRadiation);
    ContinueWait();
}

void Lizo7::RadiationByLatitude() {
    ZonalChart();
    Show(texts::kLatitudeProfile);
    ContinueWait();
    Show(texts::kDirectDiffusePeaks);
    ContinueWait();
}

void Lizo7::SystemBalance() {
    BalanceSystem();
    Show(texts::kSystemBalance);
    ContinueWait();
    BalanceSurface();
    Show(texts::kSurfaceBudget);
    ContinueWait();
}

void Lizo7::IncomingAndOutgoing() {
    FlowsIncoming();
    Show(texts::kSolarInput);
    ContinueWait();
    FlowsReflected();
    Show(texts::kReflectedAbsorbed);
    ContinueWait();
    Show(texts::kTotalAbsorbed);
    ContinueWait();
    FlowsEmitted();
    Show(texts::kHeatEmitted);
    ContinueWait();
}

}  // namespace nubelia::lizo7
