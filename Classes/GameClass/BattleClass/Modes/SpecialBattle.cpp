/*
 * Opens waves by number alone and runs a clock whose end is a victory or a defeat, as the derived
 * mode decides.
 */
#include "GameClass/BattleClass/Modes/SpecialBattle.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/ui/Label.h"

using namespace engine;

void SpecialBattle::creatWave() {
    // The mission must have a wave with this number.
    spawnWave(*getWaveByWaveID(waveID++));
}

void CountdownBattle::LoadEnd() {
    SpecialBattle::LoadEnd();
    missionTime = static_cast<int>(mission->specialNum);
    showTimeLeft();
}

void CountdownBattle::updateMissionTime() {
    --missionTime;
    showTimeLeft();
    // After a revive the count goes on below zero and ends nothing.
    if (missionTime != 0) return;
    if (timeOutWins()) {
        battleOut();
    } else {
        showDieLayer();
    }
}

void CountdownBattle::showTimeLeft() {
    const int left = std::max(0, missionTime);
    // The fields are padded with spaces: 65 seconds read "TIME: 1: 5".
    timeLabel->setText(format("TIME:%2d:%2d", left / 60 % 60, left % 60));
}
