/// The result screen of a draw: one prize, or a grid of ten. The prizes are in the bag before it shows them.
#pragma once

#include <vector>

#include "GameClass/Tools/Storage/ItemDB.h"
#include "GameClass/Widgets/ZupLayer.h"

class ItemBoxLayer;
struct Coupon_t;

class TenExtractLayer : public ZupLayer {
public:
    TenExtractLayer() : ZupLayer("TenExtractLayer") {}
    /// Buys the ticket and joins the running scene. Null when the purchase did not go through.
    static TenExtractLayer* create(const Coupon_t* ticket) { return engine::create<TenExtractLayer>(ticket); }
    using ZupLayer::init;
    bool init(const Coupon_t* ticket);

private:
    void layOutGrid();
    /// Buys `curCoupon` and shows what it gave.
    bool createItem();
    void showResults(std::vector<ItemDB> resultItems);

    ItemBoxLayer* itemBoxLayer = nullptr;
    const Coupon_t* curCoupon = nullptr;
    bool singleResult = false;
};
