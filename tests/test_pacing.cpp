// The clock shared by the window and the page, on a wall clock the test
// moves by hand: how long waits last at each pace, when drawing is put to
// sleep, and how the virtual clock takes up time the machine lost.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/console/realtime.hpp"

namespace nubelia {
namespace {

constexpr double kStart = 100;  // the wall clock when the program starts

class HandClock final : public RealTimeConsole {
public:
    explicit HandClock(double speed = 1) : RealTimeConsole("lizo13", WithSpeed(speed)) { StartPacing(); }

    using RealTimeConsole::SetFastForward;
    using RealTimeConsole::TakeUpWaitSince;
    using RealTimeConsole::WaitUntil;

    double wall = kStart;
    // Each wait's deadline, in wall seconds.
    std::vector<double> waits;
    // Runs inside a wait instead of reaching its deadline, as an event would.
    std::function<void(double deadline)> during;
    int responsive = 0;
    int presents = 0;

    void Present() override { ++presents; }
    void Beep(double, double) override {}

protected:
    double WallNow() override { return wall; }
    void WaitWall(double deadline) override {
        waits.push_back(deadline);
        if (during) {
            const auto once = std::move(during);
            during = nullptr;
            once(deadline);
            return;
        }
        wall = deadline;
    }
    void KeepResponsive(double) override { ++responsive; }
    std::optional<Key> NextKey(bool) override { return std::nullopt; }
    void AddChainArguments(std::vector<std::string>&) override {}
    void BeforeStart(std::string_view) override {}

private:
    static Options WithSpeed(double speed) {
        Options o;
        o.speed = speed;
        return o;
    }
};

TEST(Pacing, AWaitLastsItsVirtualTimeOverTheSpeed) {
    struct Case {
        double speed, until, wallAfter;
    };
    for (const Case c : {Case{1, 1.0, kStart + 1.0}, Case{2, 1.0, kStart + 0.5}, Case{0.5, 0.25, kStart + 0.5},
                         Case{8, 4.0, kStart + 0.5}}) {
        SCOPED_TRACE(c.speed);
        HandClock clock(c.speed);
        clock.WaitUntil(c.until);
        EXPECT_DOUBLE_EQ(clock.wall, c.wallAfter);
        EXPECT_DOUBLE_EQ(clock.Elapsed(), c.until);
        EXPECT_GE(clock.presents, 1) << "what was drawn shows before the wait";
    }
}

TEST(Pacing, DrawingSleepsOnlyOnceItIsAFrameAhead) {
    HandClock clock;
    clock.Charge(kFrameSeconds * 0.9);
    EXPECT_TRUE(clock.waits.empty()) << "less than a frame ahead runs on";
    EXPECT_EQ(clock.responsive, 1);
    clock.Charge(kFrameSeconds * 0.2);
    ASSERT_EQ(clock.waits.size(), 1u);
    EXPECT_DOUBLE_EQ(clock.wall, kStart + kFrameSeconds * 1.1) << "asleep until the wall clock reaches the virtual";
}

TEST(Pacing, TimeTheMachineLostIsTakenUpNotRaced) {
    HandClock clock;
    clock.wall += 5;  // the machine stalled for five seconds
    clock.Charge(0.001);
    EXPECT_NEAR(clock.Elapsed(), 5.0, 1e-9);
    clock.WaitUntil(clock.Elapsed() + 0.5);
    EXPECT_NEAR(clock.wall, kStart + 5.5, 1e-9) << "the next pause lasts its whole length";
}

TEST(Pacing, ALagShorterThanTheLimitIsWorkedOff) {
    HandClock clock;
    clock.wall += kMaxLagSeconds / 2;
    clock.Charge(0.001);
    EXPECT_DOUBLE_EQ(clock.Elapsed(), 0.001) << "a small lag does not move the virtual clock";
    clock.WaitUntil(0.2);
    EXPECT_DOUBLE_EQ(clock.wall, kStart + 0.2) << "and the program keeps to the wall clock";
}

TEST(Pacing, FastForwardChangesThePaceWithoutAJump) {
    HandClock clock;
    clock.WaitUntil(0.5);
    clock.SetFastForward(true);
    EXPECT_DOUBLE_EQ(clock.Elapsed(), 0.5);
    clock.WaitUntil(1.3);
    EXPECT_DOUBLE_EQ(clock.wall, kStart + 0.5 + 0.8 / kFastForward);
    clock.SetFastForward(false);
    clock.WaitUntil(2.3);
    EXPECT_DOUBLE_EQ(clock.wall, kStart + 0.6 + 1.0);
}

TEST(Pacing, ASleepWokenEarlyGoesOnToItsDeadlineAtTheNewPace) {
    HandClock clock;
    // A key event a fifth of a second in presses fast-forward.
    clock.during = [&clock](double) {
        clock.wall = kStart + 0.2;
        clock.SetFastForward(true);
    };
    clock.WaitUntil(1.0);
    ASSERT_EQ(clock.waits.size(), 2u);
    EXPECT_DOUBLE_EQ(clock.waits[0], kStart + 1.0);
    EXPECT_DOUBLE_EQ(clock.wall, kStart + 0.2 + 0.8 / kFastForward);
    EXPECT_DOUBLE_EQ(clock.Elapsed(), 1.0);
}

TEST(Pacing, AWaitForAKeyMovesTheClockOnByTheTimeItTook) {
    HandClock clock;
    clock.WaitUntil(1.0);
    const double start = clock.wall;
    clock.wall += 30;
    clock.TakeUpWaitSince(start);
    EXPECT_DOUBLE_EQ(clock.Elapsed(), 31.0);
    clock.WaitUntil(32.0);
    EXPECT_DOUBLE_EQ(clock.wall, kStart + 32.0) << "paced from where the wait ended";
}

}  // namespace
}  // namespace nubelia
