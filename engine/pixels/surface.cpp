#include "engine/pixels/surface.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace nubelia {

namespace {

using Wide = __int128;

// Coordinates this far out are as good as infinitely far; clamping them keeps
// the line arithmetic exact in 128 bits.
constexpr std::int64_t kFarAway = std::int64_t{1} << 40;

std::int64_t Far(std::int64_t v) { return std::clamp(v, -kFarAway, kFarAway); }

std::int64_t FloorDiv(Wide a, Wide b) {
    Wide q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return static_cast<std::int64_t>(q);
}

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double NormaliseAngle(double a) {
    double r = std::fmod(a, kTwoPi);
    if (r < 0) r += kTwoPi;
    if (r >= kTwoPi) r = 0;
    return r;
}

struct Radii {
    std::int64_t rx, ry;
};

Radii EllipseRadii(double r, double aspect) {
    r = std::min(std::fabs(r), 1e5);
    aspect = std::fabs(aspect);
    if (aspect < 1) {
        const std::int64_t rx = Px(r);
        return {rx, Px(static_cast<double>(rx) * aspect)};
    }
    if (aspect > 1) {
        const std::int64_t ry = Px(r);
        return {Px(static_cast<double>(ry) / aspect), ry};
    }
    return {Px(r), Px(r)};
}

// Which outline pixels an arc keeps. Angles are parametric, so that the
// arc's end points land exactly where (rx cos a, ry sin a) puts them.
class ArcFilter {
public:
    ArcFilter(std::optional<ArcSpan> arc, std::int64_t rx, std::int64_t ry) : rx_(rx), ry_(ry) {
        if (!arc) return;
        active_ = true;
        start_ = NormaliseAngle(arc->start);
        const double span = arc->end - arc->start;
        span_ = NormaliseAngle(span);
        // An arc from 0 to 2*pi is the whole outline, not a dot.
        if (span_ == 0 && span != 0) active_ = false;
    }
    bool Keeps(std::int64_t ox, std::int64_t oyUp) const {
        if (!active_) return true;
        const double theta = std::atan2(static_cast<double>(oyUp) * static_cast<double>(rx_),
                                        static_cast<double>(ox) * static_cast<double>(ry_));
        return NormaliseAngle(theta - start_) <= span_ + 1e-9;
    }
    bool Active() const { return active_; }

private:
    std::int64_t rx_, ry_;
    bool active_ = false;
    double start_ = 0, span_ = 0;
};

// Walks one quadrant of a midpoint ellipse (offsets x >= 0, y >= 0, y
// pointing away from the centre), calling plot once for each outline pixel.
template <typename Plot>
void EllipseQuadrant(std::int64_t rx, std::int64_t ry, Plot plot) {
    if (rx == 0 || ry == 0) {
        for (std::int64_t i = 0; i <= rx; ++i) plot(i, 0);
        for (std::int64_t j = 1; j <= ry; ++j) plot(0, j);
        return;
    }
    const Wide rx2 = Wide{rx} * rx, ry2 = Wide{ry} * ry;
    std::int64_t x = 0, y = ry;
    Wide px = 0, py = 2 * rx2 * y;
    // Decision values are kept times 4 so the half-pixel midpoints stay integral.
    Wide p = 4 * ry2 - 4 * rx2 * ry + rx2;
    while (px < py) {
        plot(x, y);
        ++x;
        px += 2 * ry2;
        if (p < 0) {
            p += 4 * (ry2 + px);
        } else {
            --y;
            py -= 2 * rx2;
            p += 4 * (ry2 + px - py);
        }
    }
    p = ry2 * (2 * Wide{x} + 1) * (2 * Wide{x} + 1) + 4 * rx2 * (Wide{y} - 1) * (Wide{y} - 1) -
        4 * rx2 * ry2;
    while (y >= 0) {
        plot(x, y);
        --y;
        py -= 2 * rx2;
        if (p > 0) {
            p += 4 * (rx2 - py);
        } else {
            ++x;
            px += 2 * ry2;
            p += 4 * (rx2 - py + px);
        }
    }
    // The walk can stop short of the horizontal extreme on very flat
    // ellipses; close the outline so that paints inside it stay inside.
    for (std::int64_t i = x; i <= rx; ++i) plot(i, 0);
}

}  // namespace

