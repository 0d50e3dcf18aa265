/*
 * Keeps a stack of scenes and steps and draws the one that runs. Requests to replace, push or pop
 * edit just the stack; running_ holds the old scene until endFrame sees that it differs from the
 * top and makes the change. Code of the old scene can therefore finish its step.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"

namespace engine {

Director& director() {
    static Director instance;
    return instance;
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!expect(scene != nullptr, "there is no scene to show")) return;
    if (!stack_.empty()) stack_.pop_back();
    stack_.emplace_back(scene);
    // Without a fade both are 0, and draw returns before it divides by fadeSeconds_.
    fadeLeft_ = fadeSeconds_ = fadeSeconds;
}

void Director::pushScene(Scene* scene) {
    if (expect(scene != nullptr, "there is no scene to push")) stack_.emplace_back(scene);
}

void Director::popScene() {
    if (expect(stack_.size() > 1, "there is no scene to return to")) stack_.pop_back();
}

void Director::collectStepping(Node& node, std::vector<Node*>& nodes) {
    if (node.updating_ || node.motions_.any() || node.timers_.needsStep()) nodes.push_back(&node);
    for (Node* child : node.children_) collectStepping(*child, nodes);
}

void Director::step() {
    constexpr double kSeconds = 1.0 / kStepsPerSecond;
    countStep();
    fadeLeft_ = std::max(0.0f, fadeLeft_ - kStepSeconds);
    input().step();

    // The nodes are gathered before any acts, so one added during this step waits for the next.
    // Each is tested again at its turn, as an earlier one may have paused or removed it.
    stepping_.clear();
    if (running_) collectStepping(*running_, stepping_);
    // A scene that is being left has usually been emptied, and must not act again.
    const auto acts = [this](const Node* node) {
        return node->running_ && !node->paused_ && !isLeavingScene();
    };
    for (Node* node : stepping_) {
        if (node->motions_.any() && acts(node)) node->motions_.step(*node, kSeconds);
    }
    for (Node* node : stepping_) {
        if (node->updating_ && acts(node)) node->update(kStepSeconds);
    }
    for (Node* node : stepping_) {
        if (node->timers_.needsStep() && acts(node)) node->timers_.step(kSeconds);
    }
    timers_.step(kSeconds);
    endFrame();
}

// Entering or leaving a scene may ask for yet another, hence the loop.
void Director::endFrame() {
    while (isLeavingScene()) changeScene();
    Object::freeUnheld();
}

bool Director::isLeavingScene() const {
    return running_.get() != (stack_.empty() ? nullptr : stack_.back().get());
}

void Director::changeScene() {
    if (Scene* old = running_) {
        old->exit();
        // A scene still on the stack was covered by a push and keeps its actions and timers for
        // its return; one that is gone has them stopped.
        if (std::ranges::find(stack_, old, &Strong<Scene>::get) == stack_.end()) old->cleanUp();
    }
    running_ = stack_.empty() ? nullptr : stack_.back().get();
    ++sceneChanges_;
    if (running_) running_->enter();
}

void Director::draw(DrawList& list) const {
    if (running_) running_->drawTree(list, {}, kWhite);
    if (fadeLeft_ <= 0) return;
    // The black fades from 255 to 0: with 0.25 of 0.5 seconds left its alpha is 127.
    list.fill({Vec2{}, windowSize_}, {},
              kBlack.withAlpha(static_cast<std::uint8_t>(255 * fadeLeft_ / fadeSeconds_)));
}

void Director::clear() {
    input().cancelAll();
    // With the stack empty, endFrame leaves the running scene and cleans it up.
    stack_.clear();
    timers_.stopAll();
    endFrame();
}

}  // namespace engine
