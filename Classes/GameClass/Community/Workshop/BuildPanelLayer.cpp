/*
 * Joins the bag view to the four sub-panels and decides which of them is on show. Sub-panels are
 * built on first use and kept in subPanels, so each holds its own state while hidden. An item
 * picked in the bag reaches the current sub-panel through setSelectItemDB, and a tab or an outside
 * request goes through showSubPanel. The panel owns pending_, whose address the advancing and
 * compounding sub-panels share to pass an errand between them.
 */
#include "GameClass/Community/Workshop/BuildPanelLayer.h"

#include "GameClass/Community/Workshop/AdvancedLayer.h"
#include "GameClass/Community/Workshop/CompoundLayer.h"
#include "GameClass/Community/Workshop/EquipBuildBagLayer.h"
#include "GameClass/Community/Workshop/InheritLayer.h"
#include "GameClass/Community/Workshop/StrengthLayer.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/Gestures.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

bool BuildPanelLayer::init(_PanelData* data) {
    if (!MainPanelLayer::init(data) || !rootNode || !tabar) return false;
    currentTabId = kBuildStrength;
    detailContentNode = rootNode->part("detailContentNode");
    bagLayer = rootNode->part("bagContentNode")->add(EquipBuildBagLayer::create(), -1);
    bagLayer->callback = [this](const ItemDB* item) { setSelectItemDB(item); };

    tabButtons = taggedChildren<Button>(rootNode);
    for (Button* tab : tabButtons) tab->onClick([this, tab] { buttonClick(tab->tag() - kTabTagBase); });
    return true;
}

void BuildPanelLayer::showPanel(_PanelData* data) {
    MainPanelLayer::showPanel(data);
    const auto [subPanelId, roleId, wornPlace, act] = data->subIds;
    // A number outside 1 to 4, such as 0, keeps the tab that was open last.
    showSubPanel(subPanelId >= kBuildStrength && subPanelId <= kBuildCompound ? subPanelId : currentTabId);

    if (roleId < 1 || roleId > kRoleCount) return;
    selectTabarItemCallback(roleId);
    tabar->updateItemToggle(roleId);

    // The order matters: the sub-panel is on show and the bag has its hero before the worn item is
    // looked up, and the item is handed over before equipBuild acts on it.
    const ItemDB* worn = bagLayer->wornItemAt(wornPlace);
    if (!worn) return;
    setSelectItemDB(worn);
    if (act >= 1) currentSubLayer->equipBuild();
}

void BuildPanelLayer::selectTabarItemCallback(int roleId) {
    bagLayer->setRoleId(roleId);
}

void BuildPanelLayer::buttonClick(int subPanelId) {
    playNormalTouchSound();
    // Changing tabs by hand drops the errand. It is cleared before showSubPanel, whose setData
    // call would otherwise preset the errand's stone or hold on to the earlier item.
    pending_ = {};
    showSubPanel(subPanelId);
}

void BuildPanelLayer::setTabarBtnId(int subPanelId) {
    markPaleTabs(tabButtons, subPanelId);
}

void BuildPanelLayer::setSelectItemDB(const ItemDB* item) {
    logLine(format("setSelectItemDB currSubLayerId=%d", currentTabId));
    selectItemDB = item;
    // Compounding ignores the item, so it is not told. The choice is still stored above, and
    // showSubPanel hands it to the next tab that takes one.
    if (currentSubLayer && currentTabId != kBuildCompound) currentSubLayer->setData(item);
    pending_ = {};
}

BuildSubLayer* BuildPanelLayer::createSubPanel(int subPanelId) {
    logLine(format("createSubPanel subPanelId=%d", subPanelId));
    // The lookup uses contains because a bare subscript would insert a null entry, and the loop in
    // showSubPanel follows every pointer in the map. For the same reason a failed build is not
    // stored.
    if (subPanels.contains(subPanelId)) return subPanels[subPanelId];
    BuildSubLayer* subPanel = detailContentNode->add(buildSubPanel(subPanelId));
    if (subPanel) subPanels[subPanelId] = subPanel;
    return subPanel;
}

BuildSubLayer* BuildPanelLayer::buildSubPanel(int subPanelId) {
    switch (subPanelId) {
        case kBuildStrength: return StrengthLayer::create();
        case kBuildInherit: return InheritLayer::create(bagLayer);
        case kBuildAdvanced: {
            auto* advancing = AdvancedLayer::create(&pending_);
            advancing->callback = [this](bool) { bagLayer->refreshData(); };
            return advancing;
        }
        case kBuildCompound: return CompoundLayer::create(&pending_);
        default: return nullptr;
    }
}

void BuildPanelLayer::showSubPanel(int subPanelId) {
    logLine(format("showSubPanel subPanelId=%d", subPanelId));
    BuildSubLayer* shown = createSubPanel(subPanelId);
    if (!shown) return;
    // The current tab changes only once its sub-panel exists, so an unknown number leaves the old
    // one in place.
    currentTabId = subPanelId;
    currentSubLayer = shown;
    for (const auto& [id, subPanel] : subPanels) subPanel->setVisible(subPanel == shown);

    bagLayer->setMaskItemBox({});
    shown->setData(subPanelId == kBuildInherit ? nullptr : selectItemDB.get());

    // Compounding has its own list of stones, so the bag and the hero tabs are hidden for it.
    const bool worksOnItems = subPanelId != kBuildCompound;
    bagLayer->setVisible(worksOnItems);
    tabar->setVisible(worksOnItems);
    if (worksOnItems) {
        bagLayer->enableBag(subPanelId != kBuildStrength);
        bagLayer->setSubPanelId(subPanelId);
    }
    setTabarBtnId(subPanelId);
}
