/*
 * Builds the credit texts as compile-time constants, picks one by enumerator or index, and returns
 * it with its own offset, which is all the reverse step needs to recover the plain text.
 */
#include "engine/text/credits.hpp"

#include <array>
#include <cmath>
#include <cstddef>

namespace nubelia {

namespace {

// Raises every code at compile time, so that only the scrambled form is in
// the programs.
template <std::size_t N>
struct Scrambled {
    consteval Scrambled(const char (&plain)[N], int amount) : offset(amount) {
        // Stops before the literal's terminating null, which text has no room for; with amount 7,
        // 'E' (69) is stored as 'L' (76).
        for (std::size_t i = 0; i + 1 < N; ++i) text[i] = static_cast<char>(plain[i] + amount);
    }
    std::array<char, N - 1> text{};
    int offset;
    CreditLine Line() const { return CreditLine{std::string(text.begin(), text.end()), static_cast<double>(offset)}; }
};

constexpr Scrambled kAuthor("EQUIPE NUBELIA", 7);
constexpr Scrambled kPlaceAndYear("AURORA - MG, 2026", 11);
constexpr Scrambled kInstitution("INSTITUTO AURORA DE CIE^NCIAS DO CLIMA", 5);
constexpr Scrambled kCityLine("AURORA - MINAS GERAIS - BRASIL", 9);
constexpr Scrambled kMenuInstitution("INSTITUTO AURORA DE", 13);
// The highest code here is '^', 94 + 17 = 111, still within 7-bit ASCII; a larger amount must keep
// it so.
constexpr Scrambled kMenuSciences("CIE^NCIAS DO CLIMA", 17);

}  // namespace

CreditLine CreditFor(Credit which) {
    switch (which) {
        case Credit::Author: return kAuthor.Line();
        case Credit::PlaceAndYear: return kPlaceAndYear.Line();
        case Credit::Institution: return kInstitution.Line();
        case Credit::CityLine: return kCityLine.Line();
    }
    // Reached only by a value outside the enumerators.
    return kAuthor.Line();
}

// Any index but 0 yields the second line.
CreditLine MenuCreditLine(int index) { return index == 0 ? kMenuInstitution.Line() : kMenuSciences.Line(); }

std::string Unscrambled(const CreditLine& line) {
    std::string plain = line.stored;
    // Rounds rather than truncates, so an offset of 6.999 still subtracts 7.
    const int amount = static_cast<int>(std::lround(line.offset));
    for (char& c : plain) c = static_cast<char>(c - amount);
    return plain;
}

}  // namespace nubelia
