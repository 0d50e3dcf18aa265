/*
 * Holds the unit's state machine. Ordinary transitions go through enterAction(), which asks
 * canFollow, drops a running attack, stores the new state and then plays its animation.
 * updateAction() moves the unit on when an animation has ended, when it lands or when it loses the
 * ground. forcedActionStandy(), startFalling() and endAttack() write actionType directly, so no
 * refusal can stop them.
 */
#include <algorithm>

#include "GameClass/BattleClass/Field/FrameEffect.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/PersonBase.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr int kMaxJumps = 2;
constexpr const char* kIdle = "standy";

}  // namespace

bool PersonBase::changeAction(KActionType next) {
    if (!isActionCanChuange(next)) return false;
    if (actionType == kActionAttack) cleanAttack();
    actionType = next;
    return true;
}

bool PersonBase::enterAction(KActionType next, const std::string& animation, bool loop) {
    if (!changeAction(next)) return false;
    playAnimation(animation, loop);
    return true;
}

void PersonBase::playAnimation(const std::string& name, bool loop) {
    bodySpine->play(name, loop);
    // Reads actionType, so the state must be set before the animation is played. Outside attacks
    // the effect skeleton just idles.
    if (effectSpine) effectSpine->play(actionType == kActionAttack ? name : kIdle, loop);
}

void PersonBase::forcedActionStandy() {
    actionType = kActionStandy;
    playAnimation(kIdle, true);
    halt();
    nextAttack = nullptr;
}

bool PersonBase::actionStandy() {
    if (!enterAction(kActionStandy, kIdle, true)) return false;
    halt();
    knockFrames = -1;
    return true;
}

bool PersonBase::actionRun() {
    return enterAction(kActionRun, "run", true);
}

bool PersonBase::actionJumpUp() {
    // From a count of 0 two jumps pass; at 2 the third is refused before anything changes.
    if (jumpCount >= kMaxJumps) return false;
    ++jumpCount;
    if (!enterAction(kActionJumpUp, "jumpUp", false)) return false;
    moveSpeed.y = jumpSpeed;
    speedAdd = {};
    knockFrames = -1;
    raiseDust();
    return true;
}

bool PersonBase::actionJumpDown() {
    jumpCount = std::max(jumpCount, 1);
    if (!enterAction(kActionJumpDown, "jumpDown", false)) return false;
    moveSpeed.y = 0;
    speedAdd = {};
    return true;
}

bool PersonBase::actionBeHit(int type) {
    switch (type) {
        case kHitLight: return enterAction(kActionBeHit, "beHit1", false);
        case kHitHard: return enterAction(kActionBeHit, "beHit2", false);
        case kHitKnockDown: return enterAction(kActionBeHitDown, "beHitDown", false);
        case kHitKnockUp: return enterAction(kActionBeHitFly, "beHitFly", false);
        default: return true;
    }
}

void PersonBase::actionDown() {
    if (enterAction(kActionDown, "down", false)) halt();
}

void PersonBase::actionGetUp() {
    enterAction(kActionGetUp, "getUp", false);
}

bool PersonBase::actionAttack(const Attack_t& attack) {
    // A dive goes on until the ground ends it; the archer's air shot ends by itself.
    const bool loop = attack.ID == kAttackInAir && !isRole(kRoleArcher);
    if (!enterAction(kActionAttack, format("attack%d", attack.ID), loop)) return false;
    // Clears what an earlier attack left behind, and must precede the assignment because it also
    // resets curAttack.
    cleanAttack();
    curAttack = &attack;
    playSound(attack.startMusic);
    return true;
}

void PersonBase::updateAction(float dt) {
    // This runs on every update while the skeleton is stopped, not once per animation;
    // stunIsOver() relies on that to count down.
    if (!bodySpine->isPlaying()) animationEnded(dt);
    if (actionType == kActionJumpDown && onLand) land();
    if (unitType == kUnitTrap || unitType == kUnitStatic) return;

    // The range test depends on the order of KActionType.
    if (!onLand && actionType >= kActionStandy && actionType <= kActionRunStop) startFalling();

    const bool diving = actionType == kActionAttack && curAttack && curAttack->ID == kAttackInAir &&
                        (isRole(kRoleSwordsman) || isRole(kRoleGiant));
    if (diving && onLand) {
        // A looping dive does not end by its animation. The attack state has to be left first, or
        // the landing attack would be queued instead of started.
        endAttack();
        attack(kAttackLanding);
        airAttackCount = 0;
    }
}

void PersonBase::animationEnded(float dt) {
    switch (actionType) {
        case kActionJumpUp:
            if (moveSpeed.y <= 0) actionJumpDown();
            break;
        case kActionJumpDown:
            if (!onLand) break;
            land();
            raiseDust();
            break;
        case kActionBeHit:
            halt();
            if (stunIsOver(dt)) forcedActionStandy();
            break;
        case kActionBeHitDown:
        case kActionBeHitFly:
            // A thrown unit lies down only after it touches the ground, and its stun starts to run
            // down only once the lying animation has ended.
            if (onLand) actionDown();
            break;
        case kActionDown:
            if (stunIsOver(dt)) actionGetUp();
            break;
        case kActionDie:
            if (isHero()) battle_->HeroDie();
            break;
        case kActionAttack:
            endAttack();
            // Started after endAttack(), since attack() would otherwise queue it again. It is
            // taken out of nextAttack first, because attack() clears that field.
            if (const Attack_t* queued = std::exchange(nextAttack, nullptr)) attack(queued->ID);
            break;
        default: actionStandy();
    }
}

bool PersonBase::stunIsOver(float dt) {
    // With dt 0.02 and a time scale of 0.5 the stun loses 0.01. Clamping at zero makes the
    // equality test exact.
    stunTime = std::max(0.0f, stunTime - dt * battle_->timeScale);
    return stunTime == 0;
}

void PersonBase::land() {
    forcedActionStandy();
    moveSpeed.y = -runSpeed;
}

void PersonBase::startFalling() {
    actionType = kActionJumpDown;
    playAnimation("jumpDown", false);
    moveSpeed.y = 0;
    // Walking off an edge counts as the first jump, which leaves one more in the air.
    jumpCount = std::max(jumpCount, 1);
}

void PersonBase::endAttack() {
    cleanAttack();
    actionType = kActionStandy;
    playAnimation(kIdle, true);
    haltSideways();
}

void PersonBase::raiseDust() {
    // Added to the parent, so the dust stays behind when the unit moves on.
    if (parent()) parent()->add(frameEffect("effect_jump"))->setPosition(position());
}
