#include <gmock/gmock.h>

#include <algorithm>

#include "platform/desktop/MainLoop.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

using Moment = PaceClock::time_point;

constexpr auto kStep = std::chrono::duration_cast<PaceClock::duration>(1s) / 60;
const Moment kStart = Moment(1000h);

struct Tally {
    int steps = 0;
    int frames = 0;
    int fewestStepsAFrame = 1000;
    int mostStepsAFrame = 0;
    PaceClock::duration slept{};
};

/// The desktop loop on a clock of its own: it sleeps until the next step is due, steps, and then waits for
/// the display's next refresh to show the frame. `drawing` is how long a frame takes to draw.
Tally play(PaceClock::duration length, int hertz, Moment start = kStart,
           PaceClock::duration drawing = PaceClock::duration::zero()) {
    const auto refresh = std::chrono::duration_cast<PaceClock::duration>(1s / double(hertz));
    Tally tally;
    Moment now = start;
    Moment nextStep = start;
    while (now < start + length) {
        tally.slept += std::max(nextStep - now, PaceClock::duration::zero());
        now = std::max(now, nextStep);
        const Pace pace = paceAt(nextStep, now);
        nextStep = pace.nextStep;
        tally.steps += pace.steps;
        tally.fewestStepsAFrame = std::min(tally.fewestStepsAFrame, pace.steps);
        tally.mostStepsAFrame = std::max(tally.mostStepsAFrame, pace.steps);
        ++tally.frames;
        now += drawing;
        now = start + (now - start + refresh) / refresh * refresh;
    }
    return tally;
}

TEST(PacingTest, SixtyStepsASecondOnAnyDisplay) {
    struct Case {
        int hertz;
        int framesASecond;
        int stepsAFrame;
    };
    for (const Case& display : std::vector<Case>{{60, 60, 1}, {144, 60, 1}, {30, 30, 2}}) {
        SCOPED_TRACE(testing::Message() << display.hertz << " Hz");
        const Tally tally = play(10s, display.hertz);
        EXPECT_NEAR(tally.steps, 600, 1);
        EXPECT_NEAR(tally.frames, display.framesASecond * 10, 1);
        EXPECT_EQ(tally.fewestStepsAFrame, 1) << "no frame is drawn without a step";
        EXPECT_EQ(tally.mostStepsAFrame, display.stepsAFrame);
    }
}

TEST(PacingTest, ASlowDrawingTakesMoreStepsAFrame) {
    const Tally tally = play(10s, 60, kStart, 20ms);
    EXPECT_NEAR(tally.steps, 600, 1);
    EXPECT_NEAR(tally.frames, 300, 1);
    EXPECT_EQ(tally.mostStepsAFrame, 2);
}

TEST(PacingTest, AfterAStallFiveStepsAndThenNoRace) {
    const Pace late = paceAt(kStart, kStart + 3s);
    EXPECT_EQ(late.steps, 5);
    EXPECT_GT(late.nextStep, kStart + 3s);
    EXPECT_LE(late.nextStep, kStart + 3s + kStep);

    EXPECT_EQ(paceAt(kStart, kStart + 3 * kStep).steps, 4);
    EXPECT_EQ(paceAt(kStart, kStart + 4 * kStep).steps, 5);
    EXPECT_EQ(paceAt(kStart, kStart + 5 * kStep).steps, 5);
}

TEST(PacingTest, TheLoopSleepsBetweenFrames) {
    const Pace onTime = paceAt(kStart, kStart + 1ms);
    EXPECT_EQ(onTime.steps, 1);
    EXPECT_EQ(onTime.nextStep, kStart + kStep);

    const Pace early = paceAt(kStart, kStart - 1ms);
    EXPECT_EQ(early.steps, 0) << "a wake before time steps nothing";
    EXPECT_EQ(early.nextStep, kStart);

    // On a fast display most of the time goes to sleep rather than to frames that show nothing new.
    const Tally tally = play(10s, 144);
    EXPECT_GT(tally.slept, 5s);
}

}  // namespace
