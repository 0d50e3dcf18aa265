/// The sub-panel that enchants the selected item and refines its runes. The card of slot N is named "runeN".
#pragma once

#include "GameClass/Community/Workshop/BuildSubLayer.h"
#include "GameClass/Community/Workshop/Rules/Enchanting.h"
#include "GameClass/Community/Workshop/WorkshopLook.h"

class StrengthLayer : public BuildSubLayer {
public:
    // Enchanting (StrengthLayer.cpp)

    StrengthLayer() : BuildSubLayer("StrengthLayer") {}
    static StrengthLayer* create() { return engine::create<StrengthLayer>(); }
    bool init() override;
    void setData(const ItemDB* item) override;
    void equipBuild() override;

private:
    /// This sub-panel's buttons make no touch sound.
    static void initButton(engine::Button* button, std::function<void()> action);
    void updateItem();
    void showAttributes(const ItemDB* item);
    void showStrengthEffect();

    // Refining (StrengthLayerRefine.cpp)

    void initSophistication();
    void updateSophistication();
    void addCard(const _StrPropertyData& rune, int index);
    void updateLockCount();
    bool onPropertyTouched(const engine::Touch& touch);
    void toggleLock(int slot);
    std::optional<RefinePrice> currentRefinePrice() const;
    void askSophistication();
    void sophistication();

    ItemBox* itemBox = nullptr;
    StoredItem itemDB;
    engine::Node* strengthNode = nullptr;
    engine::Button* strengthBtn = nullptr;
    engine::Node* sophisticationNode = nullptr;
    /// Missing refine stones are paid with gold.
    bool isUseGold = true;
    std::string attrName;
    std::vector<_StrPropertyData> propertyDatas;
    /// The locked slots; they last while the same item stays selected.
    std::set<int> lockMap;
};
