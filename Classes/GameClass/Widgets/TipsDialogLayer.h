/// The shared yes-or-no dialog. It is on screen from `create` on, and a touch outside closes it unanswered.
#pragma once

#include <functional>

#include "GameClass/Widgets/ZupLayer.h"

namespace engine {
class Widget;
}

class TipsDialogLayer : public ZupLayer {
public:
    TipsDialogLayer() : ZupLayer("TipsDialogLayer") {}
    static TipsDialogLayer* create() { return engine::create<TipsDialogLayer>(); }
    /// A filled-in dialog that both buttons close; confirming also calls `onConfirm`, if there is one.
    static TipsDialogLayer* ask(std::string title, std::string content, std::function<void()> onConfirm = {});
    bool init() override;

    void setTitleAndContent(std::string title, std::string content);
    /// Grows out of a window point, and shrinks back into it when a button closes it.
    void startAction(engine::Vec2 from);
    void destory() { closeWithSound(); }

    /// Called once at most, with true for confirm. While it is empty the buttons do nothing.
    std::function<void(TipsDialogLayer*, bool)> callback;

protected:
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void buttonClick(engine::Widget* sender, engine::TouchPhase phase);

    engine::Widget* confirmBtn = nullptr;
    engine::Vec2 startPoint;
    bool animated = false;
    bool answered_ = false;
};
