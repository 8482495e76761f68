/*
 * Interprets drawing strings for a pen that keeps its place in quarter pixels. Draw takes one
 * command at a time from a Reader, turns each move into a target point and plots a line to it on
 * the surface. Position, colour and scale live in the pen and outlast the call; the B and N
 * prefixes do not.
 */
#include "engine/pixels/commands.hpp"

#include <algorithm>
#include <optional>

#include "engine/pixels/surface.hpp"

namespace nubelia {

namespace {

// Larger numbers than this carry no meaning on a 320-pixel screen; keeping
// them bounded keeps the pen arithmetic exact.
constexpr std::int64_t kLargestNumber = 1'000'000'000;
// Equals 2^40 pixels. The longest relative move, 1,000,000,000 units at scale 255, is about 2^38
// quarter pixels, so adding it to a pen within this limit cannot overflow 64 bits.
constexpr std::int64_t kPenLimit = std::int64_t{1} << 42;  // quarter pixels

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() {
        SkipBlanks();
        return pos_ >= text_.size();
    }
    std::size_t Position() const { return pos_; }

    // The next command letter, upper-cased.
    char Letter() {
        // There is no check for the end after this, so AtEnd must have returned false just before.
        SkipBlanks();
        const char c = text_[pos_++];
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }

    std::optional<std::int64_t> Number() {
        SkipBlanks();
        if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return std::nullopt;
        std::int64_t value = 0;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            // Capping at every digit prevents overflow, while the remaining digits are still
            // consumed as part of the number.
            value = std::min(kLargestNumber, value * 10 + (text_[pos_] - '0'));
            ++pos_;
        }
        return value;
    }

    // A sign, if one stands next: +1 or -1; 0 when there is none.
    int Sign() {
        SkipBlanks();
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
            return text_[pos_++] == '-' ? -1 : 1;
        return 0;
    }

    bool Comma() {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
            return true;
        }
        return false;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ';')) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Quarter pixels to the pixel they are plotted at: nearest, halves to even.
std::int64_t ToPixel(std::int64_t q) {
    // Rounds towards minus infinity, so that rest is 0 to 3 for negative places too: -5 gives
    // whole -2 and rest 3, hence pixel -1. The halves 6 and 10 both give pixel 2.
    std::int64_t whole = q >= 0 ? q / 4 : -((-q + 3) / 4);
    const std::int64_t rest = q - whole * 4;
    if (rest > 2 || (rest == 2 && (whole & 1) != 0)) ++whole;
    return whole;
}

struct Step {
    int dx, dy;
};

std::optional<Step> Direction(char letter) {
    switch (letter) {
        case 'U': return Step{0, -1};
        case 'D': return Step{0, 1};
        case 'L': return Step{-1, 0};
        case 'R': return Step{1, 0};
        case 'E': return Step{1, -1};
        case 'F': return Step{1, 1};
        case 'G': return Step{-1, 1};
        case 'H': return Step{-1, -1};
        default: return std::nullopt;
    }
}

}  // namespace

CommandPen::Outcome CommandPen::Draw(Surface& surface, std::string_view commands) {
    Outcome out;
    Reader in(commands);
    bool blind = false, back = false;

    // Carries out every move and then drops both prefixes. They therefore last until the next
    // move, even across a C or S in between.
    const auto moveTo = [&](std::int64_t tx, std::int64_t ty) {
        tx = std::clamp(tx, -kPenLimit, kPenLimit);
        ty = std::clamp(ty, -kPenLimit, kPenLimit);
        if (!blind) out.pixels += surface.Line(ToPixel(qx_), ToPixel(qy_), ToPixel(tx), ToPixel(ty), colour_);
        if (!back) {
            qx_ = tx;
            qy_ = ty;
        }
        blind = back = false;
        ++out.commands;
    };

    while (!in.AtEnd()) {
        const std::size_t commandStart = in.Position();
        const char letter = in.Letter();
        bool readable = true;
        if (letter == 'B') {
            blind = true;
        } else if (letter == 'N') {
            back = true;
        } else if (const auto step = Direction(letter)) {
            // A unit is scale_ quarter pixels: U5 is 5 pixels at scale 4 and 2.5 at scale 2. A
            // missing number counts as 1.
            const std::int64_t units = in.Number().value_or(1) * scale_;
            moveTo(qx_ + step->dx * units, qy_ + step->dy * units);
        } else if (letter == 'M') {
            // Only a sign before x makes the move relative and scaled. M10,-5 goes to the point
            // 10,-5 at any scale, while M+10,-5 at scale 4 goes 10 right and 5 up.
            const int sign = in.Sign();
            const auto x = in.Number();
            const bool comma = x && in.Comma();
            const int ySign = comma ? in.Sign() : 0;
            const auto y = comma ? in.Number() : std::nullopt;
            if (!y) {
                readable = false;
            } else if (sign != 0) {
                const std::int64_t yUnits = (ySign < 0 ? -*y : *y) * scale_;
                moveTo(qx_ + sign * *x * scale_, qy_ + yUnits);
            } else {
                moveTo(*x * 4, (ySign < 0 ? -*y : *y) * 4);
            }
        } else if (letter == 'C') {
            const auto c = in.Number();
            readable = c.has_value();
            if (c) colour_ = static_cast<int>(*c);
            ++out.commands;
        } else if (letter == 'S') {
            const auto s = in.Number();
            // An out-of-range scale ends the reading and leaves the old one, whereas SetScale
            // clamps it.
            readable = s && *s >= 1 && *s <= 255;
            if (readable) scale_ = static_cast<int>(*s);
            ++out.commands;
        } else {
            readable = false;
        }
        if (!readable) {
            out.complete = false;
            // This is the offset of the command's letter, not of the character that failed: 2 for
            // R5M3.
            out.stoppedAt = commandStart;
            return out;
        }
    }
    out.stoppedAt = commands.size();
    return out;
}

}  // namespace nubelia
