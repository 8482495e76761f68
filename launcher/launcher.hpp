#pragma once
// nubelia, the one command of an installed series: it starts the menu, or
// the program named, from the private folder that holds the programs, and
// names the programs installed with their titles.

#include <string>
#include <vector>

namespace nubelia {

// What a command line asks the launcher to do.
struct LaunchPlan {
    enum class Kind { Start, List, Help, Version, Error };
    Kind kind = Kind::Start;
    std::string program;            // Start: the program, in lower case
    std::vector<std::string> args;  // Start: what it is given, as given
    std::string error;              // Error: why the command line cannot be run
};

// Without arguments, the menu; "nubelia lizo6 [options]" that program;
// options alone go to the menu, unless they ask for help or the version.
LaunchPlan PlanLaunch(const std::vector<std::string>& args);

// The programs the launcher knows, the menu first and then the lessons in
// the menu's order, each with its title as the series writes it.
struct SeriesTitle {
    std::string program;
    std::string title;  // in the series' notation
};
std::vector<SeriesTitle> SeriesTitles();

// One line per installed program: its name and its title in plain text.
std::string ListText(const std::vector<std::string>& installed);

std::string LauncherHelp();

}  // namespace nubelia
