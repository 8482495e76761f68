#include "engine/text/typed.hpp"

#include <cmath>

namespace nubelia {

char ShownTypedCharacter(char typed) {
    const int code = static_cast<unsigned char>(typed);
    if (code >= 'a' && code <= 'z') return static_cast<char>(code - 'a' + 'A');
    if (code < 32 || code > 122) return ' ';
    if (typed == '#' || typed == '$' || typed == '&') return ' ';
    return typed;
}

std::string ShownTypedName(std::string_view typed) {
    std::string name;
    for (const char c : typed) name += ShownTypedCharacter(c);
    return name;
}

TypedDegreesMinutes DegreesMinutesAsTyped(float typed) {
    const float magnitude = std::fabs(typed);
    const float degrees = std::trunc(magnitude);
    const float fraction = magnitude - degrees;
    return {static_cast<int>(degrees), static_cast<int>(std::lround(100.0f * fraction))};
}

}  // namespace nubelia
