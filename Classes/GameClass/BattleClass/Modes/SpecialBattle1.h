/// The gold rush: beat gold out of the gold bags until the time is up.
#pragma once

#include "GameClass/BattleClass/Modes/SpecialBattle.h"

class SpecialBattle1 : public CountdownBattle {
public:
    static SpecialBattle1* create(int missionId) { return engine::create<SpecialBattle1>(missionId); }

    /// Counts gold that the hero has picked up.
    void addAttackNum(int gold);

protected:
    void LoadEnd() override;
    PersonBase* makeWaveMonster(const MonsterBorn_t& born) override;
    bool timeOutWins() const override { return true; }

private:
    engine::BitmapLabel* goldLabel = nullptr;
    int attackNum = 0;
};
