#include "engine/console/console.hpp"
#include "engine/frame/program.hpp"
#include "lessons/lizo5/lizo5.hpp"

int main(int argc, char** argv) {
    return nubelia::RunProgram(argc, argv, "lizo5",
                               [](nubelia::Console& console) { nubelia::lizo5::Lizo5(console).Run(); });
}
