/*
 * Plays a lesson's steps one after another, with input switched off in between. `goNextSteps`
 * picks the step and sets a timer, which leads to `showMask` for a step that waits for a touch or
 * straight to `doNextSteps` for an automatic one. `doNextSteps` opens the step's panel and moves
 * on, or ends the lesson and tells the manager. The mask's visibility doubles as the sign that a
 * touch is awaited.
 */
#include "GameClass/Community/Tutorial/TutorialLayer.h"

#include <algorithm>

#include "GameClass/Community/Hub/MainScene.h"
#include "GameClass/Community/Tutorial/TutorialManager.h"
#include "GameClass/Config/TutorialConfig.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/Gestures.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// Shorter than the gap before a step, so the lesson's panel is asked for before the first
// highlight looks up its control.
constexpr float kOpeningSeconds = 0.2f;
constexpr float kStepGapSeconds = 0.4f;
constexpr float kRimWidth = 6;
/// How far below the highlight's centre the hand reaches.
constexpr float kHandReach = 96;
constexpr float kTipGap = 24;
constexpr float kTipMargin = 10;

// Two of the point types scale with the design and the others are taken as they are; all but
// `kPointFromCorner` start at the window's centre. From the corner at scale 2, point {100, 50} and
// size 200 by 80 become {200, 100} and 400 by 160.
Rect rectOf(const Steps_t& step, Size window) {
    const bool scaled = step.pointType == kPointFromCentre || step.pointType == kPointFromCorner;
    const float scale = scaled ? designScale() : 1;
    const Vec2 from = step.pointType == kPointFromCorner ? Vec2{} : window.center();
    return {from + Vec2{step.pointX, step.pointY} * scale, Size{step.width, step.height} * scale};
}

void place(Node* node, const Rect& rect) {
    node->setPosition(rect.origin());
    node->setSize(rect.size());
}

void openPanel(int panelId, int code) {
    if (panelId > 0) MainScene::_mainScene->showPanel(panelId, code);
}

}  // namespace

TutorialLayer::TutorialLayer() : ZupLayer("TutorialLayer") {}

bool TutorialLayer::init() {
    tutorialData = TutorialManager::getInstance()->curTutorial;
    if (!MainScene::_mainScene || !tutorialData || !ZupLayer::init()) return false;
    initView();
    // `goNextSteps` counts up before it looks, so 0 leads to step 1. Without a step 1 it fails
    // before switching input off and before the overlay joins the hub, so nothing has to be
    // undone.
    tutorialData->curStep = 0;
    if (!goNextSteps()) return false;

    setTag(kTutorialTag);
    MainScene::_mainScene->add(this, kTutorialTag);
    enableEvent();
    timers().after("TutorialLayer3", kOpeningSeconds, [this] { openLessonPanel(); });
    return true;
}

void TutorialLayer::initView() {
    gestureTouch = rootNode->part("gestureTouch");
    gestureHand = rootNode->part("gestureHand");
    hideMask();
}

void TutorialLayer::openLessonPanel() {
    // A card or dialog left open would lie over the controls that the lesson points at.
    for (const int tag : kHubPopupTags) {
        while (Node* popup = parent()->child(tag)) popup->remove();
    }
    openPanel(tutorialData->panelId, tutorialData->subPanelId);
}

void TutorialLayer::onTouchEnded(const Touch& touch) {
    // A panel switch gives input back before the next highlight shows.
    if (!awaitsTouch() || !maskRect.contains(touch.location)) return;
    playNormalTouchSound();
    doNextSteps();
}

bool TutorialLayer::goNextSteps() {
    // Steps must be numbered without gaps: with 1, 2 and 4 the lesson ends after 2.
    const auto step = tutorialData->steps.find(++tutorialData->curStep);
    if (step == tutorialData->steps.end()) return false;

    // Stays off until `showMask` or `dismiss` turns it on again, so nothing on the hub can be
    // touched between steps.
    input().setEnabled(false);
    curSteps = &step->second;
    if (curSteps->isAutoSteps == 1) {
        timers().after("TutorialLayer5", kStepGapSeconds, [this] { doNextSteps(); });
    } else {
        timers().after("TutorialLayer", kStepGapSeconds, [this] { showMask(); });
    }
    return true;
}

