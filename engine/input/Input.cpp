/*
 * Turns fingers and keys into touches and delivers them to the listeners in the scene tree.
 * `touchDown` offers a touch to the nodes in order and records those that claim it in `held_`;
 * moves and the end go only to them. A pressed key becomes a finger at the centre of the node that
 * carries it, unless a typist has the keyboard. Handlers may call back into this class, so the
 * loops work on copies or look the finger up again after each call.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kSteeringFinger = 1000;

bool steers(const std::string& key) {
    return key == "A" || key == "D" || key == "Left" || key == "Right";
}

bool hears(const Node& node) {
    return node.isRunning() && !node.isPaused() && node.listener();
}

/// Visits the tree from front to back, without the subtrees that `enters` refuses.
void frontToBack(Node& node, const auto& enters, const auto& visit) {
    // Relies on children being sorted by rising z. With children at -1, 0 and 2 the order is 2, 0,
    // the node itself, then -1.
    if (!enters(node)) return;
    auto child = node.children().rbegin();
    const auto end = node.children().rend();
    for (; child != end && (*child)->z() >= 0; ++child) frontToBack(**child, enters, visit);
    visit(node);
    for (; child != end; ++child) frontToBack(**child, enters, visit);
}

Node* carrierOf(const std::string& key) {
    Node* found = nullptr;
    if (!director().runningScene()) return found;
    frontToBack(
        *director().runningScene(), [&](Node& node) { return !found && node.isVisible(); },
        [&](Node& node) {
            // Once a node is found no further subtree is entered, but its ancestors are still
            // visited on the way out, so `found` is checked again.
            if (!found && !node.isPaused() && std::ranges::count(node.keys(), key) > 0) found = &node;
        });
    return found;
}

// A node counts as its own ancestor.
bool isAncestor(const Node* ancestor, const Node* node) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

void tell(Node& node, std::function<void(const Touch&)> TouchListener::*handler, Touch touch) {
    const auto listener = node.listener();
    if (listener && (*listener).*handler) ((*listener).*handler)(touch);
}

}  // namespace

std::vector<Node*> listenersInOrder(Node& scene) {
    std::vector<Node*> nodes;
    frontToBack(
        scene, [](Node&) { return true; },
        [&](Node& node) {
            if (hears(node)) nodes.push_back(&node);
        });
    // Lower priorities come first; the stable sort keeps front-to-back order among equals.
    std::ranges::stable_sort(nodes, {}, [](Node* node) { return node->listener()->priority; });
    return nodes;
}

Input& input() {
    static Input instance;
    return instance;
}

void Input::setEnabled(bool enabled) {
    // The flag changes first, so a handler that starts a touch while being cancelled is refused.
    enabled_ = enabled;
    while (!enabled_ && !held_.empty()) cancel(held_.begin()->first);
}

void Input::touchDown(int finger, Vec2 location) {
    // A finger that is already down loses its old touch first, so each finger has at most one.
    cancel(finger);
    setTypist(nullptr);
    if (!enabled_ || !director().runningScene() || director().isLeavingScene()) return;

    Touch touch{finger, location, location, location};
    // The entry exists before any handler runs; its absence later tells the loop that the touch
    // was cancelled.
    held_[finger] = {touch, {}};
    const Node* swallower = nullptr;
    for (Node* node : listenersInOrder(*director().runningScene())) {
        // The list was made before the first handler ran, and an earlier one may have paused or
        // removed this node.
        if (!hears(*node)) continue;
        const auto listener = node->listener();
        touch.takenByChild = swallower != nullptr;
        // After a swallow, only listeners that watch their children and sit above the swallower
        // are still asked.
        if (swallower && !(listener->watchesChildren && isAncestor(node, swallower))) continue;

        const bool claimed = listener->began && listener->began(touch);
        // The handler may have switched input off, or paused or removed its own node.
        const auto held = held_.find(finger);
        if (claimed && held != held_.end() && hears(*node)) {
            held->second.claimants.emplace_back(node);
        } else if (claimed) {
            // The node claimed the touch but was not recorded, so no later call would tell it that
            // the touch is over.
            tell(*node, &TouchListener::cancelled, touch);
        }
        if (!held_.contains(finger) || director().isLeavingScene()) return;
        if (claimed && listener->swallows) swallower = node;
    }
}

void Input::touchMove(int finger, Vec2 location) {
    const auto held = held_.find(finger);
    if (held == held_.end() || held->second.touch.location == location) return;
    held->second.touch.previous = std::exchange(held->second.touch.location, location);
    // The copy holds the claimants and keeps the loop valid while handlers change the map.
    const Held before = held->second;
    for (Node* node : before.claimants) {
        const auto still = held_.find(finger);
        if (still == held_.end()) return;
        // A handler earlier in this loop may have dropped this claim, and a node must not get a
        // move after its cancellation.
        if (std::ranges::count(still->second.claimants, node, &Strong<Node>::get) > 0) {
            tell(*node, &TouchListener::moved, before.touch);
        }
    }
}

void Input::touchUp(int finger) {
    // Taken out of the map before anyone is told, so a handler sees the finger as free. The
    // extracted entry keeps the claimants alive meanwhile.
    const auto held = held_.extract(finger);
    if (!held) return;
    for (Node* node : held.mapped().claimants) {
        // Checked anew for each node, since the handler before it may have paused it or begun to
        // leave the scene.
        const bool live = hears(*node) && !director().isLeavingScene();
        tell(*node, live ? &TouchListener::ended : &TouchListener::cancelled, held.mapped().touch);
    }
}

void Input::cancel(int finger) {
    const auto held = held_.extract(finger);
    if (!held) return;
    for (Node* node : held.mapped().claimants) tell(*node, &TouchListener::cancelled, held.mapped().touch);
}

void Input::cancelAll() {
    // With the keys forgotten, `step` does not press them again, and their later `keyUp` does
    // nothing.
    keysDown_.clear();
    while (!held_.empty()) cancel(held_.begin()->first);
}

bool Input::dropClaim(int finger, Node& node) {
    const auto held = held_.find(finger);
    if (held == held_.end() || std::erase(held->second.claimants, &node) == 0) return false;
    // Copied because the entry may be erased next. The claim is gone before the node is told, so
    // it hears of the cancellation once.
    const Touch touch = held->second.touch;
    if (held->second.claimants.empty()) held_.erase(held);
    tell(node, &TouchListener::cancelled, touch);
    return true;
}

void Input::cancelFor(Node& node) {
    // Each cancellation may change the map, so the search starts over.
    for (auto held = held_.begin(); held != held_.end();) {
        held = dropClaim(held->first, node) ? held_.begin() : std::next(held);
    }
}

void Input::keepFor(Node& keeper, int finger) {
    if (!held_.contains(finger)) return;
    // `dropClaim` edits the claimants, so the loop runs over a copy.
    for (Node* node : std::vector(held_[finger].claimants)) {
        if (node != &keeper) dropClaim(finger, *node);
    }
}

// The steering keys share one finger, so they hold one touch between them. Other keys get 1001,
// 1002 and so on in order of first use, and keep them.
int Input::fingerOf(const std::string& key) {
    if (steers(key)) return kSteeringFinger;
    return keyFingers_.try_emplace(key, kSteeringFinger + 1 + static_cast<int>(keyFingers_.size()))
        .first->second;
}

const std::string* Input::steeringKey() const {
    const auto latest = std::find_if(keysDown_.rbegin(), keysDown_.rend(), steers);
    return latest == keysDown_.rend() ? nullptr : &*latest;
}

void Input::pressKey(const std::string& key) {
    const int finger = fingerOf(key);
    // Ends the touch of the steering key pressed before, which uses the same finger.
    touchUp(finger);
    if (const Node* carrier = carrierOf(key)) touchDown(finger, carrier->toWindow(carrier->size().center()));
}

void Input::keyDown(const std::string& key) {
    if (typist_) {
        if (key == "Backspace") typist_->erase();
        if (key == "Return" || key == "Escape") setTypist(nullptr);
    } else if (std::ranges::count(keysDown_, key) == 0) {
        keysDown_.push_back(key);
        pressKey(key);
    }
}

void Input::keyUp(const std::string& key) {
    // Must be worked out before the key is erased. With Left held and then Right, releasing Left
    // leaves the touch alone; releasing Right ends it, and `step` presses Left again.
    const bool overridden = steers(key) && steeringKey() && *steeringKey() != key;
    if (std::erase(keysDown_, key) == 0 || overridden) return;
    touchUp(fingerOf(key));
    step();
}

void Input::step() {
    // Presses the latest steering key again whenever its finger has no touch, as after a
    // cancellation. The key is copied because handlers may change `keysDown_`, where the pointer
    // leads.
    if (enabled_ && steeringKey() && !held_.contains(kSteeringFinger)) pressKey(std::string(*steeringKey()));
}

void Input::typeText(std::string_view text) {
    if (typist_) typist_->type(text);
}

void Input::setTypist(Typist* typist) {
    // The new typist is in place before the old one is told, so `loseKeyboard` already sees the
    // change.
    Typist* old = std::exchange(typist_, typist);
    if (old && old != typist) old->loseKeyboard();
}

}  // namespace engine
