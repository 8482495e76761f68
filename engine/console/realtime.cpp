#include "engine/console/realtime.hpp"

#include <algorithm>
#include <utility>

namespace nubelia {

RealTimeConsole::RealTimeConsole(std::string program, const Options& options)
    : Console(std::move(program), options) {}

void RealTimeConsole::StartPacing() {
    const double now = WallNow();
    pace_.Anchor(now, virtual_);
    pace_.SetPace(Opts().speed, now);
}

void RealTimeConsole::WaitUntil(double until) {
    Present();
    SleepUntil(until);
    virtual_ = std::max(virtual_, until);
    const double now = WallNow();
    if (now - pace_.WallAt(virtual_) > kMaxLagSeconds) CatchUp(now);
    KeepResponsive(now);
}

void RealTimeConsole::AfterCharge() {
    const double now = WallNow();
    const double lead = pace_.WallAt(virtual_) - now;
    if (lead > kFrameSeconds) {
        Present();
        SleepUntil(virtual_);
        return;
    }
    if (-lead > kMaxLagSeconds) CatchUp(now);
    KeepResponsive(now);
}

void RealTimeConsole::TakeUpWaitSince(double start) {
    const double now = WallNow();
    virtual_ += std::max(0.0, now - start);
    pace_.Anchor(now, virtual_);
}

void RealTimeConsole::SetFastForward(bool held) {
    if (held == fastForward_) return;
    fastForward_ = held;
    pace_.SetPace(Opts().speed * (held ? kFastForward : 1.0), WallNow());
}

void RealTimeConsole::SleepUntil(double until) {
    for (double now = WallNow(); now < pace_.WallAt(until); now = WallNow()) WaitWall(pace_.WallAt(until));
}

void RealTimeConsole::CatchUp(double now) {
    virtual_ = std::max(virtual_, pace_.VirtualAt(now));
    pace_.Anchor(now, virtual_);
}

}  // namespace nubelia
