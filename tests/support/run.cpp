/*
 * Launches a program as a child process with its output caught in files, then turns its JSON-lines
 * trace into maps that tests can query. RunHeadless ties the parts together: it empties a folder,
 * runs the program there and loads the trace and the error text into a HeadlessRun. EventsOf,
 * Field, TimesDrawn and ExpectNoPaintFloods then work on that list without touching the disk,
 * while Frame and FrameCount go back to the folder.
 */
#include "tests/support/run.hpp"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace nubelia::test {

int Run(const std::string& program, const std::vector<std::string>& args, const std::string& errFile,
        const std::string& outFile) {
    // The program path doubles as argv[0], as programs expect.
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of all, so all must not change or go away before execv;
    // the closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Only the child redirects its streams, so the test's own output is untouched. An empty
        // name, or a file that cannot be opened, leaves the inherited stream in place.
        for (const auto& [file, stream] : {std::pair{&errFile, 2}, {&outFile, 1}}) {
            if (file->empty()) continue;
            const int fd = ::open(file->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) ::dup2(fd, stream);
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by signal 11 gives 139.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    // A program that could not be executed shows up as 127, set by the child's own _exit.
    return WEXITSTATUS(status);
}

namespace {

// Reads a JSON string starting at the opening quote; leaves i after the closing one.
std::string ReadString(const std::string& s, std::size_t& i) {
    std::string out;
    for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // The character after a backslash is taken as it stands, so an escaped quote does not end
        // the string.
        ++i;
        if (s[i] == 'u') {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 4), nullptr, 16));
            i += 4;
        } else {
            out += s[i];
        }
    }
    ++i;
    return out;
}

// Reads one flat object, with no nesting: {"ev":"key","t":0.5} gives ev = key and t = 0.5.
TraceEvent ParseLine(const std::string& line) {
    TraceEvent event;
    std::size_t i = line.find('{') + 1;
    while (i < line.size() && line[i] != '}') {
        while (line[i] == ',' || line[i] == ' ') ++i;
        const std::string key = ReadString(line, i);
        ++i;  // ':'
        if (line[i] == '"') {
            event[key] = ReadString(line, i);
        } else {
            // An unquoted value runs up to the next comma or closing brace; i stops on that
            // character so that the outer loop can judge it.
            const std::size_t end = line.find_first_of(",}", i);
            event[key] = line.substr(i, end - i);
            i = end;
        }
    }
    return event;
}

}  // namespace

// A file that cannot be opened gives an empty list, not an error.
std::vector<TraceEvent> ReadTrace(const std::string& path) {
    std::ifstream in(path);
    std::vector<TraceEvent> events;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) events.push_back(ParseLine(line));
    return events;
}

// Keeps the order of the trace. An event without an "ev" field makes at() throw.
std::vector<TraceEvent> EventsOf(const std::vector<TraceEvent>& trace, const std::string& kind) {
    std::vector<TraceEvent> out;
    for (const auto& e : trace)
        if (e.at("ev") == kind) out.push_back(e);
    return out;
}

std::string HeadlessRun::Frame(int n) const {
    char name[16];
    std::snprintf(name, sizeof name, "%04d.png", n);
    return dir + "/frames/" + name;
}

// Counts up from 0000.png and stops at the first number that has no file.
int HeadlessRun::FrameCount() const {
    int n = 0;
    while (std::filesystem::exists(Frame(n))) ++n;
    return n;
}

HeadlessRun RunHeadless(const std::string& program, const std::string& name, std::vector<std::string> args) {
    HeadlessRun run;
    // Emptying the folder first keeps frames of an earlier run out of FrameCount.
    run.dir = FreshDir(name);
    args.insert(args.begin(), {"--headless", "--frames", run.dir + "/frames", "--trace", run.dir + "/trace.jsonl"});
    run.status = Run(program, args, run.dir + "/stderr");
    run.trace = ReadTrace(run.dir + "/trace.jsonl");
    run.errors = ReadText(run.dir + "/stderr");
    return run;
}

int TimesDrawn(const std::vector<TraceEvent>& trace, std::string_view text) {
    int n = 0;
    // The "text" field is looked up only for text events, so other kinds need not have it.
    for (const auto& e : trace) n += e.at("ev") == "text" && e.at("text") == text;
    return n;
}

void ExpectNoPaintFloods(const std::vector<TraceEvent>& trace, int limit, const std::vector<PaintSeed>& expected) {
    std::vector<PaintSeed> allowed = expected;
    allowed.push_back({107, 1});  // the title screen's upper panel
    for (const TraceEvent& p : EventsOf(trace, "paint")) {
        const int x = std::stoi(p.at("x")), y = std::stoi(p.at("y"));
        const bool seen = std::any_of(allowed.begin(), allowed.end(), [&](PaintSeed s) { return s.x == x && s.y == y; });
        if (seen) continue;
        // EXPECT rather than ASSERT, so one call reports several floods.
        EXPECT_LT(std::stoi(p.at("pixels")), limit) << "paint at " << x << "," << y << " flooded";
    }
}

std::vector<std::string> Field(const std::vector<TraceEvent>& events, const std::string& key) {
    std::vector<std::string> values;
    for (const auto& e : events) values.push_back(e.at(key));
    return values;
}

std::string FreshDir(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(WORK_DIR) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// A file that is missing or empty gives an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace nubelia::test
