/*
 * Runs a battle turn by turn until it is won, lost or out of time. Each turn reads the live battle
 * state and tries its steps in a fixed order: tutorial or pause, recovery, dodging, then fighting
 * or travelling. The first step that acts uses up the turn. The frame counter is also the clock by
 * which the combat and road code time reactions and patience.
 */
#include "tools/playtest/bot/Fighter.h"

#include <algorithm>

#include "GameClass/BattleClass/Modes/BattlePrologue.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "engine/core/Format.h"
#include "engine/ui/Widget.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/bot/Thumbs.h"
#include "tools/playtest/bot/Walking.h"

using namespace engine;

namespace {

constexpr int kMostFrames = 10 * 60 * 60;
// Shares of a full bar.
constexpr float kHurt = 0.4f;
// Higher than kHurt so that heroes are not swapped back and forth: with switching on, a lead at
// 0.5 stays in if fighting and stays out if resting.
constexpr float kFit = 0.6f;
constexpr float kInDanger = 0.3f;
constexpr float kDrained = 0.2f;

float healthOf(const PersonBase& unit) {
    return static_cast<float>(unit.HP) / static_cast<float>(unit.maxHP);
}

bool offers(const char* button) {
    const Button* node = battle()->uiRoot->part<Button>(button);
    return node->isVisible() && node->isEnabled();
}

bool bossIsUp() {
    return std::ranges::any_of(battle()->monsters, [](const PersonBase* monster) {
        return monster->unitType == kUnitBoss && !monster->isDead();
    });
}

}  // namespace

// The same seed at the same step count repeats the same lapses, while a fight begun at another
// step starts from another seed.
Fighter::Fighter(Playtest& game, Thumbs& thumbs, Tactics tactics)
    : game_(game), thumbs_(thumbs), tactics_(tactics), attention_(game.options().seed + stepCount()) {}

HeroSprite& Fighter::hero() {
    return *battle()->hero;
}

Fight Fighter::play() {
    Fight fight;
    for (frame_ = 0; frame_ < kMostFrames && fight.result == Fight::kStuck; frame_ += kTurnFrames) {
        if (battle()->modalLayer) {
            fight.result = Fight::kLost;
        } else if (battle()->battleState == kBattleOver && battle()->uiRoot->child("BattleEndPanel")) {
            // A finished battle whose panel is not up yet falls through to the last branch, so
            // turns go on until it appears.
            fight.result = Fight::kWon;
        } else if (battle()->battleState == kBattleNone) {
            thumbs_.letGo();
            game_.wait(kTurnFrames);
        } else {
            // Follows the hero who starts the turn, so that a change of hero is not counted as
            // lost health. The weak reference is empty if that hero is gone afterwards.
            const Weak<HeroSprite> active = battle()->hero;
            const float before = healthOf(*active);
            takeTurn();
            // Healing must not cancel losses: 0.5 to 0.3 adds 0.2, but 0.2 to 0.6 adds nothing.
            if (active) fight.healthLost += std::max(0.0f, before - healthOf(*active));
        }
    }
    thumbs_.letGo();
    fight.frames = frame_;
    return fight;
}

void Fighter::takeTurn() {
    if (followHint() || recover() || dodge()) return;
    const PersonBase* foe = nearestFoe();
    foe ? fight(*foe) : travel();
}

bool Fighter::followHint() {
    const auto* prologue = dynamic_cast<BattlePrologue*>(battle());
    if (!prologue) {
        if (battle()->battleState != kBattlePaused) return false;
        thumbs_.tap("xueping", "Q");
        return true;
    }
    switch (prologue->prologueStep) {
        case BattlePrologue::kAwaitJoystick:
            // steer ignores a direction already held, so letting go first makes sure of a fresh
            // push.
            thumbs_.steer(0);
            thumbs_.steer(1);
            game_.wait(kTurnFrames);
            return true;
        case BattlePrologue::kAwaitFirstJump:
        case BattlePrologue::kAwaitSecondJump:
        case BattlePrologue::kAwaitAirJump: thumbs_.jump(); return true;
        case BattlePrologue::kAttackLesson:
        case BattlePrologue::kSkillLesson: return false;
        default: walkTowards(game_, thumbs_, battle()->mission->mapRect.maxX()); return true;
    }
}

bool Fighter::recover() {
    if (battle()->battleState != kBattleRunning || hero().isDead()) return false;
    const float health = healthOf(hero());
    const HeroSprite* lead = battle()->heroOf(tactics_.lead);
    const HeroSprite* fittest =
        std::max({battle()->hero1, battle()->hero3, battle()->hero2},
                 [](const HeroSprite* a, const HeroSprite* b) { return healthOf(*a) < healthOf(*b); });

    if (health < kInDanger && offers("leftBtns/xueping")) {
        thumbs_.tap("xueping", "Q");
        return true;
    }
    // If the change is refused, recover ends here with false and the turn passes on to dodging.
    if (lead != &hero() && (healthOf(*lead) > kFit || !tactics_.switches)) return changeHero(lead->roleId());
    if (tactics_.switches && health < kHurt && healthOf(*fittest) > kFit)
        return changeHero(fittest->roleId());
    if (hero().MP < kDrained * static_cast<float>(hero().maxMP) && bossIsUp() && offers("leftBtns/lanping")) {
        thumbs_.tap("lanping", "E");
        return true;
    }
    return false;
}

bool Fighter::changeHero(int roleId) {
    if (!offers("yaogan/changeRole")) return false;
    thumbs_.holdAttack(false);
    // Only a standing or running hero is changed. Otherwise the turn passes with the attack
    // released, and a later turn tries again.
    if (hero().actionType != kActionStandy && hero().actionType != kActionRun) {
        game_.wait(kTurnFrames);
    } else {
        thumbs_.letGo();
        game_.tap(*battle()->uiRoot->part(format("role%d/Button", roleId)));
    }
    return true;
}
