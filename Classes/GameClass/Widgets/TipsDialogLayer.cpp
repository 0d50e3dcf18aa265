/*
 * Asks a question and reports the answer once through `callback`. Both buttons lead to
 * `buttonClick`, which tells them apart by the sender, calls back and then closes the dialog, at
 * once or by shrinking if `startAction` was used. A touch outside closes it without calling back.
 */
#include "GameClass/Widgets/TipsDialogLayer.h"

#include "GameClass/Tools/Feedback.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {
constexpr float kPopSeconds = 0.3f;
}

TipsDialogLayer* TipsDialogLayer::ask(std::string title, std::string content,
                                      std::function<void()> onConfirm) {
    auto* dialog = create();
    dialog->setTitleAndContent(std::move(title), std::move(content));
    // Takes the place of `callback`, so setting that on the returned dialog drops `onConfirm`.
    dialog->callback = [onConfirm = std::move(onConfirm)](TipsDialogLayer*, bool confirmed) {
        if (confirmed && onConfirm) onConfirm();
    };
    return dialog;
}

bool TipsDialogLayer::init() {
    if (!ZupLayer::init()) return false;
    confirmBtn = rootNode->part<Widget>("confirmBtn");
    for (Widget* button : {confirmBtn, rootNode->part<Widget>("cancelBtn")}) {
        button->onTouch([this](Widget* sender, TouchPhase phase) { buttonClick(sender, phase); });
    }
    showModal(kDialogTag);
    addDimmer(-1);
    return true;
}

void TipsDialogLayer::setTitleAndContent(std::string title, std::string content) {
    rootNode->part<Label>("titleText")->setText(std::move(title));
    rootNode->part<Label>("contentText")->setText(std::move(content));
}

void TipsDialogLayer::startAction(Vec2 from) {
    animated = true;
    // The popup sits at the window's centre, and its content is placed relative to that: in a
    // window of 960 by 640, the point (700, 200) becomes (220, -120).
    startPoint = from - winSize.center();
    rootNode->setScale(0);
    rootNode->setPosition(startPoint);
    rootNode->run(together(scaleTo(kPopSeconds, 1), moveTo(kPopSeconds, {0, 0})));
}

void TipsDialogLayer::buttonClick(Widget* sender, TouchPhase phase) {
    if (!callback || answered_) return;
    setButtonEffect(sender, phase);
    if (phase != TouchPhase::Ended) return;

    // Set before the call, so that neither the callback nor a tap during the shrinking can give a
    // second answer.
    answered_ = true;
    callback(this, sender == confirmBtn);
    if (!animated) return destory();

    // Growing may still be under way, and would work against the shrinking.
    rootNode->stopActions();
    rootNode->run(sequence(together(scaleTo(kPopSeconds, 0), moveTo(kPopSeconds, startPoint)),
                           call([this] { destory(); })));
}

void TipsDialogLayer::onTouchEnded(const Touch& touch) {
    if (isOutside(touch, 260, 130)) destory();
}
