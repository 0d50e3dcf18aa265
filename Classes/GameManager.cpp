/*
 * Replaces the running scene and keeps the pointers to the current hub or battle in step with it.
 * `replaceScene` first checks the mission, then resets battle attributes, empties the old scene,
 * clears the pointers and only then makes the next scene. That order matters: the reset depends on
 * the old pointers, and code that runs while a scene is being made finds them null.
 */
#include "GameManager.h"

#include "GameClass/BattleClass/Modes/BattlePrologue.h"
#include "GameClass/BattleClass/Modes/SpecialBattle1.h"
#include "GameClass/BattleClass/Modes/SpecialBattle2.h"
#include "GameClass/BattleClass/Modes/SpecialBattle3.h"
#include "GameClass/BattleClass/Modes/SpecialBattle4.h"
#include "GameClass/BattleClass/Modes/SpecialBattle5.h"
#include "GameClass/Community/Hub/MainScene.h"
#include "GameClass/Community/Title/LoadScene.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/RoleDBData.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kHubFadeSeconds = 0.3f;

BattleLayer* createBattle(const Mission_t& mission) {
    switch (mission.specialType) {
        case kSpecialGoldRush: return SpecialBattle1::create(mission.ID);
        case kSpecialCountdown: {
            SpecialBattle2* battle = SpecialBattle2::create(mission.ID);
            // Only this kind needs a setting after creation, which can fail and give null.
            if (battle) battle->specialMode = mission.isSpecial;
            return battle;
        }
        case kSpecialWaves: return SpecialBattle3::create(mission.ID);
        case kSpecialAutoScroll: return SpecialBattle4::create(mission.ID);
        case kSpecialTimeLimit: return SpecialBattle5::create(mission.ID);
        default: return BattleLayer::create(mission.ID);
    }
}

}  // namespace

GameManager* GameManager::sharedInstance() {
    return &perRun<GameManager>();
}

void GameManager::replaceScene(KSceneType type, int value) {
    const bool toBattle = type == kSceneBattle || type == kScenePrologue;
    const Mission_t* mission =
        toBattle ? ConfigManager::sharedInstance()->getMissionConfigByID(value) : nullptr;
    // Checked before anything is torn down, so the present scene stays whole.
    if (toBattle && !mission) return showMessageBox(format("MissionID=%d,no configData", value), "Bad Tips");

    // Entering the hub resets, and so does going from the hub to a battle. From one battle
    // straight to the next `currentMainScene` is null, and the attributes carry over. It must be
    // read before it is cleared below.
    if (type == kSceneMain || (type == kSceneBattle && currentMainScene))
        RoleDBData::sharedInstance()->resetRoleBattleAttr();
    // The old children go while the pointers are still set, and before the next scene is built.
    if (Scene* running = director().runningScene()) running->removeChildren();
    currentBattle = nullptr;
    hubView = currentMainScene = nullptr;

    Scene* next = nullptr;
    switch (type) {
        case kSceneLoad: next = LoadScene::create(); break;
        case kSceneMain: next = currentMainScene = MainScene::create(); break;
        case kSceneBattle: next = currentBattle = createBattle(*mission); break;
        case kScenePrologue: next = currentBattle = BattlePrologue::create(value); break;
    }
    // Follows `currentMainScene`, so it is null after a switch to anything but the hub.
    hubView = currentMainScene;
    director().replaceScene(next, type == kSceneMain && value == 1 ? kHubFadeSeconds : 0);
    // The old scene's nodes hold their pictures until this frame has ended.
    director().timers().after("GameManager", 2 * kStepSeconds, dropUnusedPictures);
}
