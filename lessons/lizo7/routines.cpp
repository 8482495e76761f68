// The lesson's own routines: its texts and prompts, its delays, the look at
// the keyboard between animation cycles, and its random numbers.

#include "engine/console/console.hpp"
#include "engine/pixels/numbertext.hpp"
#include "lessons/lizo7/lizo7.hpp"

namespace nubelia::lizo7 {

float CloudRandom::Next() {
    // Park and Miller's minimal standard generator: state 1 to 2^31 - 2.
    constexpr std::uint64_t kMultiplier = 16807;
    constexpr std::uint64_t kModulus = 2147483647;
    state_ = static_cast<std::uint32_t>(state_ * kMultiplier % kModulus);
    return static_cast<float>(static_cast<double>(state_ - 1) / static_cast<double>(kModulus - 1));
}

void Lizo7::Show(const texts::Passage& passage) {
    text.x = passage.x;
    text.y = passage.y;
    text.colour = passage.literal ? passage.colour : C(passage.colour);
    DrawText(passage.text);
    for (const texts::Piece& piece : passage.more) {
        if (piece.colour != texts::kSameColour) text.colour = C(piece.colour);
        Raised(piece.text, piece.rise);
    }
}

void Lizo7::TextPage(const texts::Passage& passage) {
    Show(passage);
    ContinueWait();
}

void Lizo7::Raised(std::string_view s, int rise) {
    text.y -= rise;
    DrawText(s);
    text.y += rise;
}

void Lizo7::ContinueWait() {
    gfx.Box(55, 189, 260, 199, C(2));
    DrawTextAt(65, 191, C(15), "TECLE UMA LETRA PARA CONTINUAR.");
    WaitKey();
    ClearText();
}

void Lizo7::ContinueShow() {
    gfx.Box(55, 189, 260, 199, C(7));
    DrawTextAt(65, 191, C(10), "TECLE UMA LETRA PARA CONTINUAR.");
}

void Lizo7::ClearText() { gfx.FillBox(0, 135, 320, 199, 0); }

std::string Lizo7::At(int x, int y) { return "bm" + NumberText(x) + "," + NumberText(y); }

std::string Lizo7::Colour(int colour) { return "c" + NumberText(colour); }

}  // namespace nubelia::lizo7
