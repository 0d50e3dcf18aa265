/*
 * Steers a run through the missions of the current copy and works out its rating and texts.
 * startCopy sets the current copy, and the functions that go on with the run or name it read it
 * from the configuration, so they need a copy to have been started. missionIndex holds the
 * progress: it is the number of missions started so far.
 */
#include "GameClass/BattleClass/Scene/CopyRun.h"

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

Copy_t* currentCopy() {
    return ConfigManager::sharedInstance()->getCopyConfig()->getCurrentCopy_t();
}

Copy_t* copyAfter(const Copy_t& copy) {
    return ConfigManager::sharedInstance()->getCopy(copy.difficultId, copy.chapterId, copy.ID + 1);
}

bool startCopy(Copy_t* copy, KSceneType scene) {
    if (copy->missionId.empty()) {
        logLine(format("Copy %d has no mission to start", copy->copyUid));
        return false;
    }
    // Has to precede startNextMission, which looks up the current copy itself.
    ConfigManager::sharedInstance()->getCopyConfig()->setCurrentCopy_t(copy);
    copy->missionIndex = 0;
    RoleDBData::sharedInstance()->resetRoleBattleAttr();
    startNextMission(scene);
    return true;
}

bool hasNextMission() {
    // With three missions the index is 3 once the last has started, and the answer is no.
    return currentCopy()->missionIndex < std::ssize(currentCopy()->missionId);
}

void startNextMission(KSceneType scene) {
    Copy_t* copy = currentCopy();
    // Ask hasNextMission first, as the index is not checked here. It moves on at the start of a
    // mission, not at its end.
    GameManager::sharedInstance()->replaceScene(scene, copy->missionId[copy->missionIndex++]);
}

ItemDB* potionStack(int itemId) {
    const Item_t* potion = ConfigManager::sharedInstance()->getItemConfigByID(itemId);
    return potion ? ItemDBData::sharedInstance()->getItemByBaseIDAndQuality(itemId, potion->quality)
                  : nullptr;
}

int starsEarned(const Mission_t& mission, int seconds, int potionsDrunk) {
    const bool inTime = static_cast<float>(seconds) <= mission.missionStar.x;
    const bool thrifty = static_cast<float>(potionsDrunk) <= mission.missionStar.y;
    // Each kept limit counts as 1. With limits of 120 seconds and 2 potions, 100 seconds and 3
    // potions earn 2 stars.
    return 1 + inTime + thrifty;
}

std::string clockText(int seconds) {
    // 3725 seconds give "01:02:05".
    return format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string getSDKcopyStr() {
    const Copy_t* copy = currentCopy();
    std::string letter;
    if (copy->difficultId >= kFirstStoryDifficulty && copy->difficultId <= kSpecialDifficulty) {
        // Any other difficulty leaves the letter out, as in "3-5".
        letter = "abcd"[copy->difficultId - kFirstStoryDifficulty];
    }
    return format("%s%d-%d", letter, copy->chapterId, copy->ID);
}
