/// The time limit: clear every wave before the clock runs out.
#pragma once

#include "GameClass/BattleClass/Modes/SpecialBattle.h"

class SpecialBattle5 : public CountdownBattle {
public:
    static SpecialBattle5* create(int missionId) { return engine::create<SpecialBattle5>(missionId); }

protected:
    bool timeOutWins() const override { return false; }
};
