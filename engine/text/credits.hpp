#pragma once
// The credit lines of the series. They are kept scrambled — every character
// code raised by a fixed amount of its own line — and drawn with that amount
// as the text renderer's code offset, so that they read right only on the
// screen.

#include <string>

namespace nubelia {

struct CreditLine {
    std::string stored;  // the scrambled text
    double offset;       // the amount to draw it with
};

enum class Credit {
    Author,        // who made the series
    PlaceAndYear,  // where and when
    Institution,   // the institution's name
    CityLine,      // its city, state and country
};

CreditLine CreditFor(Credit which);
// The two lines the menu keeps in its glyph slots 64 and 65.
CreditLine MenuCreditLine(int index);

// The plain text of a stored line: what it shows.
std::string Unscrambled(const CreditLine& line);

}  // namespace nubelia
