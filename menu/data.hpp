#pragma once
// The menu's stored tables.

#include <array>

#include "menu/menu.hpp"

namespace nubelia {

// The lines of the menu in the order they are drawn: the thirteen lessons,
// then the end of the series and the presentation pages.
const std::array<MenuEntry, 15>& MenuEntries();

}  // namespace nubelia
