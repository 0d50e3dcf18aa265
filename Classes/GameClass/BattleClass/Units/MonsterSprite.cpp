/*
 * Takes a monster from its hidden placement through its appearance into a loop of wandering and
 * striking. Until bornState is Done, update() runs just updateBirth(); after that updateAI() picks
 * a run or an attack before the base class moves the unit. A null aiAttack means wandering for
 * wanderFrames, a set one means closing in, and both strikeWith() and turnAway() lead back to
 * wandering. The timers count updates, not dt.
 */
#include "GameClass/BattleClass/Units/MonsterSprite.h"

#include "GameClass/BattleClass/Field/BossHead.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/BattleClass/Units/PersonResLoader.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kChaseFrames = 60;
constexpr int kRootedPauseFrames = 10;
constexpr Shake_t kArrivalShake{3, 2, 10, 2};

int rollWanderFrames() {
    return kFramesPerSecond + engine::random() % kFramesPerSecond;
}

int rollWanderDirection() {
    const int roll = engine::random() % 100;
    if (roll < 50) return 0;
    return roll <= 75 ? -1 : 1;
}

}  // namespace

bool MonsterSprite::init(const MonsterBorn_t& born) {
    if (!PlacedUnit::init(born, Tint::ByQuality)) return false;
    if (unitType == kUnitBoss) battle_->bossComing();

    showTime = born.showTime;
    showRect = born.showSize;
    showEffectID = born.showEffectID;
    if (showRect.size() == Size{}) startCountdown();
    canBeHit = false;
    setVisible(false);
    return true;
}

void MonsterSprite::setAI(bool on) {
    aiEnabled = on;
    actionStandy();
}

void MonsterSprite::update(float dt) {
    if (!hasAppeared()) {
        if (!isDead()) updateBirth();
        return;
    }
    const float xBefore = x();
    updateAI();
    PersonBase::update(dt);
    if (aiMoved && x() == xBefore) turnAway();
}

// A showTime of 0.5 gives a showTimer of 30: thirty updates bring it to 0 and the next one starts
// the effect. While the effect plays, bornState keeps it from being started again.
void MonsterSprite::updateBirth() {
    if (showTimer < 0) {
        if (showRect.contains(battle_->hero->position())) startCountdown();
    } else if (showTimer > 0) {
        --showTimer;
    } else if (bornState == Birth::NotStarted && !playBornEffect()) {
        effectEvent();
    }
}

void MonsterSprite::startCountdown() {
    showTimer = static_cast<int>(showTime * kFramesPerSecond);
}

bool MonsterSprite::playBornEffect() {
    if (showEffectID < 1) return false;
    const std::string files = format("effect/monsterBorn/born%d/born%d", showEffectID, showEffectID);
    Skeleton* effect = parent()->add(PersonResLoader::sharedInstance()->createFromFiles(files));
    if (!effect) return false;

    bornState = Birth::EffectPlaying;
    effect->setName("bornEffect");
    effect->setPosition(position());
    // The effect belongs to the parent and can outlast the monster, hence the weak reference.
    effect->onEvent([monster = Weak(this)](const std::string&) {
        if (monster) monster->effectEvent();
    });
    effect->onComplete([effect] { effect->remove(); });
    effect->play("effect", false);
    playSound(format("mp3/born%d", showEffectID));
    return true;
}

void MonsterSprite::effectEvent() {
    // The effect may send several events, and the monster may die before the first.
    if (hasAppeared() || isDead()) return;
    bornState = Birth::Done;
    battle_->cfSceneShake(kArrivalShake);
    setVisible(true);
    canBeHit = true;
    setAI(true);

    if (unitType != kUnitBoss) return;
    bossHead = battle_->uiRoot->add(
        BossHead::create(maxHP, monsterConfig->hpCount, monsterConfig->name, monsterConfig->headImage));
}

void MonsterSprite::updateAI() {
    // Cleared before the early return: a stale true would make update() turn an attacking monster
    // away when its x did not change.
    aiMoved = false;
    if (!aiEnabled || isDead() || actionType == kActionAttack) return;

    if (aiAttack) {
        closeIn();
    } else if (wanderFrames < 1) {
        chooseAttack();
    } else {
        --wanderFrames;
        moveRun(wanderDir);
    }

    if (!aiAttack) return;
    if (chaseFrames > 0) --chaseFrames;
    // After about 60 frames of chasing, the first attack in the list that reaches the hero
    // replaces the chosen one.
    if (chaseFrames == 0) useAnyAttackInReach();
}

void MonsterSprite::chooseAttack() {
    const float roll = engine::random() % 100;
    for (const Attack_t& candidate : personConfig->attacks) {
        const auto [low, high] = candidate.percent;
        // The range is half open: with 0-30 and 30-100, a roll of 30 takes the second. A roll
        // outside all ranges leaves aiAttack null, so the next update rolls again.
        if (roll < low || roll >= high) continue;
        aiAttack = &candidate;
        chaseFrames = kChaseFrames;
        return;
    }
}

void MonsterSprite::closeIn() {
    if (isInReach(*aiAttack)) {
        strikeWith(*aiAttack);
        return;
    }

    // Where the band lies outside the wave's area, the monster tries the hero's other side.
    const Band band = bandOf(*aiAttack);
    const Rect wave = battle_->getWaveRect();
    // With a wave starting at 1000, a monster at 1200 and a band ending at 950, it runs right.
    if (wholeX() > band.high) {
        moveRun(band.high < wave.minX() ? 1 : -1);
    } else {
        moveRun(band.low > wave.maxX() ? -1 : 1);
    }
    aiMoved = true;
}

void MonsterSprite::useAnyAttackInReach() {
    for (const Attack_t& candidate : personConfig->attacks) {
        if (!isInReach(candidate)) continue;
        strikeWith(candidate);
        return;
    }
}

bool MonsterSprite::isInReach(const Attack_t& attack) const {
    const Band band = bandOf(attack);
    return band.low <= wholeX() && wholeX() <= band.high;
}

void MonsterSprite::strikeWith(const Attack_t& chosen) {
    faceAndAttack(chosen);
    aiAttack = nullptr;
    // These frames do not run down during the attack, because updateAI() returns early then.
    wanderFrames = rollWanderFrames();
    wanderDir = rollWanderDirection();
}

void MonsterSprite::turnAway() {
    aiAttack = nullptr;
    wanderDir = isFlippedX() ? 1 : -1;
    // A monster that cannot run gets no nearer by itself, so it soon chooses again instead of
    // wandering for a second or more.
    wanderFrames = runSpeed == 0 ? kRootedPauseFrames : rollWanderFrames();
}
