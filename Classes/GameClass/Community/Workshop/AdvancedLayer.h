/// The sub-panel that raises the selected item's quality by one step.
#pragma once

#include "GameClass/Community/Workshop/BuildSubLayer.h"
#include "GameClass/Community/Workshop/WorkshopLook.h"

class AdvancedLayer : public BuildSubLayer {
public:
    AdvancedLayer() : BuildSubLayer("AdvancedLayer") {}
    static AdvancedLayer* create(PendingAdvance* pending) { return engine::create<AdvancedLayer>(pending); }
    using BuildSubLayer::init;
    bool init(PendingAdvance* pending);
    /// On the way back from compounding the item stays, whatever is passed.
    void setData(const ItemDB* item) override;
    void equipBuild() override;

    /// Called with true after every advance.
    std::function<void(bool)> callback;

private:
    void updateItem();
    void showPrice();
    void showAttributes(const ItemDB& item, const ItemDB& preview);
    void createPropertyLabels(engine::Node* node, const ItemDB& item);
    /// The next quality's record, or the item's own at the top.
    const STAdvanced_t* shownRecord() const;

    void offerCompounding(const STAdvanced_t& step);
    void openStoneShop();

    void showAdvancedEffect(int oldValue);
    void countUp();
    void showMainLine(int value);

    ItemBox* preItemBox = nullptr;
    ItemBox* nextItemBox = nullptr;
    engine::Node* preLabelNode = nullptr;
    engine::Node* nextLabelNode = nullptr;
    engine::Label* preLabel = nullptr;
    engine::Button* strengthBtn = nullptr;
    StoredItem itemDB;
    /// The main attribute as shown, and as it is.
    int countValue = 0;
    int countTarget = 0;
    PendingAdvance* pending_ = nullptr;
};
