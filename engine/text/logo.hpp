#pragma once
// The series logo: a word of twelve hollow block capitals, drawn as four
// consecutive command strings.

#include <array>
#include <string_view>

namespace nubelia {

inline constexpr int kLogoLetters = 12;
inline constexpr int kLogoPitch = 20;

const std::array<std::string_view, 4>& LogoStrings();

}  // namespace nubelia
