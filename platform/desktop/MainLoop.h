/// The desktop's loop: 60 steps a second on any display, with the mouse, fingers and keys as touches.
#pragma once

#include <chrono>

namespace engine {
class Application;
class Window;
}  // namespace engine

using PaceClock = std::chrono::steady_clock;

/// What the loop does when it wakes.
struct Pace {
    /// To take now: those whose time has come, but five at most, so that after a stall the game does not
    /// race.
    int steps = 0;
    /// When the next one is due; the loop sleeps until then, however fast the display.
    PaceClock::time_point nextStep;
};

/// At `now`, when the next step was due at `nextStep`.
Pace paceAt(PaceClock::time_point nextStep, PaceClock::time_point now);

/// Runs the launched game until it or the player ends it. Returns the exit code.
int runMainLoop(engine::Application& app, engine::Window& window);
