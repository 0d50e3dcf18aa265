#include "GameApp.h"

#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/RecordDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameManager.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Director.h"

using namespace engine;

bool GameApp::launch() {
    constexpr float kDesignHeight = 640;
    const Size frame = director().frameSize();
    director().setDesignSize({frame.width * kDesignHeight / frame.height, kDesignHeight});

    UserDBData::sharedInstance();
    RoleDBData::sharedInstance();
    ItemDBData::sharedInstance();
    MissionDBData::sharedInstance();
    RecordDBData::sharedInstance();
    if (requestedExit()) return false;

    GameManager::sharedInstance()->replaceScene(kSceneLoad, 0);
    return true;
}

void GameApp::enterBackground() {
    director().setAnimating(false);
}

void GameApp::enterForeground() {
    director().setAnimating(true);
}
