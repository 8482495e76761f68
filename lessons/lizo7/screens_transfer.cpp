// Screens 1 to 4: the three ways of transferring energy, told on the
// staircase — the ball handed on (conduction), carried up (convection) and
// thrown (radiation) — with the heated wire and the boiling pan.

#include "lessons/lizo7/lizo7.hpp"

namespace nubelia::lizo7 {

void Lizo7::Staircase() {
    gfx.Cls();
    LadderFigure();
    TextPage(texts::kThreeProcesses);
    BallAtFirst();
    TextPage(texts::kHotBall);
}

void Lizo7::Conduction() {
    Show(texts::kHandToHand);
    DrawTextAt(10, 10, C(15), "CONDU[]O");
    PassBall();
    ContinueWait();
    Show(texts::kMoleculeToMolecule);
    ContinueShow();
    do {
        RemoveTopBall();
        PassBall();
    } while (!KeyPressed());
    RemoveTopBall();
    BallAtFirst();
    ClearText();
    Show(texts::kHeatedWire);
    ContinueShow();
    // A key that stops the heating goes on to convection at once.
    if (FlameAndWire()) ContinueWait();
}

void Lizo7::Convection() {
    gfx.Cls();
    LadderFigure();
    BallAtFirst();
    Show(texts::kClimbing);
    DrawTextAt(10, 20, C(13), "CONVEC[]O");
    ClimbSetup();
    ClimbCycle();
    ContinueWait();
    RemoveTopBall();
    BallAtFirst();
    Show(texts::kMoleculeMoves);
    ClimbCycle();
    RemoveTopBall();
    ClimbCycle();
    ContinueWait();
    RemoveTopBall();
    BallAtFirst();
    Show(texts::kBoilingWater);
    BoilingPan();
}

void Lizo7::Radiation() {
    gfx.Cls();
    LadderFigure();
    ThrowingArms();
    Ball(65, 52);
    Show(texts::kThrowing);
    DrawTextAt(10, 10, C(14), "RADIA[]O");
    ThrowBall();
    BallAtTop();
    ContinueWait();
    RemoveTopBall();
    BallAtFirst();
    Show(texts::kNoMedium);
    // The ball thrown again glows all red.
    gfx.Circle(65, 52, 3, 12);
    gfx.Paint(65, 52, 12, 12);
    ThrowBall();
    BallAtTop();
    ContinueWait();
}

}  // namespace nubelia::lizo7
