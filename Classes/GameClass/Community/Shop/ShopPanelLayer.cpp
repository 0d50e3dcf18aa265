/*
 * Hosts the ticket page created in `init` and passes it the second sub-selection whenever the
 * panel is shown.
 */
#include "GameClass/Community/Shop/ShopPanelLayer.h"

#include "GameClass/Community/Shop/CouponLayer.h"

bool ShopPanelLayer::init(_PanelData* data) {
    if (!MainPanelLayer::init(data) || !rootNode) return false;
    curSubLayer = rootNode->part("contentNode")->add(CouponLayer::create());
    return true;
}

void ShopPanelLayer::showPanel(_PanelData* data) {
    curSubLayer->shopBuy(data->subIds[1]);
    updateNeedDeal();
}
