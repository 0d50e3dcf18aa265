/// The popup that tells what an inheritance brought the target, and which runes a failure lost.
#pragma once

#include "GameClass/Community/Workshop/Rules/Inheriting.h"
#include "GameClass/Widgets/ZupLayer.h"

class InheritDialogLayer : public ZupLayer {
public:
    InheritDialogLayer() : ZupLayer("TipsDialogLayer") {}
    static InheritDialogLayer* create(const ItemDB& target, const InheritResult& result) {
        return engine::create<InheritDialogLayer>(target, result);
    }
    using ZupLayer::init;
    bool init(const ItemDB& target, const InheritResult& result);
    void destory() { closeWithSound(); }

protected:
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void addGain(const ItemDB& target, float y);
    void addLoss(const EnhanceSlot& rune, const std::string& attrName, float y);
    void buttonClick();
};
