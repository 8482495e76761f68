#pragma once
// LIZO11, air masses and fronts: what an air mass is and where it forms,
// the anticyclone its source region needs, the tropical air masses of South
// America, the front between two air masses, the winds that bring them
// together, the wave that grows into an extra-tropical cyclone, cold and
// warm fronts in section with their clouds and rain, the frontal system
// seen from above, and what a ship records as it sails across one.

#include <string_view>

#include "engine/frame/frame.hpp"
#include "engine/text/prose.hpp"
#include "lessons/lizo11/data.hpp"

namespace nubelia::lizo11 {

class Lizo11 final : public Lesson {
public:
    explicit Lizo11(Console& console);

protected:
    void Screens(Repeat from) override;
    // The lesson's own end prompt: R runs it again from its first screen,
    // M goes back to the menu.
    void EndScreen() override;

private:
    // ---- the screens, in order; each returns the number of the next ----
    int AirMassSection();        // 1
    int SourceRegionsInWords();  // 2
    int SourceRegionsOnGlobe();  // 3
    int Anticyclone();           // 4
    int TropicalSources();       // 5
    int TransitionZone();        // 6
    int SurfaceWinds();          // 7
    int WaveAndCyclone();        // 8
    int FrontalSystem();         // 9
    int ColdFront();             // 10
    int WarmFront();             // 11
    int PlanView();              // 12
    int ShipCrossing();          // 13
    int ClosingFan();            // 14

    // ---- the lesson's routines ----
    // ContinueWait t/b: the prompt in text colour t inside a box of colour
    // b, a key, and the text area cleared.
    void ContinueWait(int textColour, int boxColour);
    // The prompt that hands the clearing over to the next screen.
    void ContinueNext();
    // The prompt alone, for an animation that the next key ends.
    void ContinueShow();
    void ClearText();
    void RepeatOrContinue();
    // Waits for R or C (either case), ignoring every other key; true for R.
    bool RepeatChosen();
    // One look at the keyboard for R or C while an animation runs; any other
    // key is used up and the animation goes on.
    enum class Choice { None, Repeat, Continue };
    Choice PolledChoice();
    // A page of prose in a colour of its own at its place.
    void DrawPage(const ProsePage& page, int colour);
    // The outline, point after point from where the pen starts.
    void DrawOutline(const MapProjection& projection, int colour);

    // ---- screen 6 ----
    void TransitionLabel(std::string_view label, int colour);
    void ColdWedgeAsFront();
    // ---- screen 8 ----
    void WaveGrowth();

    // ---- the sections of screens 10 and 11 ----
    // The colour of an air mass's name over its own air.
    int AirNameColour(int colour);
    void ColdFrontSection();
    void ColdFrontLabels(int scaleColour, int distanceColour);
    void ColdFrontAdvance();
    void ColdFrontLift();
    void ColdFrontClouds();
    void ColdFrontStorm();
    void WarmFrontSection();
    void WarmFrontAdvance();
    void WarmFrontLift();
    void WarmFrontClouds();
    void WarmFrontRain();
    // The dots of warm air lifted along a frontal surface, drawn and then
    // erased point by point.
    void LiftPass(int first, int last, int step, int pivotX, int pivotY, int turn, double delay);
    // A cloud tower of three levels of arcs narrowing upwards, its base line
    // and a dome centred on x = dome, painted white inside its outline.
    void CloudTower(int left, int right, int dome, int border);

    // ---- screen 13 ----
    void Voyage();

    // ---- state kept between screens ----
    int boxColour_ = 0;  // the frame of ContinueWait
    Image shipSprite_;
};

}  // namespace nubelia::lizo11
