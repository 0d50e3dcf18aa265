/*
 * Plays random touches and key presses into the game, one frame per step. Each step first moves or
 * lifts what is already held and then rolls for new input, so a finger put down in one step is
 * first moved in the next. In a running battle, fight() supplies keys and most steps end there;
 * otherwise a changing haste decides how often fingers and keys go down.
 */
#include "tools/playtest/monkey/Hands.h"

#include <algorithm>

#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/monkey/Screen.h"

using namespace engine;

namespace {

constexpr int kHastes[] = {3, 10, 20, 40, 90};
constexpr int kFramesPerMood = 300;
constexpr int kDragPercent = 10;
constexpr int kLongHoldPercent = 10;
constexpr int kRepeatPercent = 15;
constexpr int kStrayPercent = 12;

constexpr const char* kAllKeys[] = {"A", "D", "Left", "Right", "J",      "K",      "Space", "U",        "I",
                                    "O", "Q", "E",    "Tab",   "Escape", "Return", "7",     "Backspace"};
// Repeats weight the draw: J fills four of the nine places and K two.
constexpr const char* kFightKeys[] = {"J", "J", "J", "J", "K", "K", "U", "I", "O"};

/// Towards the first monster, or onwards when there is none.
const char* wayToGo(const BattleLayer& fight) {
    return !fight.monsters.empty() && fight.monsters.front()->x() < fight.hero->x() ? "A" : "D";
}

}  // namespace

void Hands::step() {
    moveHeld();
    if (dice_.between(1, kFramesPerMood) == 1) hastePercent_ = dice_.oneOf(kHastes);

    // A fight has few controls, and with as many fingers it would hardly ever get out of the pause menu.
    const bool fighting = battle() && battle()->battleState == kBattleRunning;
    if (fighting) fight();
    if (fighting && !dice_.percent(10)) return;

    if (dice_.percent(hastePercent_)) putFinger();
    // Both rolls must succeed, so a haste of 20 gives a key in about 5 percent of such frames.
    if (dice_.percent(hastePercent_) && dice_.percent(25))
        pressKey(dice_.oneOf(kAllKeys), dice_.between(1, 20));
}

void Hands::dropAll() {
    // The counts are cleared along with the input, or moveHeld() would later lift fingers and
    // release keys that are no longer down.
    input().cancelAll();
    fingers_ = {};
    keys_.clear();
}

void Hands::moveHeld() {
    for (int number = 0; number < std::ssize(fingers_); ++number) {
        Finger& finger = fingers_[number];
        if (finger.framesLeft == 0) continue;
        finger.place = finger.place + finger.speed;
        game_.move(number, finger.place);
        // The last move and the lift fall in the same step, so a count of 1 still gets one move.
        if (--finger.framesLeft == 0) game_.up(number);
    }
    for (auto& [key, framesLeft] : keys_) {
        if (framesLeft > 0 && --framesLeft == 0) game_.release(key);
    }
}

void Hands::putFinger() {
    // With every finger down there is no free slot, and this touch is simply dropped.
    Finger* finger = std::ranges::find(fingers_, 0, &Finger::framesLeft);
    if (finger == fingers_.end()) return;
    *finger = {.framesLeft = dice_.between(1, dice_.percent(kLongHoldPercent) ? 90 : 4), .place = aim()};
    if (dice_.percent(kDragPercent)) {
        finger->framesLeft = dice_.between(3, 25);
        finger->speed = dice_.inside({-30, -30, 60, 60});
    }
    // The slot's index is the touch number, and moveHeld() uses the same one to move and lift it.
    game_.down(static_cast<int>(finger - fingers_.data()), finger->place);
}

void Hands::fight() {
    if (dice_.percent(8)) pressKey(wayToGo(*battle()), dice_.between(5, 40));
    if (dice_.percent(20)) pressKey(dice_.oneOf(kFightKeys), dice_.between(1, 10));
}

void Hands::pressKey(const std::string& key, int frames) {
    // A key that is still down takes the new count in place of what was left, so it is released
    // once.
    keys_[key] = frames;
    game_.press(key);
}

Vec2 Hands::aim() {
    if (dice_.percent(kRepeatPercent)) return lastAim_;
    const std::vector<Rect> controls = controlsInReach();
    // The empty test also keeps oneOf() from drawing from an empty list.
    const bool strays = controls.empty() || dice_.percent(kStrayPercent);
    lastAim_ = dice_.inside(strays ? Rect{Vec2{}, windowSize()} : dice_.oneOf(controls));
    return lastAim_;
}
