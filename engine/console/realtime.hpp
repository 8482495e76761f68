#pragma once
// The clock of a backend that a person watches: the virtual clock keeps pace
// with the wall clock (times the speed, or the fast-forward), ahead of it by
// at most a frame, and never racing to make up for time the machine lost.
// The window and the page share it; they differ only in how they wait and
// how they keep their events moving, which they supply.

#include <string>

#include "engine/console/console.hpp"

namespace nubelia {

// Presents while drawing happen at most this often, and the virtual clock may
// run this far ahead of the wall clock before the program is put to sleep.
inline constexpr double kFrameSeconds = 1.0 / 60.0;
// Further behind than this, the machine could not keep up (or time passed in
// a blocking wait): the virtual clock jumps instead of racing to catch up.
inline constexpr double kMaxLagSeconds = 0.1;
// Holding the fast-forward key runs the program this much faster.
inline constexpr double kFastForward = 8;

// Maps virtual seconds to wall seconds at a pace: the two clocks agree at the
// anchor, and the virtual one runs `pace` times faster from there.
class PaceMap {
public:
    void Anchor(double wall, double virtualTime) {
        wall_ = wall;
        virtual_ = virtualTime;
    }
    // A new pace from this wall time on, without a jump in either clock.
    void SetPace(double pace, double wall) {
        Anchor(wall, VirtualAt(wall));
        pace_ = pace;
    }
    double WallAt(double virtualTime) const { return wall_ + (virtualTime - virtual_) / pace_; }
    double VirtualAt(double wall) const { return virtual_ + (wall - wall_) * pace_; }

private:
    double wall_ = 0, virtual_ = 0, pace_ = 1;
};

class RealTimeConsole : public Console {
public:
    RealTimeConsole(std::string program, const Options& options);

protected:
    void WaitUntil(double until) final;
    void AfterCharge() final;

    // The backend's wall clock, in seconds.
    virtual double WallNow() = 0;
    // Waits until the wall clock reaches `deadline`, or less when something
    // happens meanwhile (an event, a key, the fast-forward key).
    virtual void WaitWall(double deadline) = 0;
    // Called as the program runs, with the wall time: handles the platform's
    // events and shows what was drawn, as often as the backend needs.
    virtual void KeepResponsive(double now) = 0;

    // Both clocks start together now; called once the backend's clock works.
    void StartPacing();
    // After a wait for a key that began at wall time `start`: the time of day
    // stays honest, the virtual clock having moved on by the time that passed.
    void TakeUpWaitSince(double start);
    void SetFastForward(bool held);

private:
    // Waits until the wall clock reaches virtual time `until`; the pace may
    // change meanwhile.
    void SleepUntil(double until);
    // The virtual clock takes up the time the wall clock says has passed.
    void CatchUp(double now);

    PaceMap pace_;
    bool fastForward_ = false;
};

}  // namespace nubelia
