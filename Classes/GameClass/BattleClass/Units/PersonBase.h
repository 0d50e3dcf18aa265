/// The base of everything that fights: heroes, monsters, traps and projectiles.
///
/// A unit's position is the middle of its feet. Speeds are per frame and follow the battle's time factor.
/// The engine never updates a unit; the battle does. The code is split over the PersonBase*.cpp files in
/// the order of the sections below.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

#include "GameClass/BattleClass/Units/ActionType.h"
#include "GameClass/BattleClass/Units/Damage.h"
#include "GameClass/Config/MonsterConfig.h"
#include "GameClass/Config/PersonConfig.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
class LoadingBar;
}

class BattleLayer;

/// Ids 1 to 9 are ground attacks.
inline constexpr int kAttackLastOfCombo = 3;
inline constexpr int kAttackLastOnGround = 9;
inline constexpr int kAttackInAir = 11;
inline constexpr int kAttackLanding = 12;
inline constexpr int kAttackFirstSkill = 101;
inline constexpr int kSkillCount = 3;

enum KDeathCause : int { kDeathByDamage = 0, kDeathByClearing = 1 };

class PersonBase : public engine::Sprite {
public:
    // Body (PersonBase.cpp)

    /// The unit joins the battle that is current.
    PersonBase();
    void update(float dt) override;
    /// Built on `oldPos`, so it follows `setPosition` only after the next motion step.
    engine::Rect getBodyRect() const;
    engine::Rect getAttackRect() const;
    /// Sets both the position and `oldPos`.
    void placeAt(engine::Vec2 foot);
    /// The pace of both skeletons.
    void setAnimationSpeed(float factor);
    bool isHero() const { return unitType == kUnitHero; }
    bool isDead() const { return actionType == kActionDie; }

    // Motion (PersonBaseMotion.cpp)

    virtual void setOnland(bool touching) { onLand = touching; }
    virtual void setOnHead(bool touching);
    virtual void setOnLeft(bool /*touching*/) {}
    virtual void setOnRight(bool /*touching*/) {}
    /// True faces left. A turn reverses the horizontal motion.
    virtual void setUnitFlipX(bool flip);
    /// -1 runs left, 0 stands, +1 runs right.
    void moveRun(int direction);

    // States (PersonBaseActions.cpp). Each entry gives false when the present state refuses it.

    bool isActionCanChuange(KActionType next) const { return canFollow(actionType, next); }
    virtual bool actionStandy();
    virtual bool actionRun();
    bool actionJumpUp();
    bool actionJumpDown();
    /// Takes a `KHitType`; any other value changes nothing.
    bool actionBeHit(int type);
    void forcedActionStandy();

    // Attacks (PersonBaseAttack.cpp) and what they hit (PersonBaseHits.cpp)

    /// Starts, queues or refuses the attack.
    void attack(int attackId);
    /// Ends the present attack, if any.
    void cleanAttack();
    const Attack_t* getAttackByID(int attackId) const;
    virtual void beHit(const Action_t& action, bool attackerFacesLeft);
    /// Throws the unit away from the active hero.
    void beHitFly();
    const Action_t* currentHitPhase() const;
    /// Calls `visit` on what this unit may hurt, in order, until it returns true; tells whether it did.
    bool forEachFoe(const std::function<bool(PersonBase&)>& visit) const;
    /// Whether a blow of `action` that covers `box` would land on this unit.
    bool isOpenTo(const Action_t& action, const engine::Rect& box) const;
    /// Deals this unit's blow, which has already been found to land.
    void strike(PersonBase& target, const Attack_t& attack, const Action_t& action, bool facingLeft,
                float sparkHeight) const;

    // Health (PersonBaseHealth.cpp). The dead take no change of health; a revive first sets another state.

    /// `change...` also floats the number.
    void changeHP(int change, bool critical);
    void changeMP(int change);
    virtual void addHP(int change);
    void addMP(int change);
    /// Takes a `KDeathCause`. A unit dies only once.
    void actionDie(int cause);

