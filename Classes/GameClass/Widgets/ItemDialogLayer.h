/// Congratulates the player on one item.
#pragma once

#include "GameClass/Widgets/ZupLayer.h"

struct ItemDB;

class ItemDialogLayer : public ZupLayer {
public:
    ItemDialogLayer() : ZupLayer("ItemDialogLayer") {}
    /// Null without an item, or for one that the item table lacks.
    static ItemDialogLayer* create(const ItemDB* item) { return engine::create<ItemDialogLayer>(item); }
    using ZupLayer::init;
    bool init(const ItemDB* item);

protected:
    void onTouchEnded(const engine::Touch& touch) override;
};
