#include "engine/console/console.hpp"
#include "engine/frame/program.hpp"
#include "menu/menu.hpp"

int main(int argc, char** argv) {
    return nubelia::RunProgram(argc, argv, "zenitro", [](nubelia::Console& console) { nubelia::Menu(console).Run(); });
}
