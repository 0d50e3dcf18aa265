#include "GameClass/Widgets/ZupLayer.h"

#include <cmath>

#include "GameClass/Tools/Feedback.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

using namespace engine;

ZupLayer::ZupLayer(std::string_view layoutName) : winSize(windowSize()) {
    if (!layoutName.empty()) layoutFile = format("zub/Panel/%s.zub", layoutName);
}

bool ZupLayer::init() {
    if (!layoutFile.empty()) rootNode = add(loadLayout(layoutFile));
    return true;
}

void ZupLayer::enableEvent() {
    listen({.began = [](const Touch&) { return true; },
            .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void ZupLayer::showModal(int zAndTag) {
    setTag(zAndTag);
    setPosition(winSize.center());
    director().runningScene()->add(this, zAndTag);
    enableEvent();
}

void ZupLayer::addDimmer(int z, Color color) {
    // Twice the window, so that a popup which is scaled down or off centre still covers it.
    add(ColorLayer::create(color, winSize * 2), z)->setPosition({-winSize.width, -winSize.height});
}

bool ZupLayer::isOutside(const Touch& touch, float halfWidth, float halfHeight) const {
    const Vec2 point = fromWindow(touch.location);
    return std::abs(point.x) > halfWidth || std::abs(point.y) > halfHeight;
}

void ZupLayer::shrinkAway(Widget* pressed) {
    playCloseOrReturnSound();
    pressed->setEnabled(false);
    // Its other buttons are still on screen, and must not give a second answer.
    add(Node::create(), kDialogTag)->listen({.began = [](const Touch&) { return true; }});
    run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 0), removeSelf()));
}

void ZupLayer::closeWithSound() {
    playCloseOrReturnSound();
    remove();
}
