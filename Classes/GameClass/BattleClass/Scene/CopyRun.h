/// A run through one copy: starting it, going from mission to mission, and what the run is rated and named.
#pragma once

#include <string>

#include "GameManager.h"

struct Copy_t;
struct ItemDB;
struct Mission_t;

/// Null until the first copy is started.
Copy_t* currentCopy();
/// The copy after this one in its chapter, or null.
Copy_t* copyAfter(const Copy_t& copy);

/// Makes the copy current and switches to its first mission with fresh heroes.
/// A copy without missions is logged and refused.
bool startCopy(Copy_t* copy, KSceneType scene = kSceneBattle);
/// Whether the current copy has a mission that this run has not started.
bool hasNextMission();
void startNextMission(KSceneType scene = kSceneBattle);

/// The stored stack of the health or the mana potion; null when there is none.
ItemDB* potionStack(int itemId);

/// One star for winning, and one for each of the mission's two limits that was kept.
int starsEarned(const Mission_t& mission, int seconds, int potionsDrunk);
/// "01:02:03".
std::string clockText(int seconds);
/// The current copy as analytics know it: difficulty 2, chapter 3, copy 5 is "b3-5".
std::string getSDKcopyStr();
