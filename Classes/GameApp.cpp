#include "GameApp.h"

#include <algorithm>

#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/RecordDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameManager.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// The width follows the screen from 3:2 to 16:9; beyond that there are borders. The hub grows with the
/// width, so on a wider screen its tabs would leave the window, and on a narrower one the battle's buttons
/// collide.
Size designSizeFor(Size frame) {
    constexpr float kHeight = 640;
    return {std::clamp(frame.width * kHeight / frame.height, kHeight * 3 / 2, kHeight * 16 / 9), kHeight};
}

}  // namespace

bool GameApp::launch() {
    director().setDesignSize(designSizeFor(director().frameSize()));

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
