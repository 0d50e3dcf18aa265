/// What stands fixed on a map: a trap, a chest, a teleport pad or an exit door.
#pragma once

#include "GameClass/BattleClass/Units/PlacedUnit.h"

class Obstacles;

/// With any other value a trap does nothing by itself.
enum KTrapAttackType : int {
    kTrapAttackAlways = 0,
    kTrapAttackNear = 1,
    kTrapTeleport = 2,
    kTrapExitDoor = 3,
};

class TrapSprite : public PlacedUnit {
public:
    /// Null when the placement's monster or its body is unknown. The record must outlive the trap.
    static TrapSprite* create(const Trap_t* trap) { return engine::create<TrapSprite>(trap); }
    bool init(const Trap_t* trap);

    void update(float dt) override;

    const Trap_t* trapConfig = nullptr;
    Obstacles* trapObstacle = nullptr;  ///< A solid trap's block; the battle sets and removes it.

private:
    void updateAI();
    void attackWhenNear(const Attack_t& first);
    bool touchesHero() const;
};
