#include "launcher/launcher.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/console/console.hpp"
#include "engine/console/options.hpp"
#include "engine/text/decode.hpp"
#include "menu/data.hpp"

namespace nubelia {

namespace {

constexpr const char* kMenuProgram = "zenitro";
constexpr const char* kMenuTitle = "MENU DAS LI[\\ES";
// A menu line reads "D ->  POSI[]O DO SOL": the title follows the arrow.
constexpr std::string_view kArrow = "->";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

LaunchPlan Failed(std::string error) {
    LaunchPlan plan;
    plan.kind = LaunchPlan::Kind::Error;
    plan.error = std::move(error);
    return plan;
}

LaunchPlan Start(std::string program, std::vector<std::string> args) {
    LaunchPlan plan;
    plan.program = std::move(program);
    plan.args = std::move(args);
    return plan;
}

}  // namespace

LaunchPlan PlanLaunch(const std::vector<std::string>& args) {
    if (args.empty()) return Start(kMenuProgram, {});
    const std::string& first = args.front();
    if (IsSeriesProgram(first)) return Start(Lower(first), {args.begin() + 1, args.end()});
    if (first == "--list") {
        if (args.size() > 1) return Failed("--list takes nothing after it");
        LaunchPlan plan;
        plan.kind = LaunchPlan::Kind::List;
        return plan;
    }
    if (!first.starts_with("-"))
        return Failed("'" + first + "' is not a program of the series (nubelia --list shows them)");
    // Options for the menu: read as the menu will, so that a mistake is
    // reported as the command's own and --help answers for it.
    std::vector<const char*> argv{"nubelia"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    const OptionsResult parsed = ParseOptions(static_cast<int>(argv.size()), argv.data());
    if (!parsed.error.empty()) {
        const auto named = std::find_if(args.begin(), args.end(), [](const std::string& a) { return IsSeriesProgram(a); });
        if (named != args.end()) return Failed("the program comes first: nubelia " + Lower(*named) + " [options]");
        return Failed(parsed.error);
    }
    LaunchPlan plan;
    if (parsed.options.help) plan.kind = LaunchPlan::Kind::Help;
    else if (parsed.options.version) plan.kind = LaunchPlan::Kind::Version;
    else return Start(kMenuProgram, args);
    return plan;
}

std::vector<SeriesTitle> SeriesTitles() {
    std::vector<SeriesTitle> titles{{kMenuProgram, kMenuTitle}};
    for (const MenuEntry& entry : MenuEntries()) {
        if (entry.program.empty()) continue;
        std::string_view title = entry.label.substr(entry.label.find(kArrow) + kArrow.size());
        title.remove_prefix(std::min(title.find_first_not_of(' '), title.size()));
        titles.push_back({std::string(entry.program), std::string(title)});
    }
    return titles;
}

std::string ListText(const std::vector<std::string>& installed) {
    std::string text;
    for (const SeriesTitle& t : SeriesTitles()) {
        if (std::find(installed.begin(), installed.end(), t.program) == installed.end()) continue;
        char name[16];
        std::snprintf(name, sizeof name, "%-8s ", t.program.c_str());
        text += name + DecodeText(t.title, TextLayout::Menu(0, kMenuScreenText)) + "\n";
    }
    return text;
}

std::string LauncherHelp() {
    return "usage: nubelia [PROGRAM] [options]\n"
           "       nubelia --list\n"
           "\n"
           "Starts the menu of the NUBELIA series, or the program named: zenitro (the\n"
           "menu) or a lesson, as in nubelia lizo6. The options are passed on to it.\n"
           "nubelia --list shows the programs installed, with their titles.\n"
           "\n" +
           OptionsHelp();
}

}  // namespace nubelia
