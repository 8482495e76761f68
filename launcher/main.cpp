// nubelia: starts the series' programs from their private folder.

#include <cstdio>

#include "engine/console/host.hpp"
#include "engine/console/options.hpp"
#include "launcher/launcher.hpp"

namespace nubelia {
namespace {

// The programs' folder of an installed tree, seen from this command's
// folder; a build keeps the programs beside the command instead.
std::string ProgramsDir() {
    const std::string own = host::ExecutableDir();
    const std::string installed = host::NormalPath(host::JoinPath(own, NUBELIA_PROGRAMS_FROM_COMMAND));
    return host::Exists(installed) ? installed : own;
}

int Main(int argc, char** argv) {
    const LaunchPlan plan = PlanLaunch(std::vector<std::string>(argv + 1, argv + argc));
    const std::string dir = ProgramsDir();
    switch (plan.kind) {
        case LaunchPlan::Kind::Help: std::fputs(LauncherHelp().c_str(), stdout); return 0;
        case LaunchPlan::Kind::Version: std::fputs(VersionText("nubelia").c_str(), stdout); return 0;
        case LaunchPlan::Kind::Error: std::fprintf(stderr, "nubelia: %s\n", plan.error.c_str()); return 1;
        case LaunchPlan::Kind::List: {
            std::vector<std::string> installed;
            for (const SeriesTitle& t : SeriesTitles())
                if (host::IsExecutableFile(host::JoinPath(dir, t.program))) installed.push_back(t.program);
            if (installed.empty()) {
                std::fprintf(stderr, "nubelia: no program of the series is installed in %s\n", dir.c_str());
                return 1;
            }
            std::fputs(ListText(installed).c_str(), stdout);
            return 0;
        }
        case LaunchPlan::Kind::Start: break;
    }
    const std::string path = host::JoinPath(dir, plan.program);
    if (!host::IsExecutableFile(path)) {
        std::fprintf(stderr, "nubelia: %s is not installed (looked for %s)\n", plan.program.c_str(), path.c_str());
        return 1;
    }
    // Every window of the chain of programs started from here carries the
    // series' desktop name, so that the desktop shows it as the entry it
    // was started from, with its icon.
    for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
        host::SetEnvironmentDefault(name, NUBELIA_APP_ID);
    std::vector<std::string> args{path};
    args.insert(args.end(), plan.args.begin(), plan.args.end());
    std::fprintf(stderr, "nubelia: %s\n", host::Exec(path, args).c_str());
    return 1;
}

}  // namespace
}  // namespace nubelia

int main(int argc, char** argv) { return nubelia::Main(argc, argv); }