void TutorialLayer::doNextSteps() {
    // Opens the panel of the step just finished; the call to `goNextSteps` then replaces
    // `curSteps`.
    openPanel(curSteps->panelId, curSteps->subPanelId);
    if (goNextSteps()) return hideMask();
    // Has to come before the manager is told, because closing may start the next lesson at once,
    // and that needs a hub without an overlay.
    dismiss();
    TutorialManager::getInstance()->closeTuturial(static_cast<kTutorialIdMask>(tutorialData->id));
}

void TutorialLayer::dismiss() {
    remove();
    input().setEnabled(true);
}

void TutorialLayer::showMask() {
    // A named control is measured anew at each step, so the highlight fits wherever it now lies.
    // The configured rectangle serves when no name is given or no such child is found.
    const Node* control = curSteps->follows.empty() ? nullptr : parent()->child(curSteps->follows);
    maskRect = control ? control->boxInWindow() : rectOf(*curSteps, winSize);

    const auto [x, y, width, height] = maskRect;
    const auto [across, up] = winSize;
    // Each mask is as large as the window on the side facing away from the gap. The side masks
    // take the full height and the other two just the gap's width, so that they do not overlap and
    // darken twice. In a 960 wide window with a gap from x 100 to 150, the left mask spans -860 to
    // 100 and the right one starts at 150.
    place(rootNode->part("leftMask"), {x - across, 0, across, up});
    place(rootNode->part("rightMask"), {maskRect.maxX(), 0, across, up});
    place(rootNode->part("bottomMask"), {x, y - up, width, up});
    place(rootNode->part("topMask"), {x, maskRect.maxY(), width, up});
    place(rootNode->part("lessonHighlight"),
          {x - kRimWidth, y - kRimWidth, width + 2 * kRimWidth, height + 2 * kRimWidth});
    showTip();

    const Vec2 centre = maskRect.center();
    gestureHand->setPosition(centre);
    gestureHand->run(forever(sequence(moveTo(0.2f, centre), moveTo(0.4f, centre + Vec2{15, -15}))));
    gestureTouch->setPosition(centre);
    gestureTouch->setScale(0.01f);
    gestureTouch->run(forever(sequence(scaleTo(0.2f, 0.01f), scaleTo(0.4f, 1.1f), scaleTo(0, 0.01f))));
    rootNode->setVisible(true);

    // Off first, so that a finger put down before the highlight showed does not count.
    input().setEnabled(false);
    input().setEnabled(true);
}

void TutorialLayer::hideMask() {
    rootNode->setVisible(false);
    // The loops run forever, so without this the next `showMask` would start a second pair on top
    // of them.
    gestureHand->stopActions();
    gestureTouch->stopActions();
}

void TutorialLayer::showTip() {
    Node* tip = rootNode->part("lessonTip");
    tip->setVisible(!curSteps->text.empty());
    tip->part<Label>("tipText")->setText(curSteps->text);

    const Vec2 centre = maskRect.center();
    const float above = maskRect.maxY() + kTipGap;
    // Clears both the highlight and the hand. For a gap from y 440 to 520 and a tip 100 high, the
    // lower of 416 and 384 counts, which puts the tip at 284. In a window 640 high that place is
    // used, as above would need 544 + 100 + 10 = 654.
    const float below = std::min(maskRect.minY() - kTipGap, centre.y - kHandReach) - tip->height();
    const bool fitsAbove = above + tip->height() + kTipMargin <= winSize.height;
    const float rightmost = winSize.width - tip->width() - kTipMargin;
    // The left margin is applied last and wins, so a tip too wide for the window still shows its
    // beginning.
    tip->setPosition({std::max(kTipMargin, std::min(centre.x - tip->width() / 2, rightmost)),
                      fitsAbove ? above : std::max(kTipMargin, below)});
}
