/*
 * Works out the damage of a blow and the pose its target takes, as two separate questions.
 * rollDamage gets a base amount from the trap or the weapon formula, lifts it to a minimum and
 * then rolls for a critical hit. hitPose applies its exceptions in order, so an earlier one
 * overrides those after it.
 */
#include "GameClass/BattleClass/Units/Damage.h"

#include <algorithm>
#include <cstdint>

#include "GameClass/Config/Numbers.h"
#include "engine/core/Random.h"

namespace {

constexpr int kMinRollPercent = 90;
constexpr int kRollSpread = 20;
constexpr int kFloorDivisor = 50;
constexpr int kFloorSpread = 5;
constexpr int kCritScale = 2000;
constexpr int kCritBonusScale = 1000;
constexpr int kTrapDivisor = 100;
constexpr int kTrapDivisorForGiant = 500;
/// Added to a hit type, it makes a blow that staggers heavy units too.
constexpr int kHeavyBlow = 10;

int trapDamage(const Strike& strike, const Guard& guard) {
    // An attack of 10 takes 500 from a target with 5000 maximum health, but 100 from a giant.
    // Defence plays no part.
    const int divisor = guard.isGiant ? kTrapDivisorForGiant : kTrapDivisor;
    const std::int64_t share = std::int64_t{guard.maxHP} * strike.attack / divisor;
    return saturated(share);
}

int weaponDamage(const Strike& strike, const Guard& guard) {
    const auto rolled =
        std::int64_t{strike.attack} * (kMinRollPercent + engine::random() % kRollSpread) / 100;
    // The roll lies between 90 and 109 percent. An attack of 200 rolled at 100 with a factor of
    // 1.5 against a defence of 60 gives 240, which percent then scales.
    return saturated((rolled * strike.skillFactor - guard.defence) * strike.percent);
}

}  // namespace

Damage rollDamage(const Strike& strike, const Guard& guard) {
    int amount = strike.fromTrap ? trapDamage(strike, guard) : weaponDamage(strike, guard);

    // Heavy armour slows a fight down but must never stall it.
    const int floor = strike.attack / kFloorDivisor;
    // With an attack of 500, anything below 10 becomes 10 to 14.
    if (amount < floor) amount = floor + engine::random() % kFloorSpread;
    // Needed for attacks under 50, whose floor is 0.
    amount = std::max(1, amount);

    if (engine::random() % kCritScale >= strike.critChance) return {amount, false};
    const int bonus = strike.critBonus / kCritBonusScale;
    // The factor 2.0 makes this a floating-point sum, so a large amount cannot overflow before it
    // is saturated.
    return {saturated(2.0 * amount + bonus), true};
}

std::optional<int> hitPose(int beHitType, KUnitType kind, bool isGiant, KActionType state) {
    if (kind == kUnitBoss || kind == kUnitTrap) return std::nullopt;
    // A giant takes every blow as a light one, so a giant of the heavy kind never staggers.
    const int type = isGiant ? kHitLight : beHitType;
    if (kind == kUnitHeavy && type <= kHeavyBlow) return std::nullopt;

    // A unit that has been knocked off its feet stays so.
    if (state == kActionBeHitDown) return kHitKnockDown;
    if (state == kActionBeHitFly) return kHitKnockUp;
    if (kind == kUnitStatic) return kHitLight;
    // A type of 13 is a heavy blow that knocks down, type 3.
    return type > kHeavyBlow ? type - kHeavyBlow : type;
}
