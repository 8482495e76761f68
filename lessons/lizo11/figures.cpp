#include "lessons/lizo11/figures.hpp"

#include <cmath>

#include "engine/pixels/numbertext.hpp"
#include "engine/pixels/surface.hpp"

namespace nubelia::lizo11 {

namespace {

ScreenPoint At(float x, float y) { return {Px(x), Px(y)}; }

// The high's flattened circle, centred under the words "ALTA PRESSÃO".
constexpr float kHighX = 160, kHighY = 105;
constexpr int kWindStep = 60;

}  // namespace

std::array<Segment, 7> DivergentWindShafts(float degToRad) {
    std::array<Segment, 7> shafts{};
    for (int k = 0; k < 7; ++k) {
        const float a = static_cast<float>(k * kWindStep) * degToRad;
        shafts[k] = {At(kHighX + 73 * std::cos(a), kHighY + 16 * std::sin(a)),
                     At(kHighX + 50 * std::cos(a), kHighY + 10 * std::sin(a))};
    }
    return shafts;
}

std::array<Segment, 14> DivergentWindHeads(float degToRad) {
    std::array<Segment, 14> heads{};
    const float barb = 5 * degToRad;
    for (int k = 0; k < 7; ++k) {
        const float a = static_cast<float>(k * kWindStep) * degToRad;
        const ScreenPoint tip = At(kHighX + 75 * std::cos(a), kHighY + 16 * std::sin(a));
        heads[2 * k] = {tip, At(kHighX + 70 * std::cos(a + barb), kHighY + 15 * std::sin(a + barb))};
        heads[2 * k + 1] = {tip, At(kHighX + 70 * std::cos(a - barb), kHighY + 15 * std::sin(a - barb))};
    }
    return heads;
}

std::string PolarEasterlyArrows(int x, int colour) {
    return " bm" + NumberText(x) + ",21 s4c" + NumberText(colour) + "bu2ne4nu2nr3 bd100nd2nr2nf4";
}

std::string TradeWindArrows(int x, int colour) {
    return " bm" + NumberText(x) + ",69 c" + NumberText(colour) + "bu6ne10nu2nr3 bd12nf10nr3nd2";
}

std::string WesterlyArrows(int x) { return " bm" + NumberText(x) + ",116 bu2nh10nu2nl3 bu80bl5e9nd2nl2"; }

std::vector<FrontTriangle> ColdFrontSymbols(float degToRad) {
    std::vector<FrontTriangle> symbols;
    const float half = 8 * degToRad;
    for (int d = 240; d <= 410; d += 20) {
        const float a = static_cast<float>(d) * degToRad;
        symbols.push_back({At(116 + 80 * std::cos(a), 65 + 27 * std::sin(a)),
                           At(116 + 72 * std::cos(a + half), 65 + 24.5f * std::sin(a + half)),
                           At(116 + 72 * std::cos(a - half), 65 + 24.5f * std::sin(a - half)),
                           At(116 + 73 * std::cos(a), 65 + 25 * std::sin(a))});
    }
    return symbols;
}

std::vector<ScreenPoint> WarmFrontSymbols(float degToRad) {
    std::vector<ScreenPoint> centres;
    for (int d = 30; d <= 110; d += 15) {
        const float a = static_cast<float>(d) * degToRad;
        centres.push_back(At(205 + 75 * std::cos(a), 65 + 25 * std::sin(a)));
    }
    return centres;
}

std::vector<VoyageStep> VoyageTrace() {
    std::vector<VoyageStep> steps;
    float pressureY = 30, temperatureY = 97;
    float pressureStep = 0.2f, temperatureStep = 0.1f;
    for (int i = kVoyageFirst; i <= kVoyageLast; ++i) {
        pressureY += pressureStep;
        temperatureY += temperatureStep;
        steps.push_back({i, pressureY, temperatureY});
        // Each change takes effect from the next step on.
        if (i == 65) pressureStep *= 2;                  // nearing the cold front, the pressure falls faster
        if (i == 70) temperatureStep *= -4;              // across it, into the warm sector
        if (i == 85) temperatureStep = 0;                // the warm sector
        if (i == 92) pressureStep = -0.1f;               // past the low, the pressure rises again
        if (i == 110 || i == 114) temperatureStep = 0.3f;  // across the warm front, into the cold air
    }
    return steps;
}

std::vector<FanLine> FanLines(float degToRad) {
    std::vector<FanLine> lines;
    ScreenPoint from{100, 50};
    bool second = false;
    for (int d = 0; d <= 360; d += 3) {
        // From half way round, including the line at 180 degrees itself.
        if (d == 180) {
            from = {220, 150};
            second = true;
        }
        const float a = static_cast<float>(d) * degToRad;
        const float x = 160 + 90 * std::sin(a) + 12 * std::sin(a + 30 * degToRad);
        const float y = 90 - 18 * std::sin(a) + 50 * std::cos(a);
        lines.push_back({{from, At(x, y)}, second});
    }
    return lines;
}

}  // namespace nubelia::lizo11
