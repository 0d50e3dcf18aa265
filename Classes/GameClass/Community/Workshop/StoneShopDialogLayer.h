/// A modal dialog that sells more of one kind of goods for gold.
#pragma once

#include <functional>

#include "GameClass/Tools/Storage/ItemDB.h"
#include "GameClass/Widgets/ZupLayer.h"
#include "engine/ui/Widget.h"

class StoneShopDialogLayer : public ZupLayer {
public:
    StoneShopDialogLayer() : ZupLayer("BuyStoneLayer") {}
    /// Shows the dialog for that stack. Null without one, or for goods that have no price.
    static StoneShopDialogLayer* create(const ItemDB* stack) {
        return engine::create<StoneShopDialogLayer>(stack);
    }
    using ZupLayer::init;
    bool init(const ItemDB* stack);

    /// Called with true after a purchase, just before the dialog closes.
    std::function<void(bool)> callback;

protected:
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void initStepButton(std::string_view name, int step);
    void startRepeat(int repeatStep);
    void stepByTap(int step);
    void textFieldEvent(engine::TextField::Event event);
    void updateShop();
    void buy();

    ItemDB item;
    engine::TextField* countTextField = nullptr;
    int count = 0;
    int price = 0;
    /// What the gold held at the opening pays for.
    int maxCount = 0;
};
