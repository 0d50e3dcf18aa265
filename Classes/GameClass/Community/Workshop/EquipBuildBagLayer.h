/// The workshop's left half: what one hero wears, and below it that hero's bag.
#pragma once

#include <functional>

#include "GameClass/Community/Workshop/Rules/Supplies.h"
#include "GameClass/Widgets/ZupLayer.h"

class ItemBoxLayer;

class EquipBuildBagLayer : public ZupLayer {
public:
    EquipBuildBagLayer() : ZupLayer("EquipBuildBagLayer") {}
    static EquipBuildBagLayer* create() { return engine::create<EquipBuildBagLayer>(); }
    bool init() override;

    /// Lists that hero's items; the selection stays.
    void setRoleId(int id);
    void refreshData() { setRoleId(roleId); }
    /// Lists again and, except for inheriting, selects the first item.
    void setSubPanelId(int subPanelId);
    /// Shows or hides the bag; the worn row always stays.
    void enableBag(bool shown);
    /// Puts a lock on the boxes of these items, in this listing and in later ones.
    void setMaskItemBox(std::vector<StoredItem> items);
    /// Counted from 1 along the worn row; null beyond it.
    const ItemDB* wornItemAt(int place) const;

    /// An item has been selected. It is the box's copy.
    std::function<void(const ItemDB*)> callback;

private:
    ItemBoxLayer* addGrid(engine::Node* view, engine::Vec2 position);
    void setSelectItemDB(const ItemDB* item);
    void selectFirstItem();
    void showMarks();

    ItemBoxLayer* bagItemBoxLayer = nullptr;
    ItemBoxLayer* equipItemBoxLayer = nullptr;
    engine::Node* bagNameText = nullptr;
    engine::Node* bagScrollView = nullptr;
    int roleId = 1;
    std::vector<StoredItem> marked_;
};
