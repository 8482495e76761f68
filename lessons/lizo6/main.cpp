#include "engine/console/console.hpp"
#include "engine/frame/program.hpp"
#include "lessons/lizo6/lizo6.hpp"

int main(int argc, char** argv) {
    return nubelia::RunProgram(argc, argv, "lizo6",
                               [](nubelia::Console& console) { nubelia::lizo6::Lizo6(console).Run(); });
}
