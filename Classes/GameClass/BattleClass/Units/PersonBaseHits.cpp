/*
 * Carries a blow from the attacker's active hit phase to the unit it strikes. On each update a
 * phase either shoots an arrow or tests the attack box against every foe; beAttack filters the
 * targets, and strike applies the reaction, the damage and the spark. hitList holds the serials of
 * units already struck, so a box that stays active over several updates hurts each of them once.
 */
#include <algorithm>

#include "GameClass/BattleClass/Field/FrameEffect.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/ArrowSprite.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/BattleClass/Units/TrapSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr int kSparkZ = 9;
constexpr Vec2 kThrowSpeed{10, 15};
constexpr float kThrowStunSeconds = 0.3f;
constexpr float kThrowFrames = 30;

void addSpark(PersonBase& target, int effectId, float height) {
    Sprite* spark = target.add(frameEffect(format("effect_shouji%d", effectId)), kSparkZ);
    spark->setRotation(engine::random() % 360);
    // A remainder of 0 to 9 gives a scale from 35/30 to 44/30, about 1.17 to 1.47.
    spark->setScale((engine::random() % 10 + 35) / 30.0f);
    spark->setY(height);
}

}  // namespace

// An arrow phase ends here with its first shot, because shoot clears hitActive. A melee phase
// stays active and relies on hitList.
void PersonBase::updateHitPhase() {
    const Action_t* phase = hitActive ? currentHitPhase() : nullptr;
    if (!phase) return;
    if (phase->arrowID > 0) {
        shoot(phase->arrowID);
        return;
    }

    const Rect box = getAttackRect();
    if (debugAttackBox) moveDebugAttackBox(box);
    bool landed = false;
    forEachFoe([&](PersonBase& target) {
        landed |= beAttack(target, *phase, box);
        // False keeps forEachFoe going, so one swing can land on several foes while the sound
        // plays once.
        return false;
    });
    if (landed) playSound(phase->beHitMusic);
}

void PersonBase::shoot(int arrowId) {
    hitActive = false;
    const Arrow_t* record = ConfigManager::sharedInstance()->getArrowConfigByID(arrowId);
    ArrowSprite* arrow = record ? ArrowSprite::create(record, weaponQuality) : nullptr;
    if (!arrow) return;
    arrow->setOwnerPerson(this);
    battle_->addArrowSprite(arrow);
}

// Monsters and traps have the hero as their one foe; the hero has the monsters, then the traps.
// The walk stops at the first visit that gives true, and that is also the result.
bool PersonBase::forEachFoe(const std::function<bool(PersonBase&)>& visit) const {
    if (!isHero()) return battle_->hero && visit(*battle_->hero);
    const auto stopsAt = [&](PersonBase* foe) { return visit(*foe); };
    return std::ranges::any_of(battle_->monsters, stopsAt) || std::ranges::any_of(battle_->traps, stopsAt);
}

bool PersonBase::isOpenTo(const Action_t& action, const Rect& box) const {
    const bool floored =
        actionType == kActionBeHitDown || actionType == kActionDown || actionType == kActionGetUp;
    // A unit that is falling, lying or getting up can be struck just by actions with
    // canAttackOnLand set to 1.
    return canBeHit && !isDead() && (!floored || action.canAttackOnLand == 1) &&
           box.intersects(getBodyRect());
}

bool PersonBase::beAttack(PersonBase& target, const Action_t& action, const Rect& box) {
    if (!target.isOpenTo(action, box) || hitList.contains(target.serial)) return false;
    // curAttack must be set here. The spark sits at two thirds of the body: 80 up on a unit 120
    // high.
    strike(target, *curAttack, action, isFlippedX(), target.bodySize.height * 2 / 3);
    rememberHit(target);
    return true;
}

void PersonBase::rememberHit(const PersonBase& target) {
    hitList.insert(target.serial);
    if (unitType != kUnitTrap) return;

    // A row of like traps hurts once between them.
    for (PersonBase* trap : battle_->traps) {
        if (trap->personID == personID) trap->hitList.insert(target.serial);
    }
}

void PersonBase::strike(PersonBase& target, const Attack_t& attack, const Action_t& action, bool facingLeft,
                        float sparkHeight) const {
    const bool onGiant = target.isRole(kRoleGiant);
    // A giant flinches from a boss alone, but it takes the damage below from anyone.
    if (unitType == kUnitBoss || !onGiant) target.beHit(action, facingLeft);

    const Strike blow{.attack = ATN,
                      .critChance = RS,
                      .critBonus = critBonus,
                      .skillFactor = skillFactor(attack.ID),
                      .percent = action.percent,
                      .fromTrap = unitType == kUnitTrap};
    const Damage damage =
        rollDamage(blow, {.defence = target.DEF, .maxHP = target.maxHP, .isGiant = onGiant});
    // The damage follows beHit, so that a killing blow leaves the death action as the last one
    // set.
    target.changeHP(-damage.amount, damage.critical);
    shakeScene(action.shake);
    addSpark(target, action.effectID, sparkHeight);
}

void PersonBase::beHit(const Action_t& action, bool attackerFacesLeft) {
    // A unit in the middle of a skill is not interrupted; strike still takes its health.
    if (isCastingSkill()) return;
    const std::optional<int> pose = hitPose(action.beHitType, unitType, isRole(kRoleGiant), actionType);
    // A static unit may take the pose, but it is not pushed.
    if (!pose || !actionBeHit(*pose) || unitType == kUnitStatic) return;
    if (isRole(kRoleGiant)) {
        halt();
        return;
    }
    setMotion(action.beHitSpeed, action.beHitSpeedAdd, attackerFacesLeft);
    startPush(action.frame, action.beHitDelayTime);
}

void PersonBase::beHitFly() {
    if (isDead()) return;
    actionBeHit(kHitKnockUp);
    const float away = x() < battle_->hero->x() ? -kThrowSpeed.x : kThrowSpeed.x;
    // A unit left of the hero flies left, any other flies right, and one with a runSpeed of 0 goes
    // straight up.
    moveSpeed = {runSpeed == 0 ? 0 : away, kThrowSpeed.y};
    startPush(kThrowFrames, kThrowStunSeconds);
    changeHP(-1, false);
}

void PersonBase::startPush(float frames, float stunSeconds) {
    // Lifted off the ground, so that touching it does not end the flight at once.
    setY(y() + 1);
    knockFrames = frames;
    stunTime = stunSeconds;
}
