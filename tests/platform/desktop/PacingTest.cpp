#include <gmock/gmock.h>

#include <algorithm>

#include "platform/desktop/MainLoop.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

using Moment = PaceClock::time_point;

constexpr auto kStep = std::chrono::duration_cast<PaceClock::duration>(1s) / 60;
const Moment kStart = Moment(1000h);

/// A clock that moves only by sleeping on it or when the test moves it, and counts the sleep.
class SetTime final : public PaceTime {
public:
    Moment now() override { return now_; }
    void sleepUntil(Moment moment) override {
        const Moment woken = std::max(now_, moment - wakesEarly);
        slept += woken - now_;
        now_ = woken;
    }
    void set(Moment moment) { now_ = moment; }

    /// A sleep that ends this much before its time.
    PaceClock::duration wakesEarly{};
    PaceClock::duration slept{};

private:
    Moment now_ = kStart;
};

struct Tally {
    int steps = 0;
    int frames = 0;
    int fewestStepsAFrame = 1000;
    int mostStepsAFrame = 0;
    PaceClock::duration slept{};
};

/// The desktop loop's pacing, frame after frame: the pacer sleeps and says how many steps to take, and then
/// the frame waits for the display's next refresh to be shown. `drawing` is how long a frame takes to draw.
Tally play(PaceClock::duration length, int hertz, PaceClock::duration drawing = PaceClock::duration::zero()) {
    const auto refresh = std::chrono::duration_cast<PaceClock::duration>(1s / double(hertz));
    SetTime time;
    Pacer pacer(time);
    Tally tally;
    while (time.now() < kStart + length) {
        const int steps = pacer.awaitSteps();
        tally.steps += steps;
        tally.fewestStepsAFrame = std::min(tally.fewestStepsAFrame, steps);
        tally.mostStepsAFrame = std::max(tally.mostStepsAFrame, steps);
        ++tally.frames;
        const Moment drawn = time.now() + drawing;
        time.set(kStart + (drawn - kStart + refresh) / refresh * refresh);
    }
    tally.slept = time.slept;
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
    const Tally tally = play(10s, 60, 20ms);
    EXPECT_NEAR(tally.steps, 600, 1);
    EXPECT_NEAR(tally.frames, 300, 1);
    EXPECT_EQ(tally.mostStepsAFrame, 2);
}

TEST(PacingTest, AfterAStallFiveStepsAndThenNoRace) {
    SetTime time;
    Pacer pacer(time);
    time.set(kStart + 3s);
    EXPECT_EQ(pacer.awaitSteps(), 5);
    EXPECT_EQ(time.slept, PaceClock::duration::zero());
    EXPECT_EQ(pacer.awaitSteps(), 1);
    EXPECT_GT(time.now() - kStart, 3s);
    EXPECT_LE(time.now() - kStart, 3s + kStep);

    for (const int late : {3, 4, 5}) {
        SetTime lateTime;
        Pacer latePacer(lateTime);
        lateTime.set(kStart + late * kStep);
        EXPECT_EQ(latePacer.awaitSteps(), std::min(late + 1, 5)) << late << " steps late";
    }
}

TEST(PacingTest, AfterIdlingTheGameGoesOnWithoutCatchingUp) {
    SetTime time;
    Pacer pacer(time);
    EXPECT_EQ(pacer.awaitSteps(), 1);
    time.set(kStart + 3s);
    pacer.wokeFromIdle();
    EXPECT_EQ(pacer.awaitSteps(), 1);
    EXPECT_EQ(pacer.awaitSteps(), 1);
    EXPECT_EQ(time.now() - kStart, 3s + kStep);
}

TEST(PacingTest, TheLoopSleepsBetweenFrames) {
    SetTime time;
    Pacer pacer(time);
    time.set(kStart + 1ms);
    EXPECT_EQ(pacer.awaitSteps(), 1);
    time.wakesEarly = 1ms;
    EXPECT_EQ(pacer.awaitSteps(), 0) << "a wake before time steps nothing";
    EXPECT_EQ(time.now() - kStart, kStep - 1ms);
    time.wakesEarly = {};
    EXPECT_EQ(pacer.awaitSteps(), 1);
    EXPECT_EQ(time.now() - kStart, kStep);

    // On a fast display most of the time goes to sleep rather than to frames that show nothing new.
    const Tally tally = play(10s, 144);
    EXPECT_GT(tally.slept, 5s);
}

}  // namespace
