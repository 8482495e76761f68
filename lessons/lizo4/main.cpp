/*
 * Hands RunProgram a callback that builds the lesson on the console and runs it.
 */
#include "engine/console/console.hpp"
#include "engine/frame/program.hpp"
#include "lessons/lizo4/lizo4.hpp"

int main(int argc, char** argv) {
    return nubelia::RunProgram(argc, argv, "lizo4",
                               [](nubelia::Console& console) { nubelia::lizo4::Lizo4(console).Run(); });
}