int Px(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);  // default rounding: halves to even
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(r, lo, hi));
}

Surface::Surface() = default;

void Surface::SetColourCount(int count) {
    colourCount_ = count <= 4 ? 4 : 16;
    Clear(0);
}

std::uint8_t Surface::Clamp(int colour) const {
    return static_cast<std::uint8_t>(std::clamp(colour, 0, MaxColour()));
}

int Surface::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return -1;
    return Read(x, y);
}

int Surface::Clear(int colour) {
    pixels_.fill(Clamp(colour));
    ++version_;
    return kScreenPixels;
}

int Surface::PlotClipped(std::int64_t x, std::int64_t y, std::uint8_t c) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
    Write(static_cast<int>(x), static_cast<int>(y), c);
    return 1;
}

int Surface::PSet(int x, int y, int colour) {
    ++version_;
    return PlotClipped(x, y, Clamp(colour));
}

int Surface::HorizontalRun(std::int64_t x1, std::int64_t x2, std::int64_t y, std::uint8_t c) {
    if (y < 0 || y >= kScreenHeight) return 0;
    if (x1 > x2) std::swap(x1, x2);
    const std::int64_t a = std::max<std::int64_t>(x1, 0);
    const std::int64_t b = std::min<std::int64_t>(x2, kScreenWidth - 1);
    if (a > b) return 0;
    std::memset(&pixels_[y * kScreenWidth + a], c, static_cast<std::size_t>(b - a + 1));
    return static_cast<int>(b - a + 1);
}

int Surface::Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int colour) {
    ++version_;
    const std::uint8_t c = Clamp(colour);
    x1 = Far(x1), y1 = Far(y1), x2 = Far(x2), y2 = Far(y2);
    // Each line is walked from the same end whichever way it was given, and
    // its first visible pixel is computed from the exact line rather than
    // reached by stepping, so only the visible stretch is ever walked,
    // however long the line is.
    const bool shallow = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
    if (shallow ? x1 > x2 : y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Along the major axis u from u1 to u2 the minor coordinate is
    // v1 + floor((2 dv (u - u1) + du) / (2 du)): the nearest pixel, halves
    // rounding down the screen. The walk keeps that quotient exact.
    const std::int64_t u1 = shallow ? x1 : y1, u2 = shallow ? x2 : y2;
    const std::int64_t v1 = shallow ? y1 : x1;
    const std::int64_t du = u2 - u1, dv = shallow ? y2 - y1 : x2 - x1;
    if (du == 0) return PlotClipped(x1, y1, c);
    const std::int64_t uMax = (shallow ? kScreenWidth : kScreenHeight) - 1;
    const std::int64_t from = std::max<std::int64_t>(u1, 0), to = std::min<std::int64_t>(u2, uMax);
    if (from > to) return 0;
    const std::int64_t denominator = 2 * du;
    const Wide start = Wide{2} * dv * (from - u1) + du;
    std::int64_t v = v1 + FloorDiv(start, denominator);
    std::int64_t rest = static_cast<std::int64_t>(start - Wide{FloorDiv(start, denominator)} * denominator);
    int written = 0;
    for (std::int64_t u = from;; ++u) {
        written += shallow ? PlotClipped(u, v, c) : PlotClipped(v, u, c);
        if (u == to) break;
        rest += 2 * dv;  // |dv| <= du, so at most one carry either way
        if (rest >= denominator) {
            rest -= denominator;
            ++v;
        } else if (rest < 0) {
            rest += denominator;
            --v;
        }
    }
    return written;
}

int Surface::Box(int x1, int y1, int x2, int y2, int colour) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const std::uint8_t c = Clamp(colour);
    ++version_;
    int written = HorizontalRun(x1, x2, y1, c);
    if (y2 != y1) written += HorizontalRun(x1, x2, y2, c);
    const std::int64_t top = std::max<std::int64_t>(std::int64_t{y1} + 1, 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y2} - 1, kScreenHeight - 1);
    for (std::int64_t y = top; y <= bottom; ++y) {
        written += PlotClipped(x1, y, c);
        if (x2 != x1) written += PlotClipped(x2, y, c);
    }
    return written;
}

