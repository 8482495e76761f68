#pragma once
// Running programs of the series from tests, and reading what they leave.

#include <map>
#include <string_view>
#include <string>
#include <vector>

namespace nubelia::test {

// Runs the program with the arguments, no shell; returns its exit status
// (128 + signal if it was killed). Its standard error goes to errFile and its
// standard output to outFile, if given.
int Run(const std::string& program, const std::vector<std::string>& args, const std::string& errFile = "",
        const std::string& outFile = "");

// One trace line: its fields, strings unescaped, numbers as written.
using TraceEvent = std::map<std::string, std::string>;
std::vector<TraceEvent> ReadTrace(const std::string& path);
std::vector<TraceEvent> EventsOf(const std::vector<TraceEvent>& trace, const std::string& kind);

// A headless run of a program with frames and a trace in a fresh folder.
struct HeadlessRun {
    int status = -1;
    std::string dir;
    std::vector<TraceEvent> trace;
    std::string errors;

    std::string Frame(int n) const;
    int FrameCount() const;
};
HeadlessRun RunHeadless(const std::string& program, const std::string& name, std::vector<std::string> args);

// How many text events drew exactly this text.
int TimesDrawn(const std::vector<TraceEvent>& trace, std::string_view text);

// Where a paint started, for paints a test expects to cover a large region.
struct PaintSeed {
    int x, y;
};
// Fails every paint that filled more than `limit` pixels — an outline
// with a gap floods most of the screen — except those started at an
// expected seed. The title screen's upper panel is always expected.
void ExpectNoPaintFloods(const std::vector<TraceEvent>& trace, int limit = 16000,
                         const std::vector<PaintSeed>& expected = {});

// The values of one field over a list of events.
std::vector<std::string> Field(const std::vector<TraceEvent>& events, const std::string& key);

// A fresh empty folder for one test.
std::string FreshDir(const std::string& name);
std::string ReadText(const std::string& path);

}  // namespace nubelia::test
