/// The sub-panel that passes the runes of a source item on to a target of the same kind.
#pragma once

#include "GameClass/Community/Workshop/BuildSubLayer.h"
#include "GameClass/Community/Workshop/Rules/Inheriting.h"
#include "GameClass/Community/Workshop/WorkshopLook.h"

class EquipBuildBagLayer;

class InheritLayer : public BuildSubLayer {
public:
    InheritLayer() : BuildSubLayer("InheritLayer") {}
    /// The chosen pair is marked in `bag`.
    static InheritLayer* create(EquipBuildBagLayer* bag) { return engine::create<InheritLayer>(bag); }
    using BuildSubLayer::init;
    bool init(EquipBuildBagLayer* bag);
    /// Offers the item as the source or, once there is one, as the target.
    void setData(const ItemDB* item) override;
    void equipBuild() override;

private:
    ItemBox* addPairBox(const std::string& side, StoredItem& chosen);
    void offer(const ItemDB& item);
    void updateItem();
    void showSide(const std::string& side, ItemBox* box, const ItemDB* item);
    void setInheritType(KInheritType type);
    const STTransfer* transferData() const;
    /// Tells the player which of the two is missing.
    bool checkPairChosen() const;
    void buttonClick();

    KInheritType inheritType = kInheritByGold;
    ItemBox* preItemBox = nullptr;
    ItemBox* nextItemBox = nullptr;
    StoredItem preItemDB;
    StoredItem nextItemDB;
    engine::Node* stoneNode = nullptr;
    engine::Node* coinNode = nullptr;
    engine::CheckBox* goinCoinCheckBox = nullptr;
    engine::CheckBox* stoneCheckBox = nullptr;
    EquipBuildBagLayer* bagLayer = nullptr;
};
