#include "engine/console/console.hpp"
#include "engine/frame/program.hpp"
#include "lessons/lizo11/lizo11.hpp"

int main(int argc, char** argv) {
    return nubelia::RunProgram(argc, argv, "lizo11",
                               [](nubelia::Console& console) { nubelia::lizo11::Lizo11(console).Run(); });
}
