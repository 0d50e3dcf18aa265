/// A projectile. It hurts with the statistics of the unit that fired it, then bursts or lands.
#pragma once

#include "GameClass/BattleClass/Units/PersonBase.h"
#include "GameClass/Config/ArrowConfig.h"

class ArrowSprite : public PersonBase {
public:
    /// Null when its skeleton is missing.
    static ArrowSprite* create(const Arrow_t* arrow, int weaponQuality) {
        return engine::create<ArrowSprite>(arrow, weaponQuality);
    }
    bool init(const Arrow_t* arrow, int ownerWeaponQuality);

    /// Aims and places it for the hit phase that `owner` is in.
    void setOwnerPerson(PersonBase* owner);
    /// Null once the owner is gone.
    PersonBase* getOwnerPerson() const { return ownerPerson; }

    void update(float dt) override;
    /// Centred on `oldPos`.
    engine::Rect getAttackRect() const;
    void setOnland(bool touching) override { onLand |= touching; }
    void setOnHead(bool touching) override { onLand |= touching; }
    void setOnLeft(bool touching) override { onLand |= touching; }
    void setOnRight(bool touching) override { onLand |= touching; }
    void setUnitFlipX(bool flip) override;
    /// Lands.
    bool actionStandy() override;
    /// Flies.
    bool actionRun() override;

    bool isExploding = false;
    bool isLanded = false;

private:
    void updateAttack() override;
    void updatePos() override;
    bool beAttack(PersonBase& target);
    /// Bursts.
    void actionAttack();
    void endWith(const char* animation);
    void finish();
    void pointAlongFlight();

    const Arrow_t* arrowConfig = nullptr;
    engine::Weak<PersonBase> ownerPerson;
    const Attack_t* ownerAttack = nullptr;
    const Action_t* ownerAction = nullptr;
};
