#pragma once
// A page of prose as a lesson stores it: the text, pre-formatted to the
// renderer's line, and the area it is drawn in.

#include <string_view>

#include "engine/text.hpp"

namespace nubelia {

struct ProsePage {
    std::string_view name;   // for messages: which page of which screen
    std::string_view text;   // in the series' notation
    int x = 0;               // where DrawText starts it
    int y = 139;
    int bottom = 190;        // the top of what follows it: the prompt box
    LessonTextRules rules = kLessonText;
};

}  // namespace nubelia
