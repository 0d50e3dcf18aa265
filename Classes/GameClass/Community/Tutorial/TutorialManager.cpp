/*
 * Decides which lesson is due and remembers the finished ones in a bit mask in the settings.
 * `runTuturial` checks the hub and the lesson's condition, `start` hands out its items and creates
 * the overlay, and `closeTuturial` records the end and tries the next one. `curTutorialId` names
 * the lesson that is due even while none is showing.
 */
#include "GameClass/Community/Tutorial/TutorialManager.h"

#include "GameClass/Community/Hub/MainScene.h"
#include "GameClass/Community/Tutorial/TutorialLayer.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

using namespace engine;

namespace {

bool conditionHolds(const Tutorial_t& lesson) {
    const int value = lesson.conditionValue();
    switch (lesson.conditionKind()) {
        case kTutorialCondCopy:
            // The value packs three numbers, the last two of two digits each: 20314 asks for 2, 3
            // and 14.
            return MissionDBData::sharedInstance()->getMissionDB(value / 10000, value / 100 % 100,
                                                                 value % 100);
        case kTutorialCondGold: return UserDBData::sharedInstance()->userDB->gold >= value;
        default: return true;
    }
}

/// A hub that a lesson has just left for a battle lives on until the frame ends, but is not running.
bool hubIsFree() {
    return HubView::running() && !MainScene::_mainScene->child(kTutorialTag);
}

}  // namespace

TutorialManager* TutorialManager::getInstance() {
    return &perRun<TutorialManager>();
}

TutorialManager::TutorialManager() : doneMask(settings::getInt(kTutorialMaskKey)) {
    goNextTuturial();
}

// Finds the lowest unfinished id, passing over `kTutorialOnGain`, which has to be asked for by id.
// Ending at `kTutorialNone` means that the chain is finished.
void TutorialManager::goNextTuturial() {
    int id = 1;
    while (id < kTutorialNone && (id == kTutorialOnGain || isDone(id))) ++id;
    curTutorialId = static_cast<kTutorialIdMask>(id);
}

bool TutorialManager::runTuturial(kTutorialIdMask id) {
    if (curTutorialId >= kTutorialNone) return false;
    // An id above `kTutorialNext` replaces the lesson that is due; otherwise that one is tried
    // again. If the one asked for is already done, the next line falls back to the chain.
    if (id > kTutorialNext) curTutorialId = id;
    if (curTutorialId < kTutorialNone && isDone(curTutorialId)) goNextTuturial();
    if (curTutorialId >= kTutorialNone || !hubIsFree()) return false;

    auto& lessons = ConfigManager::sharedInstance()->getTutorialConfig()->tutorials;
    Tutorial_t* lesson = findRecord(lessons, static_cast<int>(curTutorialId));
    return lesson && conditionHolds(*lesson) && start(*lesson);
}

bool TutorialManager::start(Tutorial_t& lesson) {
    if (curTutorialId == kTutorialGear) {
        RoleDB* swordsman = RoleDBData::sharedInstance()->role1;
        swordsman->weaponID = swordsman->equipID = swordsman->trousersID = 0;
    }
    // Set before the overlay is created, because its `init` reads the lesson from here.
    curTutorial = &lesson;
    addCommonItems(lesson.items, false);
    tutorialLayer = TutorialLayer::create();
    if (tutorialLayer) return true;

    // Left pending, it would hold up the chain and hand out its items at every panel switch.
    logLine(format("Lesson %d has no step 1", lesson.id));
    closeTuturial(curTutorialId);
    return false;
}

void TutorialManager::closeTuturial(kTutorialIdMask id) {
    tutorialLayer = nullptr;
    curTutorial = nullptr;
    // Lesson 3 sets the bit worth 8. Ids are therefore bit positions in saved data, and
    // renumbering them would mix up which lessons a player has finished.
    doneMask |= 1 << id;
    settings::setInt(kTutorialMaskKey, doneMask);
    // The lesson is marked as done by now, so this call moves on to the next unfinished one.
    if (id != kTutorialOnGain) runTuturial(kTutorialNext);
}
