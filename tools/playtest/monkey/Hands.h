/// Random fingers and keys, several at once. Most fingers land on a control.
#pragma once

#include <array>
#include <map>
#include <string>

#include "tools/playtest/monkey/Dice.h"

class Playtest;

class Hands {
public:
    Hands(Playtest& game, Dice& dice) : game_(game), dice_(dice) {}

    /// Moves and lifts what is held, and perhaps puts something down. Call it once a frame.
    void step();
    /// As when the window loses the focus.
    void dropAll();

private:
    struct Finger {
        int framesLeft = 0;  ///< 0 while it is up
        engine::Vec2 place;
        engine::Vec2 speed;
    };

    void moveHeld();
    void putFinger();
    void fight();
    void pressKey(const std::string& key, int frames);
    engine::Vec2 aim();

    Playtest& game_;
    Dice& dice_;
    std::array<Finger, 4> fingers_;
    /// The frames for which each key stays down.
    std::map<std::string, int> keys_;
    engine::Vec2 lastAim_;
    /// The chance of a new finger in each frame. It changes now and then: some faults need a flurry of
    /// touches, and some screens show only when an animation is left in peace.
    int hastePercent_ = 20;
};
