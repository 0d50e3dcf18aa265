/*
 * Opens one hub panel by calling the hub scene instead of touching it, after entering the hub when
 * it is not running.
 */
#include "tools/playtest/Panels.h"

#include "GameClass/Community/Hub/MainScene.h"
#include "GameManager.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Playtest.h"

bool openPanel(Playtest& game, int panelId, int code) {
    constexpr int kMenuSlideFrames = 61;
    constexpr int kSettleFrames = 45;

    skipIntroductions();
    auto* manager = GameManager::sharedInstance();
    if (!HubView::running()) {
        manager->replaceScene(kSceneMain, 0);
        game.wait(kMenuSlideFrames);
    }
    MainScene* hub = manager->currentMainScene;
    const _PanelData* panel = hub->getPanelDataByPanelId(panelId);
    hub->showPanel(panelId, code);
    // The record is null for an unknown id, and its layer is read only after `showPanel`.
    const bool opened = panel && panel->layer;
    game.wait(kSettleFrames);
    return opened;
}