int Surface::FillBox(int x1, int y1, int x2, int y2, int colour) {
    if (y1 > y2) std::swap(y1, y2);
    const std::uint8_t c = Clamp(colour);
    ++version_;
    int written = 0;
    for (int y = std::max(y1, 0); y <= std::min(y2, kScreenHeight - 1); ++y)
        written += HorizontalRun(x1, x2, y, c);
    return written;
}

int Surface::Circle(int cx, int cy, double r, int colour, std::optional<ArcSpan> arc,
                    double aspect) {
    if (std::isnan(r) || std::isnan(aspect)) return 0;
    const auto [rx, ry] = EllipseRadii(r, aspect);
    ++version_;
    const std::uint8_t c = Clamp(colour);
    const ArcFilter filter(arc, rx, ry);
    int written = 0;
    if (cx + rx >= 0 && cx - rx < kScreenWidth && cy + ry >= 0 && cy - ry < kScreenHeight) {
        EllipseQuadrant(rx, ry, [&](std::int64_t ox, std::int64_t oy) {
            // The four mirror images, once each where they coincide on an axis.
            const auto plot = [&](std::int64_t sx, std::int64_t sy) {
                if (filter.Keeps(sx * ox, sy * oy)) written += PlotClipped(cx + sx * ox, cy - sy * oy, c);
            };
            plot(1, 1);
            if (ox != 0) plot(-1, 1);
            if (oy != 0) plot(1, -1);
            if (ox != 0 && oy != 0) plot(-1, -1);
        });
    }
    if (filter.Active()) {
        for (const double a : {arc->start, arc->end}) {
            written += PlotClipped(cx + Px(static_cast<double>(rx) * std::cos(a)),
                                   cy - Px(static_cast<double>(ry) * std::sin(a)), c);
        }
    }
    return written;
}

int Surface::Disc(int cx, int cy, double r, int colour, double aspect) {
    if (std::isnan(r) || std::isnan(aspect)) return 0;
    const Radii radii = EllipseRadii(r, aspect);
    ++version_;
    const std::uint8_t c = Clamp(colour);
    // The widest outline pixel of each row bounds that row's span.
    std::vector<std::int64_t> half(static_cast<std::size_t>(radii.ry) + 1, -1);
    EllipseQuadrant(radii.rx, radii.ry, [&](std::int64_t ox, std::int64_t oy) {
        half[static_cast<std::size_t>(oy)] = std::max(half[static_cast<std::size_t>(oy)], ox);
    });
    int written = 0;
    for (std::int64_t oy = 0; oy <= radii.ry; ++oy) {
        const std::int64_t w = half[static_cast<std::size_t>(oy)];
        written += HorizontalRun(cx - w, cx + w, cy - oy, c);
        if (oy != 0) written += HorizontalRun(cx - w, cx + w, cy + oy, c);
    }
    return written;
}

