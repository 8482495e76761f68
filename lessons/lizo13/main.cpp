/*
 * Hands RunProgram a callback that builds the lesson on the console it receives and runs it.
 */
#include "engine/console/console.hpp"
#include "engine/frame/program.hpp"
#include "lessons/lizo13/lizo13.hpp"

int main(int argc, char** argv) {
    return nubelia::RunProgram(argc, argv, "lizo13",
                               [](nubelia::Console& console) { nubelia::lizo13::Lizo13(console).Run(); });
}
