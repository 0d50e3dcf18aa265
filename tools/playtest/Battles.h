/// Short cuts into a battle, for scripts, the gallery, the bench and tests.
#pragma once

#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/Config/CopyConfig.h"

class Playtest;

/// The current battle, or null.
BattleLayer* battle();

/// Marks the prologue, the hub's lessons and the potion hint as seen.
void skipIntroductions();

/// Every copy of the table, the prologue first.
std::vector<Copy_t*> allCopies();

/// Steps until the current battle has loaded and faded in. False when it never does.
bool awaitBattle(Playtest& game);
/// Starts the copy and waits for its battle. False for an unknown copy or one that does not start.
bool enterCopy(Playtest& game, Copy_t* copy);

/// Adds a mission to the table: the first stage's scenery over one level floor, with nothing on it and no
/// waves. The reference holds until the next one is added.
Mission_t& addArena();
/// Adds a wave that opens wherever the hero stands, with monsters side by side from `x` on.
Wave_t& addWave(Mission_t& mission, const std::vector<int>& monsterIds, float x);
