#include "engine/console/console.hpp"
#include "engine/frame/program.hpp"
#include "lessons/lizo9/lizo9.hpp"

int main(int argc, char** argv) {
    return nubelia::RunProgram(argc, argv, "lizo9",
                               [](nubelia::Console& console) { nubelia::lizo9::Lizo9(console).Run(); });
}
