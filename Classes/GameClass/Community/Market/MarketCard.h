/// One card of the black market, centred on its position.
#pragma once

#include <functional>

#include "GameClass/Community/Market/Offers.h"
#include "engine/scene/Node.h"

class ItemBox;

class MarketCard : public engine::Node {
public:
    static MarketCard* create(std::function<void()> onBuy) {
        return engine::create<MarketCard>(std::move(onBuy));
    }
    bool init(std::function<void()> onBuy);

    void show(const Offer& offer);
    /// Turns edge-on, changes to the offer and turns back from the other side.
    void flipTo(const Offer& offer);
    const engine::Node* buyButton() const { return face_->part("buyButton"); }

private:
    void setChestItemData(const Offer& offer);
    void describe(const Offer& offer);

    /// The layout. The press effect stops its actions, so it is the card around it that flips.
    engine::Node* face_ = nullptr;
    ItemBox* itemBox_ = nullptr;
};
