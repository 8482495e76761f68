#pragma once
// A text of the series as a reader writes it, for what is shown outside the
// screen (a terminal, the desktop): the notation's accents on their letters,
// Ç, Ã, Õ and the degree sign as themselves, in UTF-8.

#include <string>
#include <string_view>

namespace nubelia {

// Upper case stays upper case; a line break becomes a new line; the raising
// and lowering marks are left out. An accent mark after anything but a
// vowel is kept as written.
std::string PlainText(std::string_view notation);

}  // namespace nubelia
