/*
 * Steers the hero across the current map one turn at a time. A target x, such as the one wayOn
 * gives, becomes a held direction in walkTowards, or a jump once the hero makes no headway.
 */
#include "tools/playtest/bot/Walking.h"

#include <cmath>

#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/bot/Thumbs.h"

namespace {

constexpr float kCloseEnough = 15;

bool isStoppedByWall(const PersonBase& hero) {
    const bool couldJump = hero.actionType == kActionRun || hero.actionType == kActionJumpDown;
    const engine::Rect bounds = battle()->getWaveRect();
    const bool atBounds =
        hero.x() - hero.bodySize.width < bounds.minX() || hero.x() + hero.bodySize.width > bounds.maxX();
    return couldJump && !atBounds && hero.x() == hero.oldPos.x;
}

}  // namespace

float wayOn() {
    const Wave_t* wave = battle()->getWaveByWaveID(battle()->waveID);
    return wave ? wave->startRect.x : battle()->hero->x();
}

void walkTowards(Playtest& game, Thumbs& thumbs, float x) {
    const PersonBase& hero = *battle()->hero;
    const int direction = std::abs(x - hero.x()) < kCloseEnough ? 0 : x < hero.x() ? -1 : 1;
    // The same direction must already have been held since an earlier turn: a hero who is only now
    // setting off has not moved either, and would jump at nothing.
    const bool blocked = direction != 0 && direction == thumbs.direction() && isStoppedByWall(hero);
    thumbs.holdAttack(false);
    thumbs.steer(direction);
    blocked ? thumbs.jump() : game.wait(kTurnFrames);
}
