/*
 * Turns damage into loot: a hit only plays the light reaction, while a health change on a living
 * unit scatters gold coins whose worth follows the health lost.
 */
#include "GameClass/BattleClass/Units/SpecialMonster1.h"

#include "GameClass/BattleClass/Field/DropSprite.h"
#include "GameClass/Config/ItemConfig.h"
#include "engine/core/Random.h"

namespace {

constexpr int kCoinsPerBlow = 10;
constexpr int kCoinLifeFrames = 300;
constexpr int kSpillWidth = 200;
constexpr int kSpillHeight = 250;

}  // namespace

void SpecialMonster1::beHit(const Action_t& /*action*/, bool /*attackerFacesLeft*/) {
    actionBeHit(kHitLight);
}

void SpecialMonster1::addHP(int change) {
    // Checked before the change is applied, so the killing blow still spills its coins.
    if (isDead()) return;
    PlacedUnit::addHP(change);
    // Integer division drops the remainder: a change of -57 spills ten coins worth 5 each.
    for (int i = 0; i < kCoinsPerBlow; ++i) spillCoin(-change / kCoinsPerBlow);
    playSound("mp3/dropGolds");
}

void SpecialMonster1::spillCoin(int worth) {
    DropSprite* coin = DropSprite::create(kItemIdGold, level, 0);
    if (!coin) return;
    coin->count = worth;
    coin->lifeFrames = kCoinLifeFrames;
    coin->moveSpeed.x *= 2;
    coin->dropAt(position() + engine::Vec2{engine::random() % kSpillWidth - kSpillWidth / 2, kSpillHeight});
}
