// A lesson with nothing but the frame: the title screen, one continue
// prompt as its only screen, and the standard end screen.

#include "engine/console/console.hpp"
#include "engine/frame/frame.hpp"
#include "engine/frame/program.hpp"

namespace {

using namespace nubelia;

LessonConstants ProbeConstants() {
    LessonConstants c;
    c.program = "frameprobe";
    c.title = "FI'SICA DE NUVENS";
    c.titleAt = {160, 20};
    c.titleInk = Ink::Logical(14);
    c.titlePauses = 11;
    return c;
}

class FrameProbe final : public Lesson {
public:
    explicit FrameProbe(Console& console) : Lesson(console, ProbeConstants()) {}

protected:
    void Screens(Repeat from) override {
        console.TraceText(0, 0, 15, from == Repeat::FromStart ? "FROM THE START" : "FROM THE RESTART POINT");
        ContinuePrompt();
    }
};

}  // namespace

int main(int argc, char** argv) {
    return RunProgram(argc, argv, "frameprobe", [](Console& console) { FrameProbe(console).Run(); });
}
