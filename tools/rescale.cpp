#include "tools/rescale.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace nubelia {

Picture Crop(const Picture& picture, int x1, int y1, int x2, int y2) {
    const int left = std::max(0, std::min(x1, x2)), right = std::min(picture.width - 1, std::max(x1, x2));
    const int top = std::max(0, std::min(y1, y2)), bottom = std::min(picture.height - 1, std::max(y1, y2));
    Picture out;
    out.width = std::max(0, right - left + 1);
    out.height = std::max(0, bottom - top + 1);
    out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) out.pixels.push_back(picture.At(x, y));
    return out;
}

Picture Trim(const Picture& picture, std::uint8_t background) {
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return Crop(picture, 0, 0, 0, 0);
    return Crop(picture, left, top, right, bottom);
}

void ClearOutside(Picture& picture, std::uint8_t background) {
    std::vector<std::pair<int, int>> todo;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
        std::uint8_t& p = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
        if (p != background) return;
        p = kClear;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < picture.width; ++x) {
        reach(x, 0);
        reach(x, picture.height - 1);
    }
    for (int y = 0; y < picture.height; ++y) {
        reach(0, y);
        reach(picture.width - 1, y);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
}

Placement Place(int width, int height, int outWidth, int outHeight, int margin) {
    const int roomWidth = outWidth - 2 * margin, roomHeight = outHeight - 2 * margin;
    if (width <= 0 || height <= 0 || roomWidth <= 0 || roomHeight <= 0) return Placement{};
    const double shownHeight = height * kPixelAspect;
    const double scale = std::min(roomWidth / static_cast<double>(width), roomHeight / shownHeight);
    Placement p;
    p.width = std::clamp(static_cast<int>(std::lround(width * scale)), 1, roomWidth);
    p.height = std::clamp(static_cast<int>(std::lround(shownHeight * scale)), 1, roomHeight);
    p.x = (outWidth - p.width) / 2;
    p.y = (outHeight - p.height) / 2;
    return p;
}

namespace {

// How much of the picture's pixels [0, size) each lies under the result's
// pixel `out` of `placed`, as (first pixel, overlaps).
struct Span {
    int first = 0;
    std::vector<double> overlap;
};

Span Under(int out, int placed, int size) {
    const double scale = static_cast<double>(size) / placed;
    const double from = out * scale, to = (out + 1) * scale;
    Span span;
    span.first = static_cast<int>(std::floor(from));
    for (int i = span.first; i < size && i < to; ++i)
        span.overlap.push_back(std::min<double>(i + 1, to) - std::max<double>(i, from));
    return span;
}

// The colour that covers most of the result's pixel; a tie goes to the
// colour met first, so that a one-to-one copy is exact.
std::uint8_t Covering(const Picture& picture, const Span& xs, const Span& ys) {
    std::array<double, 256> cover{};
    std::uint8_t best = picture.At(xs.first, ys.first);
    for (std::size_t j = 0; j < ys.overlap.size(); ++j)
        for (std::size_t i = 0; i < xs.overlap.size(); ++i) {
            const std::uint8_t c = picture.At(xs.first + static_cast<int>(i), ys.first + static_cast<int>(j));
            cover[c] += xs.overlap[i] * ys.overlap[j];
            if (cover[c] > cover[best] + 1e-9) best = c;
        }
    return best;
}

}  // namespace

Picture Rescale(const Picture& picture, int outWidth, int outHeight, int margin) {
    Picture out;
    out.width = outWidth;
    out.height = outHeight;
    out.pixels.assign(static_cast<std::size_t>(outWidth) * outHeight, kClear);
    const Placement p = Place(picture.width, picture.height, outWidth, outHeight, margin);
    std::vector<Span> columns;
    for (int x = 0; x < p.width; ++x) columns.push_back(Under(x, p.width, picture.width));
    for (int y = 0; y < p.height; ++y) {
        const Span row = Under(y, p.height, picture.height);
        for (int x = 0; x < p.width; ++x)
            out.pixels[static_cast<std::size_t>(p.y + y) * outWidth + p.x + x] = Covering(picture, columns[x], row);
    }
    return out;
}

std::string RescaleSvg(const Picture& picture, std::span<const Rgb> palette, int outWidth, int outHeight,
                       int margin) {
    const Placement p = Place(picture.width, picture.height, outWidth, outHeight, margin);
    char buffer[160];
    std::snprintf(buffer, sizeof buffer,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" "
                  "shape-rendering=\"crispEdges\">\n",
                  outWidth, outHeight, outWidth, outHeight);
    std::string svg = buffer;
    const bool placed = p.width > 0;
    if (placed) {
        std::snprintf(buffer, sizeof buffer, "<g transform=\"translate(%d %d) scale(%.6g %.6g)\">\n", p.x, p.y,
                      p.width / static_cast<double>(picture.width), p.height / static_cast<double>(picture.height));
        svg += buffer;
    }
    for (int y = 0; placed && y < picture.height; ++y)
        for (int x = 0; x < picture.width;) {
            const std::uint8_t c = picture.At(x, y);
            int run = 1;
            while (x + run < picture.width && picture.At(x + run, y) == c) ++run;
            if (c != kClear && c < palette.size()) {
                const Rgb& rgb = palette[c];
                std::snprintf(buffer, sizeof buffer,
                              "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02x%02x%02x\"/>\n", x, y, run,
                              rgb.r, rgb.g, rgb.b);
                svg += buffer;
            }
            x += run;
        }
    if (placed) svg += "</g>\n";
    return svg + "</svg>\n";
}

}  // namespace nubelia
