// How drops grow into raindrops by coalescence: a big drop falling through
// the small droplets and sweeping up those in its path, the same drop held
// in an updraft while the small droplets climb into it, and two drops
// falling side by side that draw together and merge.

#include <array>
#include <cstddef>
#include <span>
#include <tuple>

#include "engine/console/console.hpp"
#include "engine/console/costs.hpp"
#include "lessons/lizo13/data.hpp"
#include "lessons/lizo13/lizo13.hpp"
#include "lessons/lizo13/texts.hpp"

namespace nubelia::lizo13 {

namespace {

// ---- the big drop and its panel ----

// The big drop's sprite is the 9 x 9 block captured around it, its top left
// corner put at (kDropColumn, row): the drop itself fills the block's rows
// 1 to 7, the top and bottom rows are the panel's colour.
constexpr int kDropColumn = 56;
constexpr int kDropBlockRows = 9;
constexpr int kPanelLeft = 2;
constexpr int kPanelRight = 120;
constexpr int kPanelBottom = 125;

// ---- growth by coalescence ----

constexpr int kFallTop = 6;
constexpr int kFallBottom = 114;
// The droplets standing in the big drop's path.
constexpr float kPathLeft = 54;
constexpr float kPathRight = 64;
// A droplet is swept up once the big drop has come down over it: from the
// step at which its centre lies kSweepReach rows below the top of the
// drop's block (or less). Carried one row lower at each step, it then rides
// kSweepReach + 1 rows below the block's top, its outline inside the drop's,
// so it has run into the drop and falls on inside it.
constexpr float kSweepReach = 5;
// A droplet carried past this row is put back this many rows up, where the
// next fall sweeps it up again.
constexpr float kCarriedLowest = 115;
constexpr float kCarriedBack = 104;

// ---- the updraft ----

// The droplets that run into the big drop as they climb past it.
constexpr float kUpdraftLeft = 52;
constexpr float kUpdraftRight = 66;
// A droplet that climbs above kClimbHighest, or runs into the big drop,
// starts again from kClimbRestart, near the bottom of the panel.
constexpr float kClimbHighest = 8;
constexpr float kClimbRestart = 108;

// ---- drops side by side ----

// The small drop drawn to be captured, and the block captured around it:
// three rows of panel colour above and below the drop and a column on each
// side, so that each put at the next row, one column nearer or not, covers
// everything the put before it drew.
constexpr Point kModelDrop{200, 10};
constexpr int kModelRadius = 3;
constexpr int kPairBlockLeft = 196;
constexpr int kPairBlockTop = 5;
constexpr int kPairBlockRight = 204;
constexpr int kPairBlockBottom = 15;
constexpr int kPairBlockHalfWidth = (kPairBlockRight - kPairBlockLeft) / 2;
// The left drop starts where the model was drawn, the right one as far to
// the other side of the place where they will merge.
constexpr int kPairTop = kPairBlockTop;
constexpr int kPairBottom = 100;
constexpr float kPairMiddle = 210;
constexpr float kPairStartDistance = 2 * (kPairMiddle - static_cast<float>(kModelDrop.x));
constexpr float kPairClosing = 0.06f;  // pixels per row
constexpr double kPairRowDelay = 0.001;
constexpr Point kMergedDrop{210, 107};
constexpr int kMergedRadius = 5;
constexpr double kMergedShown = 0.1;

bool Between(float v, float low, float high) { return v >= low && v <= high; }

// Swept up by the big drop whose block's top is at dropRow.
bool Swept(const Droplet& d, int dropRow) {
    return Between(d.x, kPathLeft, kPathRight) && Between(d.y - static_cast<float>(dropRow), 0, kSweepReach);
}

float CarriedDown(float y) {
    const float lower = y + 1;
    return lower > kCarriedLowest ? lower - kCarriedBack : lower;
}

// Whether a droplet, now at its new place, touches or overlaps the big
// drop's block: from below that is when its top reaches the row just under
// the drop.
bool RunsIntoDrop(const Droplet& d, int dropRow) {
    const float top = static_cast<float>(dropRow);
    const float bottom = top + kDropBlockRows - 1;
    return Between(d.x, kUpdraftLeft, kUpdraftRight) && d.y + d.radius >= top && d.y - d.radius <= bottom;
}

// One row up in the updraft. False when the droplet has run into the big
// drop: the drop has taken it in, so it is not drawn, and it starts again
// from the bottom. A drop held so low that it reaches the bottom row takes
// in every droplet of its column as soon as it starts there.
bool Climb(Droplet& d, int dropRow) {
    d.y -= 1;
    if (d.y < kClimbHighest) d.y = kClimbRestart;
    if (!RunsIntoDrop(d, dropRow)) return true;
    d.y = kClimbRestart;
    return false;
}

// The left edge of one of the pair's blocks at a row of their fall: the
// distance between them closes as they fall, rounded only when put.
int PairBlockLeft(int row, float side) {
    const float distance = kPairStartDistance - kPairClosing * static_cast<float>(row - kPairTop);
    return Px(kPairMiddle + side * distance / 2 - kPairBlockHalfWidth);
}

// No figure has filled the droplet table (its rows from 1 on) yet.
bool TableEmpty(std::span<const Droplet> table) {
    for (std::size_t i = 1; i < table.size(); ++i)
        if (table[i].radius != 0) return false;
    return true;
}

}  // namespace

// 6. Growth by coalescence: the big drop falls through the cloud's droplets,
// faster than they do, and sweeps up the ones in its path.
int Lizo13::Coalescence() {
    gfx.Cls();
    DropletSetup();
    TextPage(texts::kCondensationTooSlow);
    Cloud(250);
    TextPage(texts::kDropSizes);
    Paragraph(texts::kBigDropsOvertake);
    ContinueShow();

    const int air = ColourMap(11), water = ColourMap(15);
    const auto droplet = [&](const Droplet& d, int colour) { Disc(Px(d.x), Px(d.y), d.radius, colour); };
    int row = kFallTop;
    for (;;) {
        // The swept droplets are painted away before the drop is put: one
        // that rides inside the drop is painted away inside it, and the put
        // covers that again. Drawn after the put, one row lower, it stays
        // hidden in the drop's white, as a droplet the drop has taken in.
        std::array<bool, std::tuple_size_v<decltype(droplets_)>> swept{};
        for (std::size_t i = 1; i < droplets_.size(); ++i) {
            console.Charge(cost::kFigureStep);  // every droplet is looked at, every row
            swept[i] = Swept(droplets_[i], row);
            if (swept[i]) droplet(droplets_[i], air);
        }
        // The block carries the panel's colour round the drop, so putting
        // it one row lower also covers the row it leaves.
        gfx.Put(kDropColumn, row, fallingDrop_, PutMode::Pset);
        for (std::size_t i = 1; i < droplets_.size(); ++i) {
            if (!swept[i]) continue;
            droplets_[i].y = CarriedDown(droplets_[i].y);
            droplet(droplets_[i], water);
        }
        if (KeyPressed()) break;
        if (row < kFallBottom) {
            ++row;
            continue;
        }
        // The drop has reached the bottom: repainting the panel's bottom
        // strip, from the drop's top row down, takes it away before it falls
        // again from the top. Nothing else lies that low: the droplets stand
        // higher, and one carried past kCarriedLowest has gone back up.
        gfx.FillBox(kPanelLeft, kFallBottom, kPanelRight, kPanelBottom, air);
        row = kFallTop;
    }
    dropY_ = row;
    ClearText();
    return 7;
}

// 7. In rising air the big drop is held up while the small droplets, carried
// up faster, run into it from below.
int Lizo13::Updraft() {
    // Started on its own there is no fall to continue: show the figure it
    // starts from.
    if (fallingDrop_.pixels.empty()) {
        DropletSetup();
        Cloud(250);
    }
    Paragraph(texts::kUpdraft);
    ContinueShow();

    const int air = ColourMap(11), water = ColourMap(15);
    do {
        // Every droplet's place is repainted before any is drawn again, so
        // that taking one away cannot cut into another already drawn at its
        // new place. A droplet the drop has taken in was not drawn; its place
        // is repainted all the same, which does no harm.
        for (std::size_t i = 1; i < droplets_.size(); ++i) {
            const Droplet& d = droplets_[i];
            const int r = Px(d.radius);
            gfx.FillBox(Px(d.x) - r, Px(d.y) - r, Px(d.x) + r, Px(d.y) + r, air);
        }
        for (std::size_t i = 1; i < droplets_.size(); ++i) {
            Droplet& d = droplets_[i];
            if (Climb(d, dropY_)) Disc(Px(d.x), Px(d.y), d.radius, water);
        }
        // Put last, the drop covers whatever was taken away or drawn over it.
        gfx.Put(kDropColumn, dropY_, fallingDrop_, PutMode::Pset);
    } while (!KeyPressed());
    ClearText();
    return 8;
}

// 8. Two drops falling side by side draw together and merge. R shows it
// again, C goes on.
int Lizo13::DropsSideBySide() {
    gfx.Cls();
    const int air = ColourMap(11);
    gfx.FillBox(160, 0, 319, 120, air);
    Paragraph(texts::kSideBySide);
    RepeatOrContinue();
    Cloud(110);
    Disc(kModelDrop.x, kModelDrop.y, kModelRadius, ColourMap(15));
    const Image smallDrop = gfx.Get(kPairBlockLeft, kPairBlockTop, kPairBlockRight, kPairBlockBottom);
    // Started on its own no coalescence figure has filled the table yet.
    if (TableEmpty(droplets_)) {
        const auto& stored = StoredDroplets();
        for (std::size_t i = 0; i < stored.size(); ++i)
            droplets_[i + 1] = Droplet{stored[i].radius, stored[i].x, stored[i].y};
    }
    DrawDroplets();

    // Each block carries the panel's colour round its drop, so the put at
    // the new row is also what takes the drop away from the old one; the
    // left drop's first put lands exactly on the model.
    for (int row = kPairTop; row <= kPairBottom; ++row) {
        gfx.Put(PairBlockLeft(row, -1), row, smallDrop, PutMode::Pset);
        gfx.Put(PairBlockLeft(row, 1), row, smallDrop, PutMode::Pset);
        Delay(kPairRowDelay);
    }
    // They touch and run together: both taken away, one bigger drop drawn
    // a little lower, where they would have fallen on to.
    gfx.FillBox(PairBlockLeft(kPairBottom, -1), kPairBottom, PairBlockLeft(kPairBottom, 1) + smallDrop.width - 1,
                kPairBottom + smallDrop.height - 1, air);
    Disc(kMergedDrop.x, kMergedDrop.y, kMergedRadius, ColourMap(15));
    Delay(kMergedShown);
    return RepeatChosen() ? 8 : 9;
}

}  // namespace nubelia::lizo13
