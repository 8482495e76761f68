#pragma once
// The arithmetic of the humidity calculator: from the pressure, the dry-bulb
// temperature and one more measurement (the wet bulb, the relative humidity
// or the dew point) to the thirteen quantities of its results page, and the
// lines of that page as they are shown. Pure numbers and texts, no drawing.
//
// Everything is single precision, computed in the order the calculator
// computes it; only the specific heat of water is summed in double.

#include <array>
#include <string>

namespace nubelia::lizo8 {

// The calculator's three kinds of data, by the number of its menu choice.
enum class Measured { WetBulb = 1, RelativeHumidity = 2, DewPoint = 3 };

// Temperatures in degrees Celsius unless K is said, pressures in millibars,
// latent heat in calories per gram.
struct Humidity {
    float P = 0;      // atmospheric pressure
    float T = 0;      // dry bulb
    float Tw = 0;     // wet bulb
    float Td = 0;     // dew point (meaningless when hasDewPoint is false)
    float U = 0;      // relative humidity, per cent
    float e = 0;      // vapour pressure
    float es = 0;     // saturation vapour pressure at T
    float r = 0;      // mixing ratio, kg per kg of dry air
    float q = 0;      // specific humidity, kg per kg
    float Tv = 0;     // virtual temperature, K
    float theta = 0;  // potential temperature, K
    float L = 0;      // latent heat of evaporation at T
    float gamma = 0;  // psychrometric parameter, mb per K
    float s = 0;      // slope of the saturation curve at T, mb per K
    // Air without vapour has no dew point: no temperature saturates it.
    bool hasDewPoint = true;
};

// ---- the constants ----

inline constexpr float kLowestPressure = 850, kHighestPressure = 1050;
inline constexpr float kLowestTemperature = 0, kHighestTemperature = 50;
inline constexpr float kLowestHumidity = 0, kHighestHumidity = 100;
// The wet-bulb search goes no lower than this.
inline constexpr float kSearchFloor = -40;
inline constexpr float kSearchStep = 0.1f;
inline constexpr float kSearchTolerance = 0.0003f;

// ---- the formulas ----

// Saturation vapour pressure over water at t degrees Celsius.
float SatPressure(float t);
// The psychrometer's vapour pressure: the wet bulb's saturation pressure
// less what the air's dryness took from it.
float VapourFromWetBulb(float P, float T, float Tw);
// The temperature at which vapour of pressure e saturates; e must be above 0.
float DewPointOf(float e);
// The specific heat of liquid water at T, in calories per gram and kelvin.
float WaterSpecificHeat(float T);

// The balance of heat F at a trial wet bulb t, for air of mixing ratio r
// and latent heat L with water of specific heat cw: zero where the heat the
// air gives up cooling to t evaporates just the water that saturates it there.
float HeatBalance(float P, float r, float L, float cw, float t);

// The wet bulb of air at T with mixing ratio r and latent heat L: the
// temperature from T down, in tenths, at which the balance of heat F
// vanishes. It stops where |F| falls within the tolerance, or where F
// changes sign between two steps (near saturation in warm air one step of
// a tenth moves F by more than twice the tolerance, and the search would
// otherwise run past the root to its floor), taking then the nearer of the
// two. Truncated to a tenth, with the series' guard of a millionth.
struct WetBulbOutcome {
    float tw;     // as shown
    float t;      // where the search stopped
    int steps;    // how many temperatures it tried
};
WetBulbOutcome WetBulbSearch(float P, float T, float r, float L);

// All quantities from the menu's choice and its three answers, which the
// entry has already checked: P and T in range and, for the wet bulb, a
// vapour pressure above 0.
Humidity ComputeHumidity(Measured measured, float P, float T, float third);

// Whether a wet bulb can be taken with P and T: its vapour pressure is above
// 0. A wet bulb far below a hot dry bulb gives none.
bool WetBulbGivesVapour(float P, float T, float Tw);

// INT of the series: the largest whole number not above x.
float Int(float x);
// x truncated to the given number of decimals, as the results show it.
float Truncated(float x, float scale);

// ---- the results page ----

inline constexpr int kResultLines = 13;
// Each line: its label, the number text of its value (or the words that
// stand for it) and its unit, ready to draw from x 10.
std::array<std::string, kResultLines> ResultLines(const Humidity& h);
// What the dew point's line says when there is none.
inline constexpr const char* kNoDewPoint = " INEXISTENTE";

}  // namespace nubelia::lizo8
