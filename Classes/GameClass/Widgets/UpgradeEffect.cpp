/*
 * Puts looping sparks behind two pictures that grow, rest and vanish.
 */
#include "GameClass/Widgets/UpgradeEffect.h"

#include "GameClass/Tools/EffectManager.h"
#include "GameClass/Widgets/Gestures.h"

using namespace engine;

namespace {

constexpr int kSparksZAndTag = 10;

void addGrowing(Node* parent, std::string_view path, Vec2 position) {
    Sprite* sprite = addSprite(parent, path, position);
    sprite->setScale(0.2f);
    // Half a second of growing from a fifth of the size and half a second at full size, so the
    // picture is gone after one second.
    sprite->run(sequence(scaleTo(0.5f, 1), wait(0.5f), removeSelf()));
}

}  // namespace

void showUpgradeEffect(Node* parent, Vec2 position, std::string_view wordPath) {
    Sprite* sparks = EffectManager::sharedInstance()->creatEffect("effect_strength", true, 0.1f);
    sparks->setTag(kSparksZAndTag);
    sparks->setPosition(position);
    // The number serves as z and as tag, so `parent` can find the sparks by it.
    parent->add(sparks, kSparksZAndTag);

    addGrowing(parent, "res/Panel/MainPanel/effect_build.png", position - Vec2{0, 20});
    addGrowing(parent, wordPath, position);
}
