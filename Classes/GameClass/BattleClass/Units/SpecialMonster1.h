/// The gold bag: it never fights back, and every blow knocks coins out of it.
#pragma once

#include "GameClass/BattleClass/Units/PlacedUnit.h"

class SpecialMonster1 : public PlacedUnit {
public:
    static SpecialMonster1* create(const MonsterBorn_t* born) {
        return engine::create<SpecialMonster1>(*born);
    }
    bool init(const MonsterBorn_t& born) { return PlacedUnit::init(born, Tint::ByQuality); }

    void beHit(const Action_t& action, bool attackerFacesLeft) override;
    void addHP(int change) override;

private:
    void spillCoin(int worth);
};
