/*
 * Builds what the hub's panels have in common. The panel's table entry decides which parts it
 * gets: hero tabs, a layout, or both. The panel keeps the pointer to the record it was built from
 * and checks it again on opening, so that record must stay at the same address for as long as the
 * panel lives.
 */
#include "GameClass/Community/Hub/MainPanelLayer.h"

#include "GameClass/Config/PanelConfig.h"
#include "GameClass/Widgets/Gestures.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

using namespace engine;

SubSelection unpackSubSelection(int code) {
    SubSelection subIds{};
    for (int& subId : subIds) {
        // Digits past the eighth are dropped: 1234567890 gives 90, 78, 56, 34.
        subId = code % 100;
        code /= 100;
    }
    return subIds;
}

void _PanelData::setNeedDeal(bool needDeal) const {
    setRedDot(menuButton, needDeal, {85, 85});
}

bool MainPanelLayer::init(_PanelData* data) {
    panelData = data;
    panelConfig = data->panel;
    panelId = data->panelId;
    winSize = windowSize();
    createPanelLayer();
    return true;
}

void MainPanelLayer::createPanelLayer() {
    if (!panelConfig->tabs.empty()) addTabar();
    if (!panelConfig->cssFile.empty()) {
        rootNode = add(loadLayout(panelConfig->cssFile));
        rootNode->setPosition(winSize.center());
        rootNode->setScale(designScale());
    }
}

void MainPanelLayer::addTabar() {
    // The high z keeps the tabs above the layout, which is added after them.
    tabar = add(TabarLayer::create(), 1000);
    tabar->setPosition(winSize.center() + Vec2{-453, 245} * designScale());
    tabar->setScale(designScale());
    for (const auto& [id, tab] : panelConfig->tabs) tabar->appendTabItem(&tab);
    tabar->updateItemToggle(1);
    tabar->delegate = this;
}

void MainPanelLayer::showPanel(_PanelData* data) {
    expect(data == panelData, "MainPanelLayer::showPanel panelData!=_panelData");
}

void MainPanelLayer::updateNeedDeal() {
    panelData->setNeedDeal(needDeal);
}
