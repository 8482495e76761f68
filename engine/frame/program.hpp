#pragma once
// How every program of the series begins and ends.

#include <functional>
#include <string>

namespace nubelia {

class Console;

// Reads the command line, opens the console it asks for (a window, or the
// headless backend), runs the program and turns every way of ending — a
// normal end, a closed window, keys run out, the time limit, an internal
// error — into the exit status and, headless, the last frame and trace line.
int RunProgram(int argc, char** argv, const std::string& name, const std::function<void(Console&)>& body);

}  // namespace nubelia
