/// The base of the hub's eight panels. A panel is made when it is first shown and then kept, hidden, for as
/// long as the hub lives. PanelFactory.cpp says which class each id is.
#pragma once

#include <array>

#include "GameClass/Community/Hub/TabarLayer.h"

class MainPanelLayer;
class MainScene;
struct Panel_t;

/// Also the tag of the panel's menu button and its `ID` in the panel table.
enum KPanelId {
    kPanelCopy = 1,
    kPanelRole = 2,
    kPanelSkill = 3,
    kPanelBuild = 4,
    kPanelTask = 5,
    kPanelChest = 6,
    kPanelShop = 7,
    kPanelSpecial = 8,
};

/// Four numbers from 0 to 99 whose meaning is the panel's own; 0 selects nothing in particular.
using SubSelection = std::array<int, 4>;
/// Two digits each, the lowest first: 201 gives 1, 2, 0, 0.
SubSelection unpackSubSelection(int code);

/// What the hub knows of one panel.
struct _PanelData {
    int panelId = 0;
    SubSelection subIds{};  ///< Of the last opening.
    const Panel_t* panel = nullptr;
    MainScene* scene = nullptr;
    engine::Button* menuButton = nullptr;
    MainPanelLayer* layer = nullptr;  ///< Null until first shown.

    /// Puts or removes the red dot of the menu button.
    void setNeedDeal(bool needDeal) const;
};

class MainPanelLayer : public engine::Node, public TabarLayerDelegate {
public:
    /// Null for an unknown id, or when the panel cannot be built.
    static MainPanelLayer* createPanelLayer(_PanelData* data);

    /// Builds the hero tabs and loads the layout. An override calls it first.
    virtual bool init(_PanelData* data);
    /// Runs on every opening, with the sub-selection in `data->subIds`.
    virtual void showPanel(_PanelData* data);
    /// Makes the menu button's red dot follow `needDeal`.
    virtual void updateNeedDeal();

    /// Centred and scaled to the window; null when the panel table names no layout.
    engine::Node* rootNode = nullptr;
    /// Null for a panel without hero tabs.
    TabarLayer* tabar = nullptr;
    /// The panel's current tab, hero or sub-panel.
    int currentTabId = 0;

protected:
    int panelId = 0;
    engine::Size winSize;
    const Panel_t* panelConfig = nullptr;
    _PanelData* panelData = nullptr;
    bool needDeal = false;

private:
    void createPanelLayer();
    void addTabar();
};
