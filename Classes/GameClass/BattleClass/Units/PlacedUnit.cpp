/*
 * Sets up a unit from its mission placement and its monster record, works out where it can attack
 * from, and handles its end. init fills the fields that AttrChange reads before calling it.
 * onDeath, reached through actionDie, empties the bars, pays the rewards through monsterDie and
 * leaves an explosion until the unit may be removed.
 */
#include "GameClass/BattleClass/Units/PlacedUnit.h"

#include "GameClass/BattleClass/Field/BossHead.h"
#include "GameClass/BattleClass/Field/ExplosionEffect.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kSecondsUntilRemoval = 1;

}  // namespace

bool PlacedUnit::init(const Placement& placement, Tint tint) {
    monsterConfig = ConfigManager::sharedInstance()->getMonsterConfigByID(placement.monsterID);
    if (!monsterConfig) {
        logLine(format("Placement %d is skipped: there is no monster %d", placement.ID, placement.monsterID));
        return false;
    }
    // Kept for later, since the drops are read from it at death.
    placement_ = placement;
    unitType = static_cast<KUnitType>(monsterConfig->monsterType);
    level = placement.LV;
    exp = placement.monsterExp;
    scale = monsterConfig->scale;
    if (tint == Tint::ByQuality) quality = monsterConfig->quality;
    AttrChange();
    if (!PersonBase::init(monsterConfig->personID)) return false;

    placeAt(placement.bornPos);
    setUnitFlipX(placement.flipX == 1);
    return true;
}

void PlacedUnit::AttrChange() {
    // Level 1 already adds one step: 100 health with 20 a level gives 120, and level 3 gives 160.
    maxHP = monsterConfig->HP + level * monsterConfig->HP_Add;
    ATN = monsterConfig->ATN + level * monsterConfig->ATN_Add;
    DEF = monsterConfig->DEF + level * monsterConfig->DEF_Add;
    RS = monsterConfig->RS + level * monsterConfig->RS_Add;
}

PlacedUnit::Band PlacedUnit::bandOf(const Attack_t& attack) const {
    const int heroX = static_cast<int>(battle_->hero->x());
    const auto [near, far] = attack.aiPoint;
    // For a hero at 500 and a reach of 50 to 120, a unit on the right gets 550 to 620 and one on
    // the left 380 to 450. Equal x counts as left.
    if (wholeX() > heroX) return {static_cast<int>(heroX + near), static_cast<int>(heroX + far)};
    return {static_cast<int>(heroX - far), static_cast<int>(heroX - near)};
}

void PlacedUnit::faceAndAttack(const Attack_t& chosen) {
    setUnitFlipX(wholeX() > static_cast<int>(battle_->hero->x()));
    attack(chosen.ID);
}

void PlacedUnit::updataHPBar() {
    PersonBase::updataHPBar();
    if (bossHead) bossHead->setNowHP(HP);
}

void PlacedUnit::onDeath(int cause) {
    // A boss that is cleared away has health left, and its bars would never leave the screen.
    HP = 0;
    updataHPBar();
    monsterDie(cause);

    // The parts are hidden and not the unit itself, which still has to run the countdown below.
    for (Node* part : children()) part->setVisible(false);
    ExplosionEffect::sharedInstance()->createEffect(*this);
    run(sequence(wait(kSecondsUntilRemoval), call([this] { canRemoveFromParent = true; })));

    // The slow motion is for a boss beaten by damage, not for one that is cleared away.
    if (unitType == kUnitBoss && slowOnDeath && cause == kDeathByDamage) {
        battle_->cfScaleAction(0.8f, 0.5f, 1.2f);
        battle_->gameSlowly();
    }
}
