/*
 * Plays the large visual effects of a battle: slow motion, cracks, the boss banner, shakes and
 * zooms. Shakes move mapRoot while zooms scale and move mapNode, so both can run at once without
 * disturbing each other. Each has its own tag, by which a new one replaces the one still running.
 * gameSlowly starts a timer on coverLayer that calls gameSlowlyEnd, which restores the speed and
 * removes the effect.
 */
#include <utility>

#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Tools/EffectManager.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kSlowTimeScale = 0.25f;
constexpr float kSlowSeconds = 3;
constexpr float kZoom = 0.15f;
constexpr float kBannerSeconds = 2;
constexpr float kBannerOverhang = 25;
constexpr int kShakeTag = 110;
constexpr int kZoomTag = 101;

/// The steps of one round of a shake, which ends where it began. Empty for a mode without any.
std::vector<Vec2> shakeSteps(int mode) {
    // The steps of a mode must add up to zero, because cfSceneShake repeats the round and the map
    // would otherwise drift. Mode 1 goes round a square up and to the right, then round one down
    // and to the left.
    constexpr Vec2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
    switch (mode) {
        case 1: return {up, right, down, left, down, left, up, right};
        case 2: return {right, left, left, right};
        case 3: return {down, up, up, down};
        case 4: return {up, down, down, up, left, right, right, left};
        default: return {};
    }
}

Sprite* overWholeWindow(Sprite* effect) {
    effect->setPosition(windowSize().center());
    effect->setScale(2);
    return effect;
}

}  // namespace

void BattleLayer::setTimeScale(float scale) {
    timeScale = scale;
    for (PersonBase* monster : monsters) monster->setAnimationSpeed(scale);
    // All three, because the player may switch heroes before the slow motion ends.
    for (HeroSprite* member : {hero1, hero2, hero3}) member->setAnimationSpeed(scale);
}

void BattleLayer::gameSlowly() {
    // Comes before clearMonster, because setTimeScale walks the monster list and should do so
    // before that call can touch it.
    setTimeScale(kSlowTimeScale);
    // setTimeScale slows only the animations of monsters and heroes, so this wait on coverLayer
    // isn't stretched by it.
    coverLayer->run(sequence(wait(kSlowSeconds), call([this] { gameSlowlyEnd(); })));
    clearMonster();
    // Still set while an earlier effect is showing; a second call then keeps that one instead of
    // stacking another.
    if (battleEndEffect) return;
    battleEndEffect = EffectManager::sharedInstance()->creatEffect("effect_battleend", false, 1.0f / 6);
    uiRoot->add(overWholeWindow(battleEndEffect), -1);
}

void BattleLayer::gameSlowlyEnd() {
    setTimeScale(1);
    // The member is cleared as the effect is removed, so the next gameSlowly builds a new one and
    // no pointer to the old one stays behind.
    if (battleEndEffect) std::exchange(battleEndEffect, nullptr)->remove();
}

void BattleLayer::brokenScene() {
    const Action fade = sequence(wait(0.3f), fadeOut(0.3f));
    Sprite* cracks = EffectManager::sharedInstance()->creatEffect("effect_brobenScene", true, 0.1f, fade);
    uiRoot->add(overWholeWindow(cracks));
}

void BattleLayer::bossComing() {
    Sprite* banner = uiRoot->add(Sprite::create("BattleUI/bossCome.png"));
    banner->setName("bossCome");
    // Scaled so that 25 units of the picture at either end fall outside the window: a banner 1010
    // wide in a window of 960 gets 960 / 960 = 1.
    banner->setScale(windowSize().width / (banner->width() - 2 * kBannerOverhang));
    banner->setPosition(windowSize().center());
    banner->add(Sprite::create("BattleUI/bossCome2.png"))->setPosition(banner->size().center());
    banner->run(sequence(wait(kBannerSeconds), removeSelf()));
}

void BattleLayer::cfSceneShake(const Shake_t& shake) {
    std::vector<Action> moves;
    // framesPerStep counts sixtieths of a second. Steps are unit vectors, so `distance` is the
    // length of each move.
    for (const Vec2 step : shakeSteps(static_cast<int>(shake.mode))) {
        moves.push_back(moveBy(shake.framesPerStep / 60, step * shake.distance));
    }
    if (moves.empty()) return;
    // The moves are relative, and a shake stopped halfway leaves the map displaced. Without the
    // return to the origin the new shake would end at that wrong place. An unknown mode has
    // returned before this and lets a running shake finish.
    mapRoot->stopAction(kShakeTag);
    mapRoot->setPosition({});
    mapRoot->run(repeat(sequence(std::move(moves)), static_cast<int>(shake.repeats)), kShakeTag);
}

void BattleLayer::cfScaleAction(float zoomIn, float zoomOut, float hold) {
    // No reset is needed here, since the zoom's targets are absolute: a replaced zoom still ends
    // at mapScale and the origin.
    mapNode->stopAction(kZoomTag);
    mapNode->run(getScaleAction(zoomIn, zoomOut, hold), kZoomTag);
}

// A hero at (400, 200), landNode's position included, gives an offset of (-60, -30). The extra
// 0.15 of scale would push him by (60, 30), which the offset takes back. It is worked out once,
// from where he stands when the action is made.
Action BattleLayer::getScaleAction(float zoomIn, float zoomOut, float hold) const {
    // The map moves against its growth, so that the hero stays on the same spot of the screen.
    const Vec2 offset = (hero->position() + landNode->position()) * -kZoom;
    return sequence(together(scaleTo(zoomIn, mapScale + kZoom), moveTo(zoomIn, offset)), wait(hold),
                    together(scaleTo(zoomOut, mapScale), moveTo(zoomOut, {})));
}
