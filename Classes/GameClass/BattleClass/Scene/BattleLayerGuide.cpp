/*
 * Runs the lesson that teaches the player to drink a health potion. updataYindao waits until the
 * hero is at half health with a potion in stock, then pauses the map, shades the window except for
 * the potion button and shows a gesture there. onTDTouchBegan holds back touches until that button
 * is hit, then lifts the shade and resumes. creatYindaoUI has to run first, as the other methods
 * use its nodes.
 */
#include <initializer_list>

#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

constexpr int kShadeZ = 8;
// Above the shade, so that the gesture and the tip aren't dimmed.
constexpr int kHintZ = 9;
constexpr Color kShade = kBlack.withAlpha(128);

Node* makeGesture() {
    Node* gesture = Node::create();
    gesture->setName("gesture");
    Sprite* pulse = gesture->add(Sprite::create("res/Panel/MainPanel/gesture_touch.png"));
    // Grows for half a second and then snaps back to nothing. The loops run on the children, which
    // leaves the gesture node itself free to be placed.
    pulse->run(forever(sequence(scaleTo(0.5f, 0.6f), scaleTo(0, 0))));
    Sprite* hand = gesture->add(Sprite::create("res/Panel/MainPanel/gesture_hand.png"));
    hand->setName("hand");
    hand->setAnchor({0.1f, 0.9f});
    hand->run(forever(sequence(moveTo(0.2f, {15, -15}), moveTo(0.3f, {}))));
    return gesture;
}

void slide(Node* shade, float seconds, Vec2 position, float scaleX) {
    // An earlier slide that went on running would pull the shade away from its new place.
    shade->stopActions();
    if (seconds > 0) {
        shade->run(together(moveTo(seconds, position), scaleTo(seconds, scaleX, 1)));
    } else {
        shade->setPosition(position);
        shade->setScaleX(scaleX);
    }
}

}  // namespace

void BattleLayer::creatYindaoUI() {
    const auto makeShade = [this](Vec2 anchor) {
        ColorLayer* shade = add(ColorLayer::create(kShade), kShadeZ);
        shade->setName("shade");
        shade->setIgnoresAnchor(false);
        shade->setAnchor(anchor);
        return shade;
    };
    // Each shade is anchored at the edge that borders the hole: {1, 0.5} makes a position mean the
    // middle of grayLeft's right edge. showGrayLayer relies on this and places the shades by the
    // hole's corners and sides.
    grayLeft = makeShade({1, 0.5f});
    grayRight = makeShade({0, 0.5f});
    grayTop = makeShade({0, 0});
    grayBottom = makeShade({0, 1});
    hideGrayLayer();

    gestureNode = add(makeGesture(), kHintZ);
    gestureNode->setVisible(false);
    tipNode = add(loadLayout("zub/BattleUI/BattlePrologueText.zub"), kHintZ);
    tipNode->setPosition({windowSize().width / 2, 480});
    tipNode->setVisible(false);
    tipStr = tipNode->part<Label>("tipStr");

    // A menu's buttons must answer whatever lesson lies under it.
    listen({.began = [this](const Touch& touch) { return !modalLayer && onTDTouchBegan(touch); },
            .priority = -1});
}

// Pairs with showGuideAgain. Hiding twice in a row would record the nodes as hidden, and they
// would stay so afterwards.
void BattleLayer::hideGuideUnderMenu() {
    guideUnderMenu_.clear();
    for (Node* node :
         std::initializer_list<Node*>{grayLeft, grayRight, grayTop, grayBottom, gestureNode, tipNode}) {
        guideUnderMenu_.emplace_back(node, node->isVisible());
        node->setVisible(false);
    }
}

void BattleLayer::showGuideAgain() {
    for (const auto& [node, shown] : guideUnderMenu_) node->setVisible(shown);
    guideUnderMenu_.clear();
}

void BattleLayer::showGrayLayer(float seconds, const Rect& hole) {
    const Size window = windowSize();
    // In a window of 960 by 640, a hole at (100, 50) of 96 by 80 gives 0.1. The top and bottom
    // shades cover only the hole's column, from y 130 up and from y 50 down, while the side shades
    // take the full height left of 100 and right of 196. As none overlap, the half-transparent
    // black is equally dark throughout.
    const float columnScale = hole.width / window.width;
    slide(grayBottom, seconds, hole.origin(), columnScale);
    slide(grayTop, seconds, {hole.minX(), hole.maxY()}, columnScale);
    slide(grayLeft, seconds, {hole.minX(), window.height / 2}, 1);
    slide(grayRight, seconds, {hole.maxX(), window.height / 2}, 1);
    grayShown = true;
}

void BattleLayer::hideGrayLayer() {
    // A hole as large as the window pushes the shades just past its edges, from where the next
    // call can slide them in. showGrayLayer sets grayShown, so it must be cleared afterwards.
    showGrayLayer(0, {Vec2{}, windowSize()});
    grayShown = false;
}

void BattleLayer::holdMap() {
    pauseBattle(mapRoot);
    battleState = kBattlePaused;
}

// Sets the running state whatever came before, so it belongs only after holdMap.
void BattleLayer::releaseMap() {
    resumeBattle(mapRoot);
    battleState = kBattleRunning;
}

void BattleLayer::updataYindao() {
    // Health of exactly half counts: with a maximum of 200, 100 starts the lesson and 101 doesn't.
    // The paused state set by holdMap also keeps it from starting twice.
    if (battleState != kBattleRunning || hero->HP <= 0 || hero->HP > hero->maxHP / 2) return;
    if (settings::getBool(kPotionHintSeen)) return;
    const ItemDB* potions = potionStack(kItemIdHpPotion);
    if (!potions || potions->count < 1) return;

    holdMap();
    // Stored when the lesson appears, not when the potion is drunk, so leaving the battle midway
    // doesn't bring it back.
    settings::setBool(kPotionHintSeen, true);
    const Rect hole = xuepingBtn->boxInWindow();
    showGrayLayer(0.3f, hole);
    gestureNode->setPosition(hole.center());
    gestureNode->setVisible(true);
}

bool BattleLayer::onTDTouchBegan(const Touch& touch) {
    if (!grayShown) return false;
    // Claiming the touch keeps it from the other controls while the shade is up.
    if (!xuepingBtn->boxInWindow().contains(touch.location)) return true;
    hideGrayLayer();
    releaseMap();
    gestureNode->setVisible(false);
    return false;  // The same touch goes on to the button and drinks the potion.
}
