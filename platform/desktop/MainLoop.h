/// The desktop's loop: 60 steps a second on any display, with the mouse, fingers and keys as touches.
#pragma once

#include <chrono>

namespace engine {
class Application;
class Window;
}  // namespace engine

using PaceClock = std::chrono::steady_clock;

/// What pacing needs of time. The loop's is the steady clock; a test's moves only when it says so.
class PaceTime {
public:
    virtual ~PaceTime() = default;
    virtual PaceClock::time_point now() = 0;
    virtual void sleepUntil(PaceClock::time_point moment) = 0;
};

/// Keeps the time of the next step, so that the game takes 60 steps a second however fast the display.
class Pacer {
public:
    explicit Pacer(PaceTime& time);

    /// Sleeps until the next step is due, then tells how many to take: those whose time has come, but five
    /// at most, so that after a stall the game does not race.
    int awaitSteps();
    /// After the loop has waited for events while the game slept: it goes on from now, with nothing to
    /// catch up.
    void wokeFromIdle();

private:
    PaceTime& time_;
    PaceClock::time_point nextStep_;
};

/// Runs the launched game until it or the player ends it. Returns the exit code.
int runMainLoop(engine::Application& app, engine::Window& window);
