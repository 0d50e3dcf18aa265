/*
 * Moves a unit by one step and turns or stops it. updatePos takes the wanted place from
 * accelerate, lets the terrain correct it and keeps the result inside the wave's area. moveRun and
 * setUnitFlipX set the speed which the next step uses.
 */
#include "GameClass/BattleClass/Field/Terrain.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/PersonBase.h"

#include <algorithm>

using namespace engine;

Vec2 PersonBase::accelerate() {
    const float time = battle_->timeScale;
    oldPos = position();
    moveSpeed.x += speedAdd.x * time;
    // The speed changes before the position does, and the fall is capped at kMaxFallSpeed.
    moveSpeed.y = std::max(moveSpeed.y + (gravity + speedAdd.y) * time, -kMaxFallSpeed);
    return oldPos + moveSpeed * time;
}

void PersonBase::updatePos() {
    // Collision works on the body's left corner while position() is its middle: with a width of
    // 60, x 200 goes in as 170 and comes back by the same 30.
    const Vec2 toCorner{-bodySize.width / 2, 0};
    const Vec2 wanted = accelerate();
    const Vec2 reached = battle_->getCollision(getBodyRect(), wanted + toCorner, this) - toCorner;

    // A unit thrown into the air is left out, or its upward speed would be overwritten.
    if (onLand && actionType != kActionBeHitFly) {
        jumpCount = 0;
        airAttackCount = 0;
        // Pressing down as fast as it runs keeps a unit on the ground all the way down a slope.
        moveSpeed.y = -runSpeed;
    }
    setPosition(keptInside(battle_->getWaveRect(), reached, bodySize));
}

void PersonBase::setOnHead(bool touching) {
    if (!touching) return;
    if (moveSpeed.y > 0) moveSpeed.y = -1;
    actionJumpDown();
}

void PersonBase::moveRun(int direction) {
    if (runSpeed == 0) return;
    // Read before actionStandy or actionRun can change the action.
    const bool airborne = actionType == kActionJumpUp || actionType == kActionJumpDown;
    if (lockMove || direction == 0) {
        actionStandy();
        if (airborne && !lockMove) moveSpeed.x = 0;
        return;
    }

    const bool attacking = actionType == kActionAttack && curAttack;
    const bool runs = actionRun() || actionType == kActionRun || airborne || (attacking && turnWindow);
    // Turning comes before the speed is set, because setUnitFlipX negates moveSpeed.x and would
    // reverse the new run.
    if (runs || (attacking && curAttack->ID <= kAttackLastOnGround)) setUnitFlipX(direction < 0);
    if (runs) moveSpeed.x = runSpeed * direction;
}

void PersonBase::setUnitFlipX(bool flip) {
    // Relies on the order of the action values: those up to kActionJumpDown may turn.
    const bool canTurn = actionType <= kActionJumpDown || actionType == kActionAttack;
    if (flip == isFlippedX() || !canTurn) return;

    setFlipX(flip);
    bodySpine->setScaleX(flip ? -scale : scale);
    if (effectSpine) effectSpine->setScaleX(bodySpine->scaleX());
    moveSpeed.x = -moveSpeed.x;
    speedAdd.x = -speedAdd.x;
}

void PersonBase::halt() {
    moveSpeed = {};
    speedAdd = {};
}

void PersonBase::haltSideways() {
    // The vertical speed stays, so a unit in the air goes on rising or falling.
    moveSpeed.x = 0;
    speedAdd = {};
}
