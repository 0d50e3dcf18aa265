/// Two thumbs on the battle's controls, as fingers on the screen or as keys.
#pragma once

#include "engine/core/Geometry.h"

class Playtest;

class Thumbs {
public:
    enum Device { kFingers, kKeys };

    Thumbs(Playtest& game, Device device) : game_(game), device_(device) {}

    /// -1 holds left, +1 right, and 0 lets go.
    void steer(int direction);
    int direction() const { return direction_; }
    /// Keeps the right thumb on the attack button, or lifts it.
    void holdAttack(bool held);
    /// Taps a button with the right thumb, which takes three frames. As fingers, a button that is not shown
    /// is a fault of the driver's.
    void tap(const char* button, const char* key);
    void jump() { tap("jump", "K"); }
    void letGo();

private:
    void putRight(const char* button, const char* key);
    void put(int finger, const char* key, engine::Vec2 point);
    void lift(int finger, const char* key);

    Playtest& game_;
    Device device_;
    int direction_ = 0;
    bool attackHeld_ = false;
};
