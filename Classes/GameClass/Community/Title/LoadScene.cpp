/*
 * Runs the title as a chain of timed actions and then starts the game. The logo's sequence calls
 * `showLoGoEnd`, which loads the title panel; that panel's fade calls `showPanelEnd`, which arms
 * the enter button. Both buttons share `buttonClick`.
 */
#include "GameClass/Community/Title/LoadScene.h"

#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/SDKManager.h"
#include "GameClass/Tools/SettingKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

using namespace engine;

bool LoadScene::init() {
    add(ColorLayer::create(kBlack));
    Sprite* logo = add(Sprite::create("BattleUI/LOGO.jpg"));
    logo->setName("logo");
    logo->setPosition(size().center());
    logo->setSize(size());
    // The title is loaded at 1 s, while the logo still covers the screen. The logo fades until 2.5
    // s and the panel from 2 s to 4 s, so the two overlap for half a second.
    logo->run(sequence(wait(1.0f), call([this] { showLoGoEnd(); }), fadeOut(1.5f)));
    return true;
}

void LoadScene::onEnter() {
    AudioResource::shareAudioResource()->playBgSound("mp3/main_background");
}

void LoadScene::showLoGoEnd() {
    Node* panel = add(loadLayout("zub/Panel/LoadPanelLayer.zub"));
    panel->setPosition(size().center());
    panel->setOpacity(0);
    panel->run(sequence(wait(1.0f), fadeIn(2.0f), call([this] { showPanelEnd(); })));

    // The title animation may fail to load, and the panel then goes on without it.
    if (Skeleton* title =
            panel->add(Skeleton::create("spine/loadscene/DLJM.json", "spine/loadscene/DLJM.atlas"))) {
        title->play("animation", true);
    }

    enterBtn = panel->part<Button>("enterBtn");
    auto* moreGamesBtn = panel->part<Button>("moreGamesBtn");
    // The panel sits at the scene's centre, so subtracting the centre measures the position from
    // the lower left corner.
    moreGamesBtn->setPosition(Vec2{95, 30} - size().center());
    moreGamesBtn->onTouch([this](Widget* sender, TouchPhase phase) { buttonClick(sender, phase); });
}

void LoadScene::showPanelEnd() {
    // Armed only now, so a touch during the fade cannot start the game.
    enterBtn->onTouch([this](Widget* sender, TouchPhase phase) { buttonClick(sender, phase); });
}

void LoadScene::buttonClick(Widget* sender, TouchPhase phase) {
    setButtonEffect(sender, phase);
    // The press effect needs each phase, the action just the last.
    if (phase != TouchPhase::Ended) return;
    if (sender == enterBtn) {
        enterGame();
    } else {
        SDKManager::getInstance()->viewMoreGames();
    }
}

void LoadScene::enterGame() {
    // Sets the flag and tests its old value in one step, so a second tap does not change the scene
    // twice.
    if (std::exchange(entered, true)) return;
    playNormalTouchSound();
    if (settings::getBool(kPrologueSeen)) return GameManager::sharedInstance()->replaceScene(kSceneMain, 1);
    Copy_t* prologue = ConfigManager::sharedInstance()->getCopy(kPrologueDifficulty, 1, 1);
    if (expect(prologue != nullptr, "the copy table has no prologue")) startCopy(prologue, kScenePrologue);
}
