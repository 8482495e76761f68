// The lesson's script: its constants, the explanatory screens in order,
// the calculator that follows them, and its end menu.

#include "engine/console.hpp"
#include "lessons/lizo6/data.hpp"
#include "lessons/lizo6/lizo6.hpp"

namespace nubelia::lizo6 {

namespace {

LessonConstants Constants() {
    LessonConstants c;
    c.program = "lizo6";
    c.title = "POSICIONAMENTO DO SOL";
    c.titleAt = {150, 20};
    c.titleInk = Ink::Logical(14);
    c.titlePauses = 12;
    c.textRules = kLizo6Text;
    c.programmedByColour = 10;
    // The end menu's third choice starts the lesson again at its title.
    c.repeatShowsTitle = true;
    return c;
}

// Screens 1 to 7 explain; screen 8 is the calculator, where --screen 8
// takes a class straight to it.
constexpr int kCalculator = 8;

}  // namespace

Lizo6::Lizo6(Console& console) : Lesson(console, Constants()) {}

void Lizo6::GlyphsLoaded() {
    glyphs[65] = kVectorArrow;
    glyphs[79] = kHourAngleSymbol;
    glyphs[80] = kDeclinationSymbol;
}

void Lizo6::Screens(Repeat) {
    using Screen = void (Lizo6::*)();
    static constexpr Screen kScreens[] = {&Lizo6::DailyMotion,      &Lizo6::ZenithAndAzimuth, &Lizo6::GeocentricFrame,
                                          &Lizo6::ObserverVertical, &Lizo6::NorthVector,      &Lizo6::HorizonAndAngles,
                                          &Lizo6::Summary};
    const int asked = TakeRequestedScreen();
    const int first = asked >= 1 && asked <= kCalculator ? asked : 1;
    for (int screen = first; screen < kCalculator; ++screen) (this->*kScreens[screen - 1])();
    EnterSiteAndDate();
    ShowResults();
}

void Lizo6::EndScreen() {
    while (true) {
        switch (EndMenuChoice()) {
            case 1:
                EnterDate();
                ShowResults();
                break;
            case 2:
                EnterSiteAndDate();
                ShowResults();
                break;
            case 3: return;
            default: StartMenu(); break;
        }
    }
}

}  // namespace nubelia::lizo6
