// The presentation pages behind the menu's Z: what the series needs of the
// display, what it is for, and the conditions of its use.

#include "engine/console/console.hpp"
#include "menu/menu.hpp"
#include "menu/texts.hpp"

namespace nubelia {

void Menu::PresentationPages() {
    rules_ = kPresentationText;
    FirstPage();
    SecondPage();
}

void Menu::FirstPage() {
    namespace t = menu_texts;
    gfx_.Cls();
    gfx_.Box(5, 0, 319, 107, ColourMap(12));
    Text(0, 0, ColourMap(15), t::kColourDisplays);
    text_.colour = ColourMap(15);
    MenuText(gfx_, glyphs_, text_, rules_, t::kFourColourDisplays);
    gfx_.Box(5, 113, 319, 174, ColourMap(9));
    // Yellow folds onto the page's white in four colours; the name stays
    // apart from the prose in magenta there.
    text_.colour = ColourMap(CgaMode() ? 12 : 14);
    MenuText(gfx_, glyphs_, text_, rules_, t::kProgramName);
    text_.colour = ColourMap(15);
    MenuText(gfx_, glyphs_, text_, rules_, t::kWhatItIsFor);
    Text(70, 190, ColourMap(10), "TECLE UMA LETRA PARA CONTINUAR.");
    console_.WaitKey();
}

void Menu::SecondPage() {
    namespace t = menu_texts;
    gfx_.Cls();
    Text(0, 0, ColourMap(15), t::kConditions);
    text_.colour = ColourMap(11);
    MenuText(gfx_, glyphs_, text_, rules_, t::kConditionItems);
    Text(5, 116, ColourMap(14), t::kMakerAddress);
    Scrambled(CreditFor(Credit::Author), 85, 167, ColourMap(15));
    Text(70, 190, ColourMap(13), "TECLE UMA LETRA PARA CONTINUAR.");
    gfx_.Box(5, 0, 319, 199, ColourMap(2));
    console_.WaitKey();
}

}  // namespace nubelia
