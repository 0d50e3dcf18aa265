/// The overlay that shows one lesson on the hub. Each step darkens all but one rectangle and waits for a
/// touch in it. The overlay takes that touch and opens the step's panel itself, so a lesson goes on whatever
/// state the control under it is in.
#pragma once

#include "GameClass/Widgets/ZupLayer.h"

struct Steps_t;
struct Tutorial_t;

class TutorialLayer : public ZupLayer {
public:
    /// Puts the manager's current lesson on the hub. Null without a hub or a step 1.
    static TutorialLayer* create() { return engine::create<TutorialLayer>(); }
    TutorialLayer();
    bool init() override;

    /// False between steps, when touches do nothing.
    bool awaitsTouch() const { return rootNode->isVisible(); }
    /// Leaves the hub and gives input back, without finishing the lesson.
    void dismiss();

    /// The step's uncovered area, in window coordinates.
    engine::Rect maskRect;

private:
    void initView();
    void onTouchEnded(const engine::Touch& touch) override;
    void openLessonPanel();
    bool goNextSteps();
    void doNextSteps();
    void showMask();
    void hideMask();
    void showTip();

    Tutorial_t* tutorialData = nullptr;
    const Steps_t* curSteps = nullptr;
    engine::Node* gestureHand = nullptr;
    engine::Node* gestureTouch = nullptr;
};
