// The series' one command: what each command line starts, and the list of
// programs with their titles.

#include <gtest/gtest.h>

#include "launcher/launcher.hpp"

namespace nubelia {
namespace {

using V = std::vector<std::string>;
using Kind = LaunchPlan::Kind;

// A first argument that is no option names the program, in either case, and is taken off the list
// passed on. Without one the menu, zenitro, gets every argument.
TEST(PlanLaunch, StartsTheMenuOrTheProgramNamedWithTheOptionsAsGiven) {
    const struct {
        V args;
        Kind kind;
        std::string program;
        V passed;
    } cases[] = {
        {{}, Kind::Start, "zenitro", {}},
        {{"lizo6", "--colours", "4", "--screen=8"}, Kind::Start, "lizo6", {"--colours", "4", "--screen=8"}},
        {{"LIZO13"}, Kind::Start, "lizo13", {}},
        {{"zenitro", "--mute"}, Kind::Start, "zenitro", {"--mute"}},
        {{"--colours", "4", "--headless"}, Kind::Start, "zenitro", {"--colours", "4", "--headless"}},
        // A value that looks like an option is the value.
        {{"--keys", "--help"}, Kind::Start, "zenitro", {"--keys", "--help"}},
        // The program named answers its own --help.
        {{"lizo6", "--help"}, Kind::Start, "lizo6", {"--help"}},
        {{"--help"}, Kind::Help, "", {}},
        {{"--mute", "--version"}, Kind::Version, "", {}},
        {{"--list"}, Kind::List, "", {}},
    };
    for (const auto& c : cases) {
        const LaunchPlan plan = PlanLaunch(c.args);
        // The plan's error is printed too, since a command line refused by mistake shows up here
        // as the wrong kind.
        EXPECT_EQ(plan.kind, c.kind) << testing::PrintToString(c.args) << ": " << plan.error;
        EXPECT_EQ(plan.program, c.program) << testing::PrintToString(c.args);
        EXPECT_EQ(plan.args, c.passed) << testing::PrintToString(c.args);
    }
}

TEST(PlanLaunch, RefusesWhatItCannotRun) {
    // The name must be one of the series, so a path is refused even when it ends in a program's
    // name. Options meant for the menu are checked here, values included: 5 is no colour count,
    // and --seed has nothing after it.
    const std::pair<V, const char*> cases[] = {
        {{"lizo14"}, "not a program of the series"},
        {{"../zenitro"}, "not a program of the series"},
        {{"/bin/sh", "-c", "true"}, "not a program of the series"},
        {{"--list", "lizo6"}, "--list takes nothing"},
        {{"--colours", "5"}, "--colours takes 4 or 16"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--colours", "4", "LIZO6"}, "the program comes first: nubelia lizo6 [options]"},
    };
    for (const auto& [args, says] : cases) {
        const LaunchPlan plan = PlanLaunch(args);
        EXPECT_EQ(plan.kind, Kind::Error) << testing::PrintToString(args);
        // Looks for a part of the message, so the wording around it may change.
        EXPECT_NE(plan.error.find(says), std::string::npos) << plan.error;
    }
}

TEST(SeriesTitles, NameAllNineProgramsAsTheMenuDoes) {
    const std::pair<const char*, const char*> nine[] = {
        {"zenitro", "MENU DAS LI[\\ES"},         {"lizo6", "POSI[]O DO SOL"},
        {"lizo4", "ACELERA[]O DE CORIOLIS"},     {"lizo7", "RADIA[]O SOLAR"},
        {"lizo5", "TEMPERATURA DO AR"},          {"lizo9", "PRESS]O ATMOSFE'RICA"},
        {"lizo8", "UMIDADE DO AR"},              {"lizo13", "FI'SICA DE NUVENS"},
        {"lizo11", "MASSAS DE AR E FRENTES"},
    };
    const std::vector<SeriesTitle> titles = SeriesTitles();
    for (const auto& [program, title] : nine) {
        const auto found =
            std::find_if(titles.begin(), titles.end(), [&](const SeriesTitle& t) { return t.program == program; });
        // Must stop here when the program is missing, as found is dereferenced next.
        ASSERT_NE(found, titles.end()) << program;
        EXPECT_EQ(found->title, title);
    }
    EXPECT_EQ(titles.front().program, "zenitro");
}

TEST(ListText, OnlyTheInstalledInTheMenusOrderWithTheirTitles) {
    // The names come in another order than the menu's, and sketch, which has no title, is dropped.
    // Titles start at column 9, counted from 0: zenitro and 2 blanks, lizo6 and 4.
    EXPECT_EQ(ListText({"lizo13", "lizo6", "zenitro", "sketch"}),
              "zenitro  MENU DAS LIÇÕES\n"
              "lizo6    POSIÇÃO DO SOL\n"
              "lizo13   FÍSICA DE NUVENS\n");
    // The column stays at 9 when the longest name, zenitro, is not listed: lizo11 and 3 blanks.
    EXPECT_EQ(ListText({"lizo11"}), "lizo11   MASSAS DE AR E FRENTES\n");
    EXPECT_EQ(ListText({}), "");
}

}  // namespace
}  // namespace nubelia
