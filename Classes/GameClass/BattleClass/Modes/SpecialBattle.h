/// What the five special modes share: waves without the spawn pose or a marked follow-up, and the count-down.
#pragma once

#include "GameClass/BattleClass/Scene/BattleLayer.h"

/// `Mission_t::specialType`.
enum KSpecialType {
    kSpecialGoldRush = 1,
    kSpecialCountdown = 2,
    kSpecialWaves = 3,
    kSpecialAutoScroll = 4,
    kSpecialTimeLimit = 5,
};

class SpecialBattle : public BattleLayer {
protected:
    void creatWave() override;
};

/// A battle whose clock runs down from the mission's `specialNum` seconds.
class CountdownBattle : public SpecialBattle {
protected:
    void LoadEnd() override;
    void updateMissionTime() override;
    virtual bool timeOutWins() const = 0;

private:
    void showTimeLeft();
};
