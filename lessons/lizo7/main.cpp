#include "engine/console/console.hpp"
#include "engine/frame/program.hpp"
#include "lessons/lizo7/lizo7.hpp"

int main(int argc, char** argv) {
    return nubelia::RunProgram(argc, argv, "lizo7",
                               [](nubelia::Console& console) { nubelia::lizo7::Lizo7(console).Run(); });
}
