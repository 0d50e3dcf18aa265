/*
 * Checks the arithmetic of a blow, the pose it puts its victim in and the order in which action
 * states may follow each other. Each test walks a table or a pair of nested loops and puts each
 * entry to a plain function, so no battle has to be started. The random generator is seeded before
 * the rolls.
 */
#include "GameClass/BattleClass/Units/Damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/core/Random.h"

TEST(Damage, CoversExactlyItsRange) {
    const struct {
        const char* name;
        Strike strike;
        Guard guard;
        // Both ends are inclusive and both have to turn up among the rolls, so a range that is too
        // wide fails just like one that is too narrow.
        int least;
        int most;
    } cases[] = {
        {"plain", {.attack = 100}, {}, 90, 109},
        {"skill before defence, percent after",
         {.attack = 100, .skillFactor = 2, .percent = 0.5f},
         {.defence = 80},
         50,
         69},
        {"floor", {.attack = 500}, {.defence = 9000}, 10, 14},
        {"never nothing", {.attack = 10}, {.defence = 9000}, 1, 4},
        {"critical", {.attack = 100, .critChance = 2000, .critBonus = 3999}, {}, 183, 221},
        {"trap ignores defence", {.attack = 10, .fromTrap = true}, {.defence = 500, .maxHP = 1000}, 100, 100},
        {"trap on the giant", {.attack = 10, .fromTrap = true}, {.maxHP = 1000, .isGiant = true}, 20, 20},
        {"trap on huge health",
         {.attack = 50, .fromTrap = true},
         {.maxHP = 200'000'000},
         100'000'000,
         100'000'000},
        {"beyond int",
         {.attack = 200, .critChance = 2000, .fromTrap = true},
         {.maxHP = INT_MAX},
         INT_MAX,
         INT_MAX},
    };
    // The seed makes the 500 rolls of each case repeatable. The trap cases must not vary at all:
    // 10 percent of 1000 health is 100 whatever the defence, and a giant takes a fifth of that,
    // 20.
    engine::seedRandom(1);
    for (const auto& c : cases) {
        int least = INT_MAX;
        int most = 0;
        for (int i = 0; i < 500; ++i) {
            const Damage damage = rollDamage(c.strike, c.guard);
            // A critChance of 2000 has to make each roll critical, and 0 none.
            ASSERT_EQ(damage.critical, c.strike.critChance > 0) << c.name;
            least = std::min(least, damage.amount);
            most = std::max(most, damage.amount);
        }
        EXPECT_EQ(std::pair(least, most), std::pair(c.least, c.most)) << c.name;
    }
}

TEST(Damage, EachKindTakesABlowItsOwnWay) {
    const struct {
        int beHitType;
        KUnitType kind;
        bool giant;
        KActionType state;
        std::optional<int> pose;
    } cases[] = {
        {3, kUnitMonster, false, kActionRun, kHitKnockDown},
        {14, kUnitMonster, false, kActionRun, kHitKnockUp},
        {4, kUnitHeavy, false, kActionRun, {}},
        {12, kUnitHeavy, false, kActionRun, kHitHard},
        {14, kUnitBoss, false, kActionRun, {}},
        {14, kUnitTrap, false, kActionStandy, {}},
        {4, kUnitStatic, false, kActionStandy, kHitLight},
        {14, kUnitHero, true, kActionRun, kHitLight},
        {1, kUnitMonster, false, kActionBeHitFly, kHitKnockUp},
        {4, kUnitMonster, false, kActionBeHitDown, kHitKnockDown},
    };
    // An empty pose means that the blow leaves the unit's pose alone: type 4 does not move a heavy
    // unit, while type 12 gives it kHitHard.
    for (const auto& c : cases) {
        EXPECT_EQ(hitPose(c.beHitType, c.kind, c.giant, c.state), c.pose) << c.beHitType << " on " << c.kind;
    }
}

TEST(ActionStates, BlowsInterruptEverythingAndNothingCutsARecoveryShort) {
    for (KActionType state :
         {kActionBeHit, kActionBeHitDown, kActionBeHitFly, kActionDown, kActionDie, kActionAttack}) {
        EXPECT_TRUE(canFollow(state, kActionBeHitFly)) << state;
        EXPECT_TRUE(canFollow(state, kActionDie)) << state;
        for (KActionType wish : {kActionStandy, kActionRun, kActionJumpUp}) {
            EXPECT_FALSE(canFollow(state, wish)) << state << " to " << wish;
        }
        // Of these six states only an attack may lead to another attack, and only kActionDown to
        // getting up.
        EXPECT_EQ(canFollow(state, kActionAttack), state == kActionAttack);
        EXPECT_EQ(canFollow(state, kActionGetUp), state == kActionDown);
    }
}
