/// The count-down: outlast the clock, against waves that may never end, or beat them before it runs out.
#pragma once

#include "GameClass/BattleClass/Modes/SpecialBattle.h"

class SpecialBattle2 : public CountdownBattle {
public:
    /// `Mission_t::isSpecial`. With any other value the waves come once and the time-out wins.
    enum Variant { kEndless = 1, kTimeOutLoses = 2 };

    static SpecialBattle2* create(int missionId) { return engine::create<SpecialBattle2>(missionId); }

    int specialMode = kEndless;

protected:
    void LoadEnd() override;
    void updateWave() override;
    void creatWave() override;
    bool timeOutWins() const override { return specialMode != kTimeOutLoses; }

private:
    /// The mission's wave that `waveID` comes round to.
    const Wave_t* waveCycle() const;
};
