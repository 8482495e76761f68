#include "engine/console.hpp"
#include "engine/program.hpp"
#include "menu/menu.hpp"

int main(int argc, char** argv) {
    return nubelia::RunProgram(argc, argv, "zenitro", [](nubelia::Console& console) { nubelia::Menu(console).Run(); });
}
