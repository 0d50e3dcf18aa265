/// The hub's shop. It has one page; a second sub-selection of n buys that page's n-th ticket on opening.
#pragma once

#include "GameClass/Community/Hub/MainPanelLayer.h"

class ShopSubLayer;

class ShopPanelLayer : public MainPanelLayer {
public:
    static ShopPanelLayer* create(_PanelData* data) { return engine::create<ShopPanelLayer>(data); }
    bool init(_PanelData* data) override;
    void showPanel(_PanelData* data) override;

private:
    ShopSubLayer* curSubLayer = nullptr;
};