int Surface::Paint(int x, int y, int fill, int border) {
    if (At(x, y) < 0) return 0;
    const std::uint8_t f = Clamp(fill), b = Clamp(border);
    if (Read(x, y) == b) return 0;
    ++version_;
    // A seed remembers the run it was found from, one row away: that run is
    // already filled and bounded by border, so it need not be looked at again.
    struct Seed {
        std::int16_t x, y, parentLeft, parentRight, parentY;
    };
    std::vector<Seed> seeds;
    seeds.reserve(256);
    seeds.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 1, 0, -1});
    int painted = 0;
    while (!seeds.empty()) {
        const Seed s = seeds.back();
        seeds.pop_back();
        std::uint8_t* row = &pixels_[s.y * kScreenWidth];
        if (row[s.x] == b) continue;
        const void* leftBorder = ::memrchr(row, b, static_cast<std::size_t>(s.x));
        const void* rightBorder = std::memchr(row + s.x, b, static_cast<std::size_t>(kScreenWidth - s.x));
        const int left = leftBorder ? static_cast<int>(static_cast<const std::uint8_t*>(leftBorder) - row) + 1 : 0;
        const int right = rightBorder ? static_cast<int>(static_cast<const std::uint8_t*>(rightBorder) - row) - 1
                                      : kScreenWidth - 1;
        // A run already wholly in the fill colour stops the spread: this is
        // what lets a horizontal line of the fill colour bound a region.
        std::uint8_t* const first = row + left;
        std::uint8_t* const last = row + right + 1;
        const int changed = static_cast<int>(std::count_if(first, last, [f](std::uint8_t p) { return p != f; }));
        if (changed == 0) continue;
        painted += changed;
        std::memset(first, f, static_cast<std::size_t>(right - left + 1));
        for (const int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= kScreenHeight) continue;
            const std::uint8_t* next = &pixels_[ny * kScreenWidth];
            const bool parentRow = ny == s.parentY;
            for (int i = left; i <= right; ++i) {
                if (parentRow && i >= s.parentLeft && i <= s.parentRight) {
                    i = s.parentRight;
                    continue;
                }
                if (next[i] == b) continue;
                seeds.push_back({static_cast<std::int16_t>(i), static_cast<std::int16_t>(ny),
                                 static_cast<std::int16_t>(left), static_cast<std::int16_t>(right), s.y});
                const void* end = std::memchr(next + i, b, static_cast<std::size_t>(right - i + 1));
                i = end ? static_cast<int>(static_cast<const std::uint8_t*>(end) - next) : right;
            }
        }
    }
    return painted;
}

Image Surface::Get(int x1, int y1, int x2, int y2) const {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // A sprite may hang over the edge of the screen; anything beyond one more
    // screen on each side is cut off rather than allocated.
    x1 = std::clamp(x1, -kScreenWidth, 2 * kScreenWidth - 1);
    x2 = std::clamp(x2, -kScreenWidth, 2 * kScreenWidth - 1);
    y1 = std::clamp(y1, -kScreenHeight, 2 * kScreenHeight - 1);
    y2 = std::clamp(y2, -kScreenHeight, 2 * kScreenHeight - 1);
    Image image;
    image.width = x2 - x1 + 1;
    image.height = y2 - y1 + 1;
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    for (int j = 0; j < image.height; ++j) {
        for (int i = 0; i < image.width; ++i) {
            const int c = At(x1 + i, y1 + j);
            if (c > 0) image.pixels[static_cast<std::size_t>(j) * image.width + i] = static_cast<std::uint8_t>(c);
        }
    }
    return image;
}

int Surface::Put(int x, int y, const Image& image, PutMode mode) {
    if (image.width < 0 || image.height < 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * image.height)
        return 0;
    ++version_;
    int written = 0;
    const std::int64_t i0 = std::max<std::int64_t>(0, -std::int64_t{x});
    const std::int64_t j0 = std::max<std::int64_t>(0, -std::int64_t{y});
    const std::int64_t i1 = std::min<std::int64_t>(image.width, kScreenWidth - std::int64_t{x});
    const std::int64_t j1 = std::min<std::int64_t>(image.height, kScreenHeight - std::int64_t{y});
    for (std::int64_t j = j0; j < j1; ++j) {
        const std::uint8_t* src = &image.pixels[static_cast<std::size_t>(j * image.width)];
        std::uint8_t* dst = &pixels_[static_cast<std::size_t>((y + j) * kScreenWidth)];
        for (std::int64_t i = i0; i < i1; ++i) {
            std::uint8_t& to = dst[x + i];
            to = Clamp(mode == PutMode::Xor ? (to ^ src[i]) : src[i]);
        }
        written += static_cast<int>(std::max<std::int64_t>(0, i1 - i0));
    }
    return written;
}

}  // namespace nubelia
