#pragma once
// LIZO13, cloud physics: how droplets and ice crystals form and grow, the
// life of a cumulonimbus, precipitation and its measurement, and what
// artificial rain can and cannot do.

#include <array>
#include <vector>

#include "engine/frame/frame.hpp"
#include "engine/text/prose.hpp"

namespace nubelia::lizo13 {

// A droplet of the coalescence figures: where it is and how big.
struct Droplet {
    float radius = 0;
    float x = 0;
    float y = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

class Lizo13 final : public Lesson {
public:
    explicit Lizo13(Console& console);

protected:
    void Screens(Repeat from) override;
    // The lesson's own end prompt: R repeats from the impurities screen, M
    // goes back to the menu.
    void EndScreen() override;

private:
    // ---- the screens, in order; each returns the number of the next ----
    int MoleculesAtSurfaces();    // 1
    int MoleculeCollisions();     // 2
    int Impurities();             // 3
    int CondensationNuclei();     // 4
    int SupercooledDrops();       // 5
    int Coalescence();            // 6
    int Updraft();                // 7
    int DropsSideBySide();        // 8
    int DropSizeChart();          // 9
    int IceAndWaterChart();       // 10
    int VapourSupply();           // 11
    int CumulonimbusLife();       // 12
    int Dissipation();            // 13
    int Precipitation();          // 14
    int ArtificialRain();         // 15
    int ClosingAnimation();       // 16

    // ---- the lesson's routines ----
    // Paragraph and ContinueWait: the usual text page.
    void TextPage(const ProsePage& page);
    void ContinueWait();
    void ContinueShow();
    void ClearText();
    void RepeatOrContinue();
    // Waits for R or C (either case), ignoring every other key; true for R.
    bool RepeatChosen();
    // One look at the keyboard for R or C, for the animations only they can
    // end: nullopt when neither was pressed.
    std::optional<bool> PolledRepeat();
    void Cloud(int x);
    void DropletSetup();
    void NucleiTwinkle();
    // A filled circle: outline and paint in one colour.
    void Disc(int x, int y, double r, int colour, double aspect = kDefaultAspect);

    // ---- figures shared by several screens ----
    void DrawDroplets();
    void FallingDropSprite();

    // ---- the charts of saturation vapour pressure ----
    void ChartAxes();
    void DropSizeCurves();
    void IceAndWaterCurves();

    // ---- state kept between screens ----
    int boxColour_ = 0;                  // the continue prompt's frame
    std::array<Droplet, 16> droplets_{};  // rows 1 to 15 used
    std::vector<Point> nuclei_;          // where the impurities' particles are
    Image fallingDrop_;                  // the big drop of the coalescence figures
    int dropY_ = 6;                      // where the big drop stopped falling
    Image aeroplane_;
};

}  // namespace nubelia::lizo13
