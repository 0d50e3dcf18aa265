/*
 * Turns SDL events into touches, keys and background switches for the game, and paces its steps by
 * a clock rather than by the display. A round of the loop sleeps until a step is due, hands the
 * waiting events to the input, takes the due steps and draws once. While nothing animates, the
 * loop blocks on the next event instead, and the pacer then starts afresh so that the wait does
 * not count as lost time.
 */
#include "platform/desktop/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/host/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// Whole nanoseconds: at 60 steps a second this is 16,666,666, the fraction being dropped.
constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;
constexpr int kMostStepsAFrame = 5;
constexpr int kMouseFinger = 0;

std::string keyName(const SDL_Keysym& key) {
    // SDL has a name of its own for the keypad's Enter; with this both Enter keys count as one.
    if (key.sym == SDLK_KP_ENTER) return "Return";
    // A Cyrillic or Greek layout has no J, so its letters go by their places on the keyboard.
    constexpr SDL_Keycode kLastAscii = 127;
    return key.sym <= kLastAscii ? SDL_GetKeyName(key.sym) : SDL_GetScancodeName(key.scancode);
}

class EventPump {
public:
    EventPump(Application& app, Window& window) : app_(app), window_(window) {}

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return requestExit(0);
            case SDL_WINDOWEVENT: return handleWindow(event.window);
            case SDL_RENDER_DEVICE_RESET: return window_.forgetTextures();
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handleButton(event.button);
            case SDL_MOUSEMOTION:
                return input().touchMove(kMouseFinger, window_.toDesign({event.motion.x, event.motion.y}));
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return handleFinger(event.tfinger);
            case SDL_KEYDOWN: return handleKeyDown(event.key);
            case SDL_KEYUP: return input().keyUp(keyName(event.key.keysym));
            case SDL_TEXTINPUT: return input().typeText(event.text.text);
            default: return;
        }
    }

private:
    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            // A button or finger lifted after the focus has gone may not be reported here, so
            // whatever is held is let go now.
            case SDL_WINDOWEVENT_FOCUS_LOST: return input().cancelAll();
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return setAway(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return setAway(false);
            default: return;
        }
    }

    /// A window put away takes the game to the background, as a phone's switching apps does.
    void setAway(bool away) {
        // The exchange stores the new state and returns the old one, so MINIMIZED followed by
        // HIDDEN reaches the app once.
        if (std::exchange(away_, away) == away) return;
        logLine(away ? "The window is away; the game sleeps" : "The window is back; the game goes on");
        if (away)
            app_.enterBackground();
        else
            app_.enterForeground();
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        if (event.state == SDL_RELEASED) return input().touchUp(kMouseFinger);
        input().touchDown(kMouseFinger, window_.toDesign({event.x, event.y}));
    }

    void handleFinger(const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return;  // A touch pad is the mouse.
        constexpr int kFingerNumbers = 900;
        // Ids can be large or negative, so they are taken as unsigned and folded into 1 to 900,
        // which leaves 0 to the mouse. Id 1805 becomes 0 + 1 + 5 = 6.
        const int finger =
            kMouseFinger + 1 + static_cast<int>(static_cast<Uint64>(event.fingerId) % kFingerNumbers);
        // SDL gives a finger's place as a fraction of the window, but the mouse's in window units;
        // scaling makes toDesign fit both.
        const Vec2 point =
            window_.toDesign({event.x * window_.size().width, event.y * window_.size().height});
        if (event.type == SDL_FINGERDOWN) input().touchDown(finger, point);
        if (event.type == SDL_FINGERMOTION) input().touchMove(finger, point);
        if (event.type == SDL_FINGERUP) input().touchUp(finger);
    }

    static void handleKeyDown(const SDL_KeyboardEvent& event) {
        // Repeats of a held key count only while a field takes text; in play, holding a key is one
        // press.
        if (!event.repeat || input().typist()) input().keyDown(keyName(event.keysym));
    }

    Application& app_;
    Window& window_;
    bool away_ = false;
};

class SteadyTime final : public PaceTime {
public:
    PaceClock::time_point now() override { return PaceClock::now(); }
    void sleepUntil(PaceClock::time_point moment) override { std::this_thread::sleep_until(moment); }
};

/// Text input stays off unless a field wants it, or an input method would eat the game's keys.
void followTypist() {
    const bool wanted = input().typist() != nullptr;
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

Pacer::Pacer(PaceTime& time) : time_(time), nextStep_(time.now()) {}

int Pacer::awaitSteps() {
    time_.sleepUntil(nextStep_);
    const PaceClock::time_point now = time_.now();
    // Moves the due time to no more than four steps ago. After a stall of a second some 60 steps
    // would be due, but the loop below counts only those at now - 4, 3, 2, 1 and 0 steps: five.
    // The rest are dropped.
    nextStep_ = std::max(nextStep_, now - kStep * (kMostStepsAFrame - 1));
    int steps = 0;
    // A step due exactly now is taken, and nextStep_ ends up later than now. Adding whole steps,
    // not starting again from now, keeps a late wake-up from slowing the game.
    for (; nextStep_ <= now; nextStep_ += kStep) ++steps;
    return steps;
}

void Pacer::wokeFromIdle() {
    nextStep_ = time_.now();
}

int runMainLoop(Application& app, Window& window) {
    // Otherwise SDL would also send mouse events made from each touch, and one finger would press
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    EventPump pump(app, window);
    SDL_Event event;
    SteadyTime time;
    Pacer pacer(time);
    while (!requestedExit()) {
        if (!director().isAnimating()) {
            if (SDL_WaitEvent(&event)) pump.handle(event);
            pacer.wokeFromIdle();
            continue;
        }
        // Events are read after the sleep, so the steps act on the latest input.
        const int steps = pacer.awaitSteps();
        while (SDL_PollEvent(&event)) pump.handle(event);
        followTypist();

        for (int step = 0; step < steps; ++step) director().step();
        window.draw();
        window.present();
    }
    // The loop ends only once an exit code is set, so the optional holds one here.
    return *requestedExit();
}
