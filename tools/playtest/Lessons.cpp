/*
 * Plays the hub's lessons by touch, or gets past them by writing the stored state. `followLessons`
 * asks for a highlight, taps its centre and asks again. The manager's layer pointer, read afresh
 * at each step, tells whether a lesson is up.
 */
#include "tools/playtest/Lessons.h"

#include "GameClass/Community/Tutorial/TutorialLayer.h"
#include "GameClass/Community/Tutorial/TutorialManager.h"
#include "GameClass/Config/TutorialConfig.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameManager.h"
#include "engine/core/Settings.h"
#include "tools/playtest/Playtest.h"

namespace {

/// The hub asks for a lesson 0.1 s after a panel switch.
constexpr int kAskingFrames = 8;
constexpr int kMostSteps = 100;
constexpr int kStagesInChapter = 6;
constexpr int kStageExp = 200;

TutorialLayer* overlay() {
    return TutorialManager::getInstance()->tutorialLayer;
}

}  // namespace

int lessonOnShow() {
    return overlay() ? TutorialManager::getInstance()->curTutorial->id : 0;
}

int finishedLessons() {
    return engine::settings::getInt(kTutorialMaskKey);
}

std::optional<engine::Rect> awaitHighlight(Playtest& game) {
    // Gives the hub time to ask for the next lesson, so that a gap between two is not taken for
    // the end.
    if (!overlay()) game.wait(kAskingFrames);
    // The wait can also end by running out of frames, so both conditions are tested again below.
    game.waitUntil([] { return !overlay() || overlay()->awaitsTouch(); });
    if (!overlay() || !overlay()->awaitsTouch()) return std::nullopt;
    return overlay()->maskRect;
}

bool followLessons(Playtest& game) {
    for (int step = 0; step < kMostSteps; ++step) {
        const auto highlight = awaitHighlight(game);
        if (!highlight) break;
        game.tap(highlight->center());
    }
    // An overlay still up means that the steps ran out or a highlight never came to wait for a
    // touch.
    return !overlay();
}

void returnToHub(Playtest& game, int wins) {
    MissionDBData* results = MissionDBData::sharedInstance();
    for (int won = 0; won < wins; ++won) {
        // The seventh win, `won` = 6, is chapter 2, stage 1.
        const MissionDB result{.difficultId = 1,
                               .chapterId = 1 + won / kStagesInChapter,
                               .copyId = 1 + won % kStagesInChapter,
                               .star = 3};
        // A stage with a result is passed over, so its experience and achievement are not counted
        // twice.
        if (results->getMissionDB(result.difficultId, result.chapterId, result.copyId)) continue;
        results->insertData(&result);
        UserDBData::sharedInstance()->addExp(kStageExp);
        UserDBData::sharedInstance()->addAchievementRecord(kAchieveCopyClear, 1);
    }
    GameManager::sharedInstance()->replaceScene(kSceneMain, 1);
    game.wait(1);
}

void skipLessons() {
    engine::settings::setInt(kTutorialMaskKey, kAllLessons);
    // The layer is reached through the manager, so it goes before the manager is replaced.
    if (overlay()) overlay()->dismiss();
    *TutorialManager::getInstance() = TutorialManager();
}
