/*
 * Turns the bot's wishes into presses and releases, by finger or by key. It remembers what each
 * thumb holds, so repeated orders send nothing and every change lifts the old control first.
 */
#include "tools/playtest/bot/Thumbs.h"

#include <utility>

#include "tools/playtest/Playtest.h"

namespace {

constexpr int kLeftThumb = 0;
constexpr int kRightThumb = 1;

}  // namespace

void Thumbs::steer(int direction) {
    if (direction == direction_) return;
    if (direction_ != 0) lift(kLeftThumb, direction_ < 0 ? "A" : "D");
    // The finger lands at x 110 for left and 290 for right.
    if (direction != 0) put(kLeftThumb, direction < 0 ? "A" : "D", {200 + 90 * direction, 90});
    direction_ = direction;
}

void Thumbs::holdAttack(bool held) {
    if (std::exchange(attackHeld_, held) == held) return;
    held ? putRight("attack", "J") : lift(kRightThumb, "J");
}

void Thumbs::tap(const char* button, const char* key) {
    // The right thumb has to leave the attack button before it can press another, and the attack
    // stays released afterwards.
    holdAttack(false);
    putRight(button, key);
    game_.wait(2);
    lift(kRightThumb, key);
    game_.wait(1);
}

void Thumbs::letGo() {
    steer(0);
    holdAttack(false);
}

void Thumbs::putRight(const char* button, const char* key) {
    if (device_ == kKeys) return game_.press(key);
    if (const engine::Node* node = game_.target(button))
        game_.down(kRightThumb, node->boxInWindow().center());
}

void Thumbs::put(int finger, const char* key, engine::Vec2 point) {
    device_ == kKeys ? game_.press(key) : game_.down(finger, point);
}

void Thumbs::lift(int finger, const char* key) {
    device_ == kKeys ? game_.release(key) : game_.up(finger);
}
