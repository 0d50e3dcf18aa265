/// The rules of a blow: how much it hurts and how its target takes it.
#pragma once

#include <optional>

#include "GameClass/BattleClass/Units/ActionType.h"

/// Any other value is an ordinary monster.
enum KUnitType : int {
    kUnitHero = 1,
    kUnitMonster = 2,
    kUnitHeavy = 3,   ///< Staggers only under heavy blows.
    kUnitBoss = 4,    ///< Never staggers.
    kUnitTrap = 5,    ///< Never staggers; its blows take a share of the target's maximum health.
    kUnitStatic = 6,  ///< Flinches, but is never pushed and never falls.
    kUnitArrow = 7,
};

enum KRole : int { kRoleSwordsman = 1, kRoleArcher = 2, kRoleGiant = 3 };

enum KHitType : int { kHitLight = 1, kHitHard = 2, kHitKnockDown = 3, kHitKnockUp = 4 };

/// The attacker's side of one blow.
struct Strike {
    int attack = 0;
    int critChance = 0;  ///< Out of 2000.
    int critBonus = 0;   ///< In thousandths of a point.
    float skillFactor = 1;
    float percent = 1;
    bool fromTrap = false;
};

/// The target's side.
struct Guard {
    int defence = 0;
    int maxHP = 0;
    bool isGiant = false;
};

struct Damage {
    int amount = 0;
    bool critical = false;
};

Damage rollDamage(const Strike& strike, const Guard& guard);

/// The pose that a blow of `beHitType` puts its target in; nothing when it is shrugged off.
std::optional<int> hitPose(int beHitType, KUnitType kind, bool isGiant, KActionType state);
