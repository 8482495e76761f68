#pragma once
// The lesson's stored tables: the continent on the globe, the outline of
// Brazil and the rows of the table of rotation speeds by latitude.

#include <array>
#include <span>
#include <string_view>

namespace nubelia::lizo4 {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// ---- the globe ----

// South America and the coast facing it, as drawn on the globe whose
// centre is (152, 60): 43 points joined in order from kContinentStart.
// The segment that ends at the fifth point closes the continent across the
// north and is drawn black, so that it shows no coast.
inline constexpr Point kContinentStart{195, 55};
inline constexpr std::size_t kContinentHiddenSegmentEnd = 4;  // the fifth point
std::span<const Point> ContinentPoints();

// ---- Brazil ----

// One row of the stored outline: latitude (north positive) and longitude
// (west positive) in degrees, and the pen flag of the segment that ends at
// it: kCoast for the coast, kBorder for a land border.
struct BrazilRow {
    float latitude;
    float longitude;
    int flag;
};
inline constexpr int kBorder = 0;
inline constexpr int kCoast = 10;
// The row that ends the table; it is no point of the outline.
inline constexpr int kEndOfTable = 99;
// Read in order from the start up to the end row.
std::span<const BrazilRow> BrazilTable();

// ---- rotation speed by latitude ----

inline constexpr std::string_view kSpeedHeading = " b   VELOCIDADE";
// The rows as the table shows them, every 10 degrees from the equator.
inline constexpr std::array<std::string_view, 9> kSpeedRows{
    "0 @    463 M/S", "10@    456 M/S", "20@    435 M/S", "30@    401 M/S", "40@    355 M/S",
    "50@    298 M/S", "60@    232 M/S", "70@    158 M/S", "80@     80 M/S",
};

}  // namespace nubelia::lizo4
