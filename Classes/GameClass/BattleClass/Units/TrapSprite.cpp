/*
 * Drives one placed map object frame by frame: its attack and action advance first, and then,
 * while it lives and a hero exists, its configured type decides whether it attacks, moves the hero
 * or ends the battle. The placement record feeds both this behaviour and the base unit's setup.
 */
#include "GameClass/BattleClass/Units/TrapSprite.h"

#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"

bool TrapSprite::init(const Trap_t* trap) {
    trapConfig = trap;
    canBeHit = trap->canBeHit == 1;
    boxID = trap->boxID;
    return PlacedUnit::init(*trap, Tint::None);
}

void TrapSprite::update(float dt) {
    updateAttack();
    updateAction(dt);
    // The touch test and the teleport dereference the hero, so the AI must not run without one.
    if (!isDead() && battle_->hero) updateAI();
}

void TrapSprite::updateAI() {
    const std::vector<Attack_t>& attacks = personConfig->attacks;
    switch (trapConfig->attackType) {
        case kTrapAttackAlways:
            if (!attacks.empty()) attack(attacks.front().ID);
            break;
        case kTrapAttackNear:
            if (!attacks.empty()) attackWhenNear(attacks.front());
            break;
        case kTrapTeleport:
            if (!touchesHero()) break;
            battle_->hero->changeHP(trapConfig->heroAddHP, false);
            battle_->hero->placeAt(trapConfig->heroPos);
            break;
        case kTrapExitDoor:
            if (touchesHero()) battle_->battleOut();
            break;
    }
}

void TrapSprite::attackWhenNear(const Attack_t& first) {
    const Band band = bandOf(first);
    // Both bounds are exclusive: with a band from 100 to 200, a trap at 100 or at 200 does not
    // attack.
    if (band.low < wholeX() && wholeX() < band.high) faceAndAttack(first);
}

bool TrapSprite::touchesHero() const {
    return getBodyRect().intersects(battle_->hero->getBodyRect());
}
