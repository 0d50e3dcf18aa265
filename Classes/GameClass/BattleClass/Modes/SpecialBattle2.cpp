#include "GameClass/BattleClass/Modes/SpecialBattle2.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kDoorSecondsPerTurn = 0.5f;

}  // namespace

void SpecialBattle2::LoadEnd() {
    CountdownBattle::LoadEnd();
    if (specialMode == kEndless && mission->waves.empty()) {
        logLine(format("Mission %d has no waves to repeat", mission->ID));
    }
}

const Wave_t* SpecialBattle2::waveCycle() const {
    return getWaveByWaveID((waveID - 1) % static_cast<int>(mission->waves.size()) + 1);
}

void SpecialBattle2::updateWave() {
    if (specialMode != kEndless) return BattleLayer::updateWave();

    monsterAddList.clear();  // Nothing is summoned here.
    if (mission->waves.empty() || battleState == kBattleOver) return;
    const Wave_t* wave = waveCycle();
    if (!wave) {
        ++waveID;  // A gap in the numbers.
        return;
    }
    showDoor(*wave, kDoorSecondsPerTurn);
    if (monsters.empty()) openWaveIfReached(*wave);
}

void SpecialBattle2::creatWave() {
    // Waves that come only once are those of an ordinary battle, with their pose and follow-up.
    if (specialMode != kEndless) return BattleLayer::creatWave();  // NOLINT(bugprone-parent-virtual-call)

    spawnWave(*waveCycle());
    ++waveID;
}
