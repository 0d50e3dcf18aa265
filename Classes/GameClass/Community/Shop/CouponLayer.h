/// The shop's page of draw tickets, sold for gold.
#pragma once

#include <vector>

#include "GameClass/Community/Shop/ShopSubLayer.h"

struct Coupon_t;

class CouponLayer : public ShopSubLayer {
public:
    CouponLayer() : ShopSubLayer("CouponLayer") {}
    static CouponLayer* create() { return engine::create<CouponLayer>(); }
    bool init() override;
    void shopBuy(int n) override;

private:
    /// The tickets that have a cell in the layout, in order.
    std::vector<const Coupon_t*> tickets_;
};
