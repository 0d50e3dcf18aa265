/// The victory screen of a copy. Making it grants and saves the rewards of the current battle.
#pragma once

#include "engine/scene/Scene.h"

class BattleLayer;

class BattleEndPanel : public engine::Scene {
public:
    static BattleEndPanel* create() { return engine::create<BattleEndPanel>(); }
    bool init();

private:
    void saveRewards();
    void showStars();
    void showFigures();
    void showItems();
    void bindButtons();

    BattleLayer* battle_ = nullptr;
    int missionTime = 0;
    int starNum = 0;
    engine::Node* rootNode = nullptr;
};
