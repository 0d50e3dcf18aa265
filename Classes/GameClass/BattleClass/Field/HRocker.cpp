/*
 * Turns a touch inside a circle into a horizontal direction and shows it on two side pictures.
 * Touch, release and the initial state all go through steerTowards, which sets direction_ and both
 * pictures together, so the display matches what getDirection returns.
 */
#include "GameClass/BattleClass/Field/HRocker.h"

#include "engine/core/Format.h"

using namespace engine;

bool HRocker::init(Vec2 center, float touchRadius) {
    centerPos = center;
    radius = touchRadius;
    setSize({2 * radius, 2 * radius});
    left_ = addSide(-1, "BattleUI/rocker/Zuo%d.png", {"A", "Left"});
    right_ = addSide(1, "BattleUI/rocker/You%d.png", {"D", "Right"});
    steerTowards(centerPos);

    // The centre counts as no direction, so steering there lets go. A cancelled touch needs this
    // too, or the last direction would stay set.
    const auto release = [this](const Touch&) { steerTowards(centerPos); };
    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](const Touch& touch) { steerTowards(touch.location); },
            .ended = release,
            .cancelled = release});
    return true;
}

HRocker::Side HRocker::addSide(int direction, const std::string& picture, std::vector<std::string> keys) {
    // The keys belong to a holder, because each of the two pictures is hidden at times.
    Node* holder = add(Node::create());
    holder->setName(direction < 0 ? "moveLeft" : "moveRight");
    // With a radius of 100 the sides sit 50 left and right of the centre.
    holder->setPosition(centerPos + Vec2{direction * radius / 2, 0});
    holder->setKeys(std::move(keys));

    const auto addPicture = [&](int look) {
        Sprite* sprite = holder->add(Sprite::create(format(picture, look)));
        if (sprite->width() > 0) sprite->setScale(radius / sprite->width());
        return sprite;
    };
    return {addPicture(1), addPicture(2)};
}

// Only the start has to lie in the circle; a finger that slides out of it keeps steering.
bool HRocker::onTouchBegan(const Touch& touch) {
    if ((touch.location - centerPos).length() > radius) return false;
    setVisible(true);
    steerTowards(touch.location);
    return true;
}

void HRocker::steerTowards(Vec2 point) {
    direction_ = (point.x > centerPos.x) - (point.x < centerPos.x);
    left_.show(direction_ < 0);
    right_.show(direction_ > 0);
}

void HRocker::Side::show(bool held) const {
    idle->setVisible(!held);
    pressed->setVisible(held);
}
