/// Two thumbs on the battle's controls, as fingers on the screen or as keys.
#pragma once

#include <cmath>

#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Playtest.h"

class Thumbs {
public:
    enum Device { kFingers, kKeys };

    Thumbs(Playtest& game, Device device) : game_(game), device_(device) {}

    /// -1 holds left, +1 right, and 0 lets go.
    void steer(int direction) {
        if (direction == direction_) return;
        if (direction_ != 0) lift(kLeftThumb, direction_ < 0 ? "A" : "D");
        if (direction != 0) put(kLeftThumb, direction < 0 ? "A" : "D", {200 + 90 * direction, 90});
        direction_ = direction;
    }

    /// Taps a button with the right thumb, which takes three frames.
    void tap(const char* button, const char* key) {
        const engine::Node* node = game_.find(button);
        if (node) put(kRightThumb, key, node->boxInWindow().center());
        game_.wait(2);
        if (node) lift(kRightThumb, key);
        game_.wait(1);
    }

    /// Walks on, jumps what is in the way and strikes what is near, until the result shows or the hero falls.
    bool playToTheEnd() {
        for (int turn = 0; turn < kMostTurns && !battle()->modalLayer; ++turn) {
            if (game_.find("BattleEndPanel")) return true;
            takeTurn();
        }
        return false;
    }

private:
    static constexpr int kLeftThumb = 0;
    static constexpr int kRightThumb = 1;
    static constexpr int kMostTurns = 6000;
    static constexpr float kReach = 130;

    void put(int finger, const char* key, engine::Vec2 point) {
        device_ == kKeys ? game_.press(key) : game_.down(finger, point);
    }
    void lift(int finger, const char* key) { device_ == kKeys ? game_.release(key) : game_.up(finger); }

    /// The nearest monster that can be hit, else the door, else the way on.
    float goal(const PersonBase& hero, bool& isFoe) const {
        const engine::Node* door = battle()->monsters.empty() ? game_.find("door") : nullptr;
        float x = door ? door->x() : battle()->mission->mapRect.maxX();
        for (const PersonBase* monster : battle()->monsters) {
            if (!monster->canBeHit || monster->isDead()) continue;
            if (isFoe && std::abs(monster->x() - hero.x()) >= std::abs(x - hero.x())) continue;
            x = monster->x();
            isFoe = true;
        }
        return x;
    }

    void takeTurn() {
        const PersonBase* hero = battle()->hero;
        if (!hero) return game_.wait(1);
        bool isFoe = false;
        const float ahead = goal(*hero, isFoe) - hero->x();
        const bool blocked = hero->actionType == kActionRun && hero->x() == hero->oldPos.x;
        const bool fallingAtWall = hero->actionType == kActionJumpDown && hero->x() == hero->oldPos.x;
        steer(ahead < 0 ? -1 : 1);
        if (isFoe && std::abs(ahead) < kReach) {
            tap("attack", "J");
        } else if (blocked || fallingAtWall) {
            tap("jump", "K");
        } else {
            game_.wait(3);
        }
    }

    Playtest& game_;
    Device device_;
    int direction_ = 0;
};
