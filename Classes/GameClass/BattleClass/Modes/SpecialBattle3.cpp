/*
 * Shows the wave number where other modes show the time.
 */
#include "GameClass/BattleClass/Modes/SpecialBattle3.h"

#include "GameClass/BattleClass/Units/PersonBase.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"

using namespace engine;

void SpecialBattle3::LoadEnd() {
    SpecialBattle::LoadEnd();
    showWave(0);
}

void SpecialBattle3::creatWave() {
    // Comes before the base call, which advances `waveID`: wave 1 must read 1, not 2.
    showWave(waveID);
    SpecialBattle::creatWave();
}

PersonBase* SpecialBattle3::makeWaveMonster(const MonsterBorn_t& born) {
    PersonBase* monster = SpecialBattle::makeWaveMonster(born);
    // Set for each monster, so a boss's death leaves the fight running.
    if (monster) monster->slowOnDeath = false;
    return monster;
}

void SpecialBattle3::showWave(int wave) {
    timeLabel->setText(format("WAVE:%d/%d", wave, mission->waves.size()));
}
