#include "engine/console/console.hpp"
#include "engine/frame/program.hpp"
#include "lessons/lizo8/lizo8.hpp"

int main(int argc, char** argv) {
    return nubelia::RunProgram(argc, argv, "lizo8",
                               [](nubelia::Console& console) { nubelia::lizo8::Lizo8(console).Run(); });
}
