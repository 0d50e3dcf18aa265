/// The gauntlet: wave after wave without a clock, and no boss's death ends the fight early.
#pragma once

#include "GameClass/BattleClass/Modes/SpecialBattle.h"

class SpecialBattle3 : public SpecialBattle {
public:
    static SpecialBattle3* create(int missionId) { return engine::create<SpecialBattle3>(missionId); }

protected:
    void LoadEnd() override;
    void creatWave() override;
    PersonBase* makeWaveMonster(const MonsterBorn_t& born) override;
    void updateMissionTime() override {}

private:
    void showWave(int wave);
};
