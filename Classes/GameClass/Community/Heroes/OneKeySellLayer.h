/// The popup that sells everything of the ticked kinds and qualities that no hero wears.
#pragma once

#include <functional>

#include "GameClass/Community/Heroes/Gear.h"
#include "GameClass/Widgets/ZupLayer.h"

namespace engine {
class CheckBox;
}

class ItemBoxLayer;

class OneKeySellLayer : public ZupLayer {
public:
    OneKeySellLayer() : ZupLayer("OneKeySellLayer") {}
    /// Joins the running scene.
    static OneKeySellLayer* create() { return engine::create<OneKeySellLayer>(); }
    bool init() override;

    /// Called as the popup closes, with whether anything was sold.
    std::function<void(OneKeySellLayer*, bool)> callback;

protected:
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void bindToggle(engine::CheckBox* box, int& mask, int bit);
    void refreshItems();
    void onSellAllClick();
    void onSellConfirmed();
    void closeLayer();

    ItemBoxLayer* itemBoxLayer = nullptr;
    std::vector<int> sellItemIds_;
    int qualityMask = qualityBit(0);
    int kindMask = kSellEquipment;
    bool isSold = false;
};