    /// Tells units apart for longer than their addresses do.
    const std::uint64_t serial;
    int personID = 0;
    const Person_t* personConfig = nullptr;
    const Monster_t* monsterConfig = nullptr;  ///< A hero's `ID` is its role.
    KUnitType unitType = kUnitMonster;
    KActionType actionType = kActionNone;
    engine::Skeleton* bodySpine = nullptr;
    engine::Skeleton* effectSpine = nullptr;  ///< Drawn over the body; not every unit has one.
    engine::LoadingBar* hpBar = nullptr;
    engine::Size bodySize{60, 150};
    float scale = 1;
    int quality = 0;
    bool canBeHit = true;
    bool canRemoveFromParent = false;

    float gravity = -1;
    float jumpSpeed = 20;
    float runSpeed = 6;
    engine::Vec2 moveSpeed;
    engine::Vec2 speedAdd;
    engine::Vec2 oldPos;  ///< Where the last motion step began.
    bool onLand = false;
    bool lockMove = false;  ///< `moveRun` only stands.
    int jumpCount = 0;
    int airAttackCount = 0;
    float knockFrames = -1;  ///< Frames left of a push; -1 when there is none.
    float stunTime = 0;

    const Attack_t* curAttack = nullptr;
    const Attack_t* nextAttack = nullptr;
    int actionIndex = -1;  ///< The hit phase of `curAttack`.
    bool hitActive = false;
    bool turnWindow = false;  ///< The attacker may turn and run.

    int level = 0;
    int HP = 0;
    int MP = 0;
    int maxHP = 0;
    int maxMP = 0;
    int ATN = 0;
    int DEF = 0;
    int RS = 0;  ///< Critical chance out of 2000.
    int critBonus = 0;
    int weaponQuality = 0;
    std::array<int, kSkillCount> skillMana{};
    std::array<float, kSkillCount> skillCD{};  ///< Seconds; -1 for a skill not learned.
    std::array<float, kSkillCount> skillCDLeft{};

    int mustDropMonster = 0;  ///< A summonable placement that follows this unit's death for certain.
    bool slowOnDeath = true;  ///< A boss's death zooms and slows the battle.

protected:
    /// The kind sets its records, statistics, `scale` and `quality` first.
    bool init(int personId);
    virtual void updateAttack();
    virtual void updatePos();
    void updateAction(float dt);
    /// Applies one frame of gravity and acceleration, and gives the point the speed leads to.
    engine::Vec2 accelerate();
    void halt();
    void playAnimation(const std::string& name, bool loop);
    virtual float skillFactor(int /*attackId*/) const { return 1; }
    virtual void onDeath(int /*cause*/) {}
    /// Shows the health wherever it is shown.
    virtual void updataHPBar();
    virtual void updataMPBarRole() {}
    static float percentOf(int value, int maximum);
    static void playSound(const std::string& name);

    BattleLayer* const battle_;
    /// The serials of the targets that the open hit phase has struck.
    std::unordered_set<std::uint64_t> hitList;

private:
    bool setPersonID(int personId);
    bool creatSpine();
    void creatHealthBar();
    void creatDebugBoxes();
    void moveDebugAttackBox(const engine::Rect& box);
    bool isRole(KRole role) const { return monsterConfig->ID == role; }

    void haltSideways();
    void setMotion(engine::Vec2 speed, engine::Vec2 acceleration, bool mirrored);

    bool changeAction(KActionType next);
    bool enterAction(KActionType next, const std::string& animation, bool loop);
    bool actionAttack(const Attack_t& attack);
    void actionDown();
    void actionGetUp();
    void animationEnded(float dt);
    bool stunIsOver(float dt);
    void land();
    void startFalling();
    void endAttack();
    void raiseDust();

    bool isCastingSkill() const { return curAttack && curAttack->ID >= kAttackFirstSkill; }
    /// False when it had to be queued.
    bool startOrQueue(const Attack_t& attack);
    void attackOnGround(const Attack_t& attack);
    void castSkill(const Attack_t& skill);
    void showSkillName(int attackId);
    void updateMovePhase();
    void updatePush();
    void skeletonEvent(const std::string& name);
    void openHitPhase();

    void updateHitPhase();
    void shoot(int arrowId);
    bool beAttack(PersonBase& target, const Action_t& action, const engine::Rect& box);
    void rememberHit(const PersonBase& target);
    void startPush(float frames, float stunSeconds);
    void shakeScene(const Shake_t& shake) const;

    float moveTime = 0;
    size_t moveIndex = 0;
    engine::Sprite* skillNameSprite = nullptr;
    engine::Node* debugAttackBox = nullptr;
};
