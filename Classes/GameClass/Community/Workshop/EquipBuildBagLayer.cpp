/*
 * Lists a hero's worn items in one row and the spare ones in a grid below, and passes the item of
 * a tapped or preselected box to `callback`. Each listing goes through setRoleId, which fills both
 * grids and then sets the locks again from marked_. The locks therefore outlast a refresh or a
 * change of hero, until setMaskItemBox replaces the list. The grids are made in init, so it must
 * have succeeded before the other methods are called.
 */
#include "GameClass/Community/Workshop/EquipBuildBagLayer.h"

#include <algorithm>

#include "GameClass/Community/Workshop/BuildSubLayer.h"
#include "GameClass/Community/Workshop/Rules/BagOrder.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/Widgets/ItemBoxLayer.h"

using namespace engine;

namespace {

constexpr int kColumns = 4;
constexpr int kMinBagRows = 4;
constexpr Size kCellSize{100, 100};

}  // namespace

bool EquipBuildBagLayer::init() {
    if (!ZupLayer::init()) return false;
    bagNameText = rootNode->part("bagNameText");
    bagScrollView = rootNode->part("bagWindow/bagScrollView");
    bagItemBoxLayer = addGrid(bagScrollView, {-5, 0});
    bagItemBoxLayer->setMinRow(kMinBagRows);

    equipItemBoxLayer = addGrid(rootNode->part("equipScrollView"), {-5, 10});
    // wornItems gives at most four items, one of each kind, and kColumns is four, so a single row
    // holds them all.
    equipItemBoxLayer->setMinRow(1);
    equipItemBoxLayer->setMaxRow(1);
    equipItemBoxLayer->setForceScroll(false);
    return true;
}

ItemBoxLayer* EquipBuildBagLayer::addGrid(Node* view, Vec2 position) {
    ItemBoxLayer* grid = view->add(ItemBoxLayer::create());
    grid->setPosition(position);
    grid->setMaxColumn(kColumns);
    grid->setViewSizeAndItemSize(view->size(), kCellSize);
    grid->callback = [this](ItemBox*, const ItemDB* item) { setSelectItemDB(item); };
    return grid;
}

// An unknown id leaves both the listing and roleId as they were, so a later refreshData still
// lists the last hero found.
void EquipBuildBagLayer::setRoleId(int id) {
    const RoleDB* role = RoleDBData::sharedInstance()->getRole(id);
    if (!role) return;
    roleId = id;
    equipItemBoxLayer->addItemBoxs(wornItems(*role));
    bagItemBoxLayer->addItemBoxs(workshopBag(*role));
    showMarks();
}

void EquipBuildBagLayer::setSubPanelId(int subPanelId) {
    refreshData();
    if (subPanelId != kBuildInherit) selectFirstItem();
}

// The worn row comes first. With both grids empty nothing is selected and `callback` is not
// called.
void EquipBuildBagLayer::selectFirstItem() {
    for (const ItemBoxLayer* grid : {equipItemBoxLayer, bagItemBoxLayer}) {
        const auto& boxes = grid->getItemBoxsVector();
        if (!boxes.empty()) return setSelectItemDB(boxes.front()->getItemDB());
    }
}

void EquipBuildBagLayer::setSelectItemDB(const ItemDB* item) {
    if (callback) callback(item);
}

void EquipBuildBagLayer::enableBag(bool shown) {
    bagScrollView->setVisible(shown);
    bagNameText->setVisible(shown);
}

void EquipBuildBagLayer::setMaskItemBox(std::vector<StoredItem> items) {
    marked_ = std::move(items);
    showMarks();
}

void EquipBuildBagLayer::showMarks() {
    for (const ItemBoxLayer* grid : {equipItemBoxLayer, bagItemBoxLayer}) {
        for (ItemBox* box : grid->getItemBoxsVector()) {
            // Items are matched by id because a box holds its own copy, whose address would
            // differ. Null entries match nothing, and a box that is no longer marked loses its
            // lock.
            box->setLock(std::ranges::any_of(
                marked_, [box](const ItemDB* item) { return item && item->id == box->getItemDB()->id; }));
        }
    }
}

// wornItems leaves out empty slots, so the places close up: for a hero without a weapon, place 1
// is the armour.
const ItemDB* EquipBuildBagLayer::wornItemAt(int place) const {
    const auto& boxes = equipItemBoxLayer->getItemBoxsVector();
    return place >= 1 && place <= std::ssize(boxes) ? boxes[place - 1]->getItemDB() : nullptr;
}
