/// A popup that sets an item before an advance beside the same item after it.
#pragma once

#include "GameClass/Widgets/ZupLayer.h"

struct ItemDB;

class AdvancedDetailLayer : public ZupLayer {
public:
    AdvancedDetailLayer() : ZupLayer("AdvancedDetailLayer") {}
    static AdvancedDetailLayer* create(const ItemDB& before, const ItemDB& after) {
        return engine::create<AdvancedDetailLayer>(before, after);
    }
    using ZupLayer::init;
    bool init(const ItemDB& before, const ItemDB& after);

private:
    void showSide(const std::string& side, const ItemDB& item);
};
