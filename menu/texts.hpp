#pragma once
// The prose of the presentation pages, laid out for the margin of 15 and
// the wrap at 310: every line ends with a line break before the wrap.

#include <string_view>

namespace nubelia::menu_texts {

// Page 1: the two paragraphs on 16- and 4-colour displays, then the
// program's name and what it is for.
extern const std::string_view kColourDisplays;
extern const std::string_view kFourColourDisplays;
extern const std::string_view kProgramName;
extern const std::string_view kWhatItIsFor;
// Page 2: the conditions of use, its two items, the maker's address.
extern const std::string_view kConditions;
extern const std::string_view kConditionItems;
extern const std::string_view kMakerAddress;

}  // namespace nubelia::menu_texts
