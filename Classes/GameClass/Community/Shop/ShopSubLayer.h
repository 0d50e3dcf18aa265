/// The base of a page of the shop.
#pragma once

#include "GameClass/Widgets/ZupLayer.h"

class ShopSubLayer : public ZupLayer {
public:
    /// Buys the page's n-th entry, counted from 1, if there is one.
    virtual void shopBuy(int n) = 0;

protected:
    using ZupLayer::ZupLayer;
};
