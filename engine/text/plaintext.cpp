#include "engine/text/plaintext.hpp"

#include <array>

#include "engine/console/keys.hpp"

namespace nubelia {

namespace {

constexpr std::string_view kVowels = "AEIOU";
// The accented forms of A, E, I, O and U, acute, circumflex and grave.
constexpr std::array<std::u32string_view, 3> kAccented{U"ÁÉÍÓÚ", U"ÂÊÎÔÛ", U"ÀÈÌÒÙ"};
constexpr std::string_view kMarks = "'^`";

}  // namespace

std::string PlainText(std::string_view notation) {
    std::string out;
    for (std::size_t i = 0; i < notation.size(); ++i) {
        const char c = notation[i];
        const std::size_t vowel = kVowels.find(c);
        const std::size_t mark = i + 1 < notation.size() ? kMarks.find(notation[i + 1]) : std::string_view::npos;
        if (vowel != std::string_view::npos && mark != std::string_view::npos) {
            out += EncodeUtf8(kAccented[mark][vowel]);
            ++i;
            continue;
        }
        switch (c) {
            case '[': out += EncodeUtf8(U'Ç'); break;
            case ']': out += EncodeUtf8(U'Ã'); break;
            case '\\': out += EncodeUtf8(U'Õ'); break;
            case '@': out += EncodeUtf8(U'°'); break;
            case '#': out += '\n'; break;
            case '$':
            case '&': break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace nubelia
