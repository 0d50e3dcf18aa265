/// The hub: the camp, a menu of eight panels, and a header with the player's level and gold.
#pragma once

#include <map>

#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/Tools/HubView.h"
#include "engine/scene/Scene.h"

namespace engine {
class Label;
class LoadingBar;
class Widget;
}  // namespace engine

class MainScene : public engine::Scene, public HubView {
public:
    static MainScene* create();
    ~MainScene() override;
    bool init();

    // Panels (MainScene.cpp)

    /// The one way to open a panel. Its own `showPanel` runs at once if it is already on screen, otherwise
    /// 0.1 s later; input is off until then.
    void showPanel(int panelId, int code) override;
    void showPanel(_PanelData* data);
    _PanelData* getPanelDataByPanelId(int panelId);
    void runLesson(int lesson) override;

    // The header (MainSceneHeader.cpp)

    void setGoldCoin(int gold) override;
    void setLevel(int level) override;
    void setExperience(int percent) override;
    void addGoldCoinWithEffect(engine::Vec2 start) override;
    void addItemToBagWithEffect(const ItemDB* item, engine::Vec2 start) override;
    void showGoldShortage() override;

    /// The live hub, or null.
    static inline MainScene* _mainScene = nullptr;
    /// The panel last asked for, which the next hub opens again.
    static inline int currentPanelId = 0;
    /// The panel on screen.
    _PanelData* currentPanel = nullptr;

protected:
    void onEnter() override;

private:
    void initMenuLayer();
    void menuBtnClick(engine::Widget* button, engine::TouchPhase phase);
    void setCurrentMenuItem(int panelId);
    void finishPanelSwitch();
    void slide(const _PanelData& from, const _PanelData& to);

    void initHeader();
    void countGold();

    std::map<int, _PanelData> panels;
    engine::Node* menuRoot = nullptr;
    engine::Node* selectionEffect = nullptr;
    engine::LoadingBar* expLoadingBar = nullptr;
    engine::Label* levelText = nullptr;
    engine::Label* goldCoinText = nullptr;
    /// Where flying gains end, in window coordinates.
    engine::Vec2 coinTarget;
    engine::Vec2 itemTarget;
    int goldTarget = 0;
    int goldShown = 0;
    int goldStep = 0;
};
