// The staircase of the first four screens: seven people, one on each step
// and one on the landing, and the hot ball that must reach the top — handed
// on (conduction), carried up (convection) or thrown (radiation) — with the
// heated wire and the pan of boiling water beside them.
//
// Person k stands with the left shoulder at (50 + 30 (k - 1), 54 - 5 (k - 1));
// the ball rests in the right hand of person 1 at (65, 52) or of person 7 at
// (245, 22). Arms are drawn and undrawn by command strings that go over the
// same pixels in black, so every figure can be taken back exactly.

#include "lessons/lizo7/lizo7.hpp"

namespace nubelia::lizo7 {

namespace {

constexpr int kBallRadius = 3;
constexpr int kPersonStep = 30, kPersonRise = 5;
constexpr double kStepDelay = 0.05;
constexpr double kShortDelay = 0.01;

// The wire over the burner, and the block around the flame that is
// captured in its two states and flickered between them.
constexpr int kFlameLeft = 115, kFlameTop = 88, kFlameRight = 135, kFlameBottom = 108;
constexpr int kHeatSteps = 150;  // the heat creeps from x 120 to 270


}  // namespace

void Lizo7::Ball(int x, int y) {
    gfx.Circle(x, y, kBallRadius, C(14));
    gfx.Paint(x, y, C(12), C(14));
}

// Black flooded over black: the ball and its rim go, up to the black around it.
void Lizo7::WipeBall(int x, int y) {
    gfx.Circle(x, y, kBallRadius, 0);
    gfx.Paint(x, y, 0, 0);
}

void Lizo7::DrawPerson(int x, int y) {
    // The arms: a "<" from the left shoulder and a ">" eight pixels right.
    gfx.DrawCommands(At(x, y) + Colour(C(9)) + "g3f3br8e3h3");
    gfx.FillBox(x + 2, y - 1, x + 6, y + 16, C(9));
    gfx.FillBox(x + 4, y + 9, x + 4, y + 16, 0);
    gfx.Circle(x + 4, y - 5, 3, C(7));
    gfx.Paint(x + 4, y - 5, C(7), C(7));
}

void Lizo7::LadderFigure() {
    int x = 50, y = 54;
    for (int step = 1; step <= 6; ++step) {
        gfx.DrawCommands(At(x - 10, y + 12) + Colour(C(11)) + "nf15r12 r5r13f15nl30u5h15nd5");
        DrawPerson(x, y);
        x += kPersonStep;
        y -= kPersonRise;
    }
    gfx.DrawCommands(At(x - 10, y + 12) + Colour(C(11)) + "r50f15l50");
    DrawPerson(230, 24);
}

void Lizo7::BallAtFirst() {
    gfx.DrawCommands("bm50,54" + Colour(C(9)) + "br8f3c0ng3" + Colour(C(9)) + "e3");
    Ball(65, 52);
}

void Lizo7::BallAtTop() {
    gfx.DrawCommands("bm230,24 br8" + Colour(C(9)) + "f3c0ng3" + Colour(C(9)) + "e3");
    Ball(245, 22);
}

void Lizo7::RemoveTopBall() {
    WipeBall(245, 22);
    gfx.DrawCommands("bm230,24" + Colour(C(9)) + "br8f3c0ne3" + Colour(C(9)) + "g3");
}

// The radiation screen's first person, the arm held out in colour 9 itself.
void Lizo7::ThrowingArms() { gfx.DrawCommands("bm50,54c9br8f3c0ng3c9e3"); }

void Lizo7::PassBall() {
    int x = 50, y = 54;
    for (int k = 1; k <= 7; ++k) {
        // The left arm reaches out for the ball and comes back. The first
        // stroke is drawn in whatever colour the last string left, and
        // drawn again in c9 right after.
        gfx.DrawCommands(At(x, y) + "g3c0nf3" + Colour(C(9)) + "nl4");
        gfx.DrawCommands(At(x, y) + Colour(C(9)) + "g3c0nl4" + Colour(C(9)) + "f3");
        Delay(kStepDelay);
        WipeBall(x - 15, y + 3);  // out of the hand below: empty for the first person
        gfx.DrawCommands(At(x, y) + Colour(C(9)) + "br8f3c0ng3" + Colour(C(9)) + "e3");
        for (int i = 0; i < 4; ++i) {
            WipeBall(x + 15, y - 2);
            Ball(x + 15, y - 2);
            Delay(kStepDelay);
        }
        if (k == 7) return;  // the person on the landing holds the ball out
        gfx.DrawCommands(At(x, y) + "br8" + Colour(C(9)) + "f3c0ne3" + Colour(C(9)) + "g3");
        gfx.DrawCommands(At(x + kPersonStep, y - kPersonRise) + "G3C0NF3" + Colour(C(9)) + "NL4C0F3");
        Delay(kStepDelay);
        x += kPersonStep;
        y -= kPersonRise;
    }
}

bool Lizo7::FlameAndWire() {
    gfx.FillBox(120, 79, 300, 82, C(6));
    gfx.Circle(125, 98, 9, C(14), std::nullopt, 2);
    gfx.Paint(125, 98, C(14), C(14));
    gfx.FillBox(118, 113, 133, 120, C(7));
    gfx.Circle(125, 113, 8, C(15), std::nullopt, 0.34);
    gfx.Paint(125, 112, C(14), C(15));
    imageA_ = gfx.Get(kFlameLeft, kFlameTop, kFlameRight, kFlameBottom);
    gfx.Circle(125, 98, 5, C(12), std::nullopt, 2);
    gfx.Paint(125, 98, C(12), C(12));
    imageB_ = gfx.Get(kFlameLeft, kFlameTop, kFlameRight, kFlameBottom);

    // Putting the outer flame and then the whole flame by exclusive-or
    // shows in turn their difference, the outer flame alone, nothing and
    // the whole flame: a flicker.
    const int heat = CgaMode() ? 3 : 12;
    int x = 120;
    for (int k = 1; k <= kHeatSteps; ++k) {
        gfx.Put(kFlameLeft, kFlameTop, imageA_, PutMode::Xor);
        Delay(kStepDelay);
        gfx.Put(kFlameLeft, kFlameTop, imageB_, PutMode::Xor);
        gfx.FillBox(x, 79, x + 1, 82, heat);
        ++x;
        if (KeyPressed()) return false;
        Delay(kShortDelay);
    }
    // The outer flame alone stays, one pixel lower, in place of the block.
    gfx.Put(kFlameLeft, kFlameTop + 1, imageA_, PutMode::Pset);
    return true;
}

// The box that takes person 1 away from the shoulders down also takes the
// lower row of the ball's inside, while the rows above it stay red. A paint
// started on those red rows fills nothing, since a run already in the fill
// colour does not spread, and one started a pixel left of and below the
// centre starts on the rim; the erased row itself is where the ball is
// painted whole again.
void Lizo7::MendErasedBall() { gfx.Paint(65, 53, C(12), C(14)); }

void Lizo7::ClimbSetup() {
    // Stride A: person 1 from the shoulders down again, arms raised, legs
    // apart, the ball held up.
    gfx.FillBox(45, 53, 68, 71, 0);
    gfx.FillBox(52, 54, 55, 60, C(9));
    gfx.DrawCommands("bm53,54" + Colour(C(9)) + "ND6BR2ND6f4e4 bd5bl9bd1f3nd4h3d4g3");
    gfx.Circle(65, 52, kBallRadius, C(14));
    MendErasedBall();
    imageA_ = gfx.Get(45, 43, 68, 70);
    // Stride B: the ball held out, legs together.
    gfx.FillBox(45, 53, 68, 71, 0);
    BallAtFirst();
    MendErasedBall();
    gfx.DrawCommands("bm53,54" + Colour(C(9)) + "ND6BR2ND6f4e4 bd5bl9bd1nf8g3h3");
    imageB_ = gfx.Get(45, 42, 68, 70);
}

void Lizo7::ClimbCycle() {
    // Person 1 leaves the first step, whose tread and riser are drawn again.
    gfx.FillBox(45, 43, 68, 71, 0);
    gfx.DrawCommands("bm40,66 " + Colour(C(11)) + "r30");
    gfx.DrawCommands("bm50,54C0g3f3br8e3h3bl6d8br1nd8br1nu8br1nd8br1nu8");
    WipeBall(54, 49);
    gfx.DrawCommands("bm40,66" + Colour(C(11)) + "nr30f15");
    gfx.PSet(62, 56, 0);
    // Each stride is put by exclusive-or and put again at the same place,
    // which takes it away and leaves the steps as they were.
    for (const StridePut& put : ClimbPuts()) {
        const Image& stride = put.secondStride ? imageB_ : imageA_;
        gfx.Put(put.x, put.y, stride, PutMode::Xor);
        Delay(kStepDelay);
        gfx.Put(put.x, put.y, stride, PutMode::Xor);
    }
    BallAtTop();
    DrawPerson(50, 54);
}

void Lizo7::BoilingPan() {
    gfx.DrawCommands("bm170,70" + Colour(C(6)) + "r4d40r118u40r4d43l126u43d3l50d7f2r2e3r42");
    gfx.Paint(171, 71, C(6), C(6));
    gfx.FillBox(175, 76, 291, 109, C(7));
    for (int x = 225; x <= 245; x += 5) {
        gfx.Circle(x, 120, 4, C(14), std::nullopt, 3.4);
        gfx.Paint(x, 120, C(14), C(14));
    }
    // The water rises hot in the middle and sinks cool at both sides.
    gfx.Circle(210, 92, 15, C(12), ArcSpan{5.4, 1});
    gfx.Circle(210, 92, 15, C(11), ArcSpan{2, 4.5});
    gfx.Circle(255, 92, 15, C(12), ArcSpan{1.9, 4});
    gfx.Circle(255, 92, 15, C(11), ArcSpan{5.2, 0.7});
    gfx.DrawCommands("bm221,80" + Colour(C(12)) + "l4nd4br30bu1r4d4bd20" + Colour(C(11)) + "br8nf3ne3bl49nh3g3");
    ContinueShow();
    BoilingAnimation();
}

void Lizo7::BoilingAnimation() {
    do {
        for (int y = 106; y >= 77; --y) {
            for (int x = 226; x <= 240; x += 3) {
                // Hot water rising in the middle...
                gfx.PSet(x, y + 2, C(7));
                gfx.PSet(x, y + 1, C(7));
                gfx.PSet(x, y, C(12));
                gfx.PSet(x, y - 1, C(12));
                // ...and cool water sinking on the left and on the right.
                for (const int dx : {-49, 47}) {
                    gfx.PSet(x + dx, 184 - y, C(7));
                    gfx.PSet(x + dx + 1, 184 - y, C(7));
                    gfx.PSet(x + dx, 185 - y, C(11));
                    gfx.PSet(x + dx + 1, 185 - y, C(11));
                }
            }
            gfx.FillBox(175, 76, 291, 78, C(7));
            gfx.Line(176, 108, 290, 108, C(7));
        }
        Delay(kStepDelay);
    } while (!KeyPressed());
}

void Lizo7::ThrowBall() {
    WipeBall(65, 52);
    for (const ChartPoint& p : ThrowArc(DegToRad())) {
        const int x = Px(p.x), y = Px(p.y);
        Ball(x, y);
        Delay(kShortDelay);
        gfx.Paint(x, y, 0, 0);
    }
}

}  // namespace nubelia::lizo7
