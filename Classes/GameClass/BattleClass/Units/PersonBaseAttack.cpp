/*
 * Decides whether a requested attack starts, waits or is dropped, and then advances the running
 * one. attack() sorts requests by id and by whether the unit stands on the ground; those that
 * start set curAttack through actionAttack(). From then on updateAttack() steps through the timed
 * moves, while skeleton events open and close the hit phases, so the two run independently.
 * cleanAttack() resets both but keeps nextAttack.
 */
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/PersonBase.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/Config/Lookup.h"
#include "engine/core/Files.h"

using namespace engine;

namespace {

struct Zoom {
    float in;
    float out;
    float hold;
};
// Indexed by skill slot, like skillMana and skillCD.
constexpr std::array<Zoom, kSkillCount> kSwordsmanZooms{
    {{0.4f, 0.3f, 0.5f}, {0.5f, 0.3f, 0.8f}, {0.5f, 0.3f, 1.5f}}};

constexpr int kSkillNameZ = 2;

}  // namespace

const Attack_t* PersonBase::getAttackByID(int attackId) const {
    return findByID(personConfig->attacks, attackId);
}

void PersonBase::attack(int attackId) {
    if (attackId == kAttackInAir && airAttackCount >= 1) return;
    // A queued attack counts only while another is running. One left over from an interrupted
    // attack would block new requests at the check below.
    if (actionType != kActionAttack) nextAttack = nullptr;
    const Attack_t* wanted = getAttackByID(attackId);
    if (nextAttack || !wanted) return;

    if (onLand || unitType == kUnitTrap) {
        attackOnGround(*wanted);
    } else if (attackId == kAttackInAir && startOrQueue(*wanted)) {
        ++airAttackCount;
        haltSideways();
    }
}

// On the ground, ids 10, 11 and 13 to 100 match no branch and are ignored.
void PersonBase::attackOnGround(const Attack_t& attack) {
    if (attack.ID >= kAttackFirstSkill) {
        castSkill(attack);
    } else if (attack.ID == kAttackLanding) {
        startOrQueue(attack);
    } else if (attack.ID <= kAttackLastOnGround) {
        // During the last combo attack further ground attacks are dropped rather than queued, so
        // the combo does not chain on.
        const bool comboIsOver = curAttack && curAttack->ID == kAttackLastOfCombo;
        if (!comboIsOver && startOrQueue(attack)) haltSideways();
    }
}

bool PersonBase::startOrQueue(const Attack_t& attack) {
    if (actionType != kActionAttack && actionAttack(attack)) return true;
    nextAttack = &attack;
    return false;
}

void PersonBase::castSkill(const Attack_t& skill) {
    const int slot = skill.ID - kAttackFirstSkill;
    const bool hasSlot = slot < kSkillCount;
    const int cost = hasSlot ? skillMana[slot] : 0;
    // MP must exceed the cost: with 30 left, a skill that costs 30 is refused. Skill 101 uses slot
    // 0 and 103 slot 2; 104 has no slot and costs nothing, but still needs some MP.
    if (MP <= cost) {
        battle_->showLabel(localized("Mana is insufficient"));
        return;
    }
    // A skill is not queued, and it cannot interrupt another skill. Mana is taken only after the
    // attack has really started.
    if (isCastingSkill() || !actionAttack(skill)) return;

    haltSideways();
    addMP(-cost);
    showSkillName(skill.ID);
    // Beyond the last slot there is no cooldown or zoom entry to index.
    if (!hasSlot) return;
    skillCDLeft[slot] = skillCD[slot];
    const Zoom& zoom = kSwordsmanZooms[slot];
    if (isRole(kRoleSwordsman)) battle_->cfScaleAction(zoom.in, zoom.out, zoom.hold);
}

void PersonBase::showSkillName(int attackId) {
    const std::string picture = format("BattleUI/skillImage/name_%d_%d.png", monsterConfig->ID, attackId);
    if (!assetExists(picture)) return;
    skillNameSprite = add(Sprite::create(picture), kSkillNameZ);
    skillNameSprite->setY(bodySize.height);
    skillNameSprite->setScale(0.5f);
    skillNameSprite->run(together(moveBy(0.4f, {0, 100}), sequence(scaleTo(0.1f, 1), scaleTo(0.3f, 0.7f))));
}

void PersonBase::cleanAttack() {
    hitList.clear();
    curAttack = nullptr;
    moveIndex = 0;
    moveTime = 0;
    // The first "attack" event raises this to 0, the first hit phase.
    actionIndex = -1;
    hitActive = false;
    // An attack that is cut short never reaches the event that would close the window.
    turnWindow = false;
    if (skillNameSprite) std::exchange(skillNameSprite, nullptr)->remove();
}

void PersonBase::updateAttack() {
    updateMovePhase();
    updateHitPhase();
    updatePush();
}

void PersonBase::updateMovePhase() {
    if (!curAttack || moveIndex >= curAttack->moves.size()) return;
    const Move_t& move = curAttack->moves[moveIndex];
    // At time scale 1 a move with frame 2 runs for three updates; the fourth halts the unit and
    // the fifth starts the next move.
    if (moveTime > move.frame) {
        haltSideways();
        moveTime = 0;
        ++moveIndex;
        return;
    }
    // Set once per move, so that speedAdd can build up; setting it on each update would undo the
    // acceleration.
    if (moveTime <= 0) setMotion(move.speed, move.speedAdd, isFlippedX());
    moveTime += battle_->timeScale;
}

void PersonBase::setMotion(Vec2 speed, Vec2 acceleration, bool mirrored) {
    const float sign = mirrored ? -1 : 1;
    moveSpeed = {speed.x * sign, speed.y};
    speedAdd = {acceleration.x * sign, acceleration.y};
}

void PersonBase::updatePush() {
    if (knockFrames > 0) {
        // At time scale 1 a push of 2 goes to 1, then 0, and the third update halts the unit and
        // stores -1.
        knockFrames -= battle_->timeScale;
    } else if (knockFrames > -1) {
        halt();
        knockFrames = -1;
    }
}

void PersonBase::skeletonEvent(const std::string& name) {
    // A shattered unit's hidden skeleton plays on.
    if (isDead()) return;

    if (name == "attack") {
        openHitPhase();
    } else if (name == "attackEnd") {
        hitActive = false;
    } else if (name == "move") {
        turnWindow = true;
    } else if (name == "moveEnd") {
        turnWindow = false;
        moveSpeed.x = 0;
    } else if (name == "broken") {
        battle_->brokenScene();
    }
}

void PersonBase::openHitPhase() {
    // Emptied for each phase, so a later phase of the same attack can strike the same target
    // again.
    hitList.clear();
    ++actionIndex;
    hitActive = true;
    if (const Action_t* phase = currentHitPhase()) {
        playSound(phase->music);
        shakeScene(phase->startShake);
    }
}

const Action_t* PersonBase::currentHitPhase() const {
    // The index may run past the list when the animation sends more "attack" events than the
    // attack has phases.
    if (!curAttack || actionIndex < 0 || actionIndex >= std::ssize(curAttack->actions)) return nullptr;
    return &curAttack->actions[actionIndex];
}

void PersonBase::shakeScene(const Shake_t& shake) const {
    if (shake.mode > 0) battle_->cfSceneShake(shake);
}
