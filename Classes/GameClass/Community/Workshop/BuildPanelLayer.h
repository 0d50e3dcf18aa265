/// The hub's workshop: the bag view on the left and one of four sub-panels.
///
/// Its sub-selection is: the sub-panel, the hero, the place in the row of worn items, and 1 to act at once.
#pragma once

#include <map>

#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/Community/Workshop/BuildSubLayer.h"

class EquipBuildBagLayer;

class BuildPanelLayer : public MainPanelLayer {
public:
    static BuildPanelLayer* create(_PanelData* data) { return engine::create<BuildPanelLayer>(data); }
    bool init(_PanelData* data) override;
    void showPanel(_PanelData* data) override;
    void selectTabarItemCallback(int roleId) override;
    /// The workshop never has a red dot.
    void updateNeedDeal() override {}

private:
    void buttonClick(int subPanelId);
    void setTabarBtnId(int subPanelId);
    void setSelectItemDB(const ItemDB* item);
    BuildSubLayer* createSubPanel(int subPanelId);
    BuildSubLayer* buildSubPanel(int subPanelId);
    void showSubPanel(int subPanelId);

    std::map<int, BuildSubLayer*> subPanels;
    std::vector<engine::Button*> tabButtons;
    engine::Node* detailContentNode = nullptr;
    StoredItem selectItemDB;
    EquipBuildBagLayer* bagLayer = nullptr;
    BuildSubLayer* currentSubLayer = nullptr;
    PendingAdvance pending_;
};
