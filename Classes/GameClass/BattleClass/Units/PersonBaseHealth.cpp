/*
 * Changes a unit's health and mana, keeps its bar in step and starts its death. changeHP wraps
 * addHP with the hit count and the floating numbers, and addHP passes to actionDie when health
 * reaches 0.
 */
#include <algorithm>

#include "GameClass/BattleClass/Field/FloatingNumber.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/PersonBase.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

int changedWithin(int value, int change, int maximum) {
    // The sum is made in 64 bits, so a huge change cannot overflow before it is clamped: 30 with
    // -50 gives 0.
    return static_cast<int>(
        std::max<std::int64_t>(0, std::min<std::int64_t>(std::int64_t{value} + change, maximum)));
}

}  // namespace

void PersonBase::changeHP(int change, bool critical) {
    if (isDead()) return;
    addHP(change);
    if (!isHero()) battle_->addHitNum(1);
    if (change < 0) floatDamage(*parent(), position() + Vec2{0, bodySize.height}, -change, critical);
    if (change > 0) floatHealthGain(*this, bodySize.height / 2, change);
}

void PersonBase::changeMP(int change) {
    addMP(change);
    if (change > 0) floatManaGain(*this, bodySize.height / 2, change);
}

void PersonBase::addHP(int change) {
    if (isDead()) return;
    HP = changedWithin(HP, change, maxHP);
    if (HP == 0) actionDie(kDeathByDamage);
    updataHPBar();
}

void PersonBase::addMP(int change) {
    MP = changedWithin(MP, change, maxMP);
    updataMPBarRole();
}

void PersonBase::updataHPBar() {
    hpBar->setPercent(percentOf(HP, maxHP));
}

float PersonBase::percentOf(int value, int maximum) {
    // A maximum of 0 gives an empty bar instead of a division by zero.
    return maximum > 0 ? value * 100.0f / maximum : 0;
}

void PersonBase::actionDie(int cause) {
    if (isDead()) return;
    changeAction(kActionDie);
    nextAttack = nullptr;
    onDeath(cause);
}
