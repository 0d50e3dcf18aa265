/*
 * Implements the node tree: placement, order of children, entering and leaving the running scene,
 * lookup and drawing. Children are kept sorted by z, and drawing relies on that. The callbacks
 * onEnter and onExit may change the tree, so the walks that call them work on copies and check
 * parentage again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child held elsewhere can outlive its parent and must not keep a dangling pointer to it.
    for (Node* child : children_) child->parent_ = nullptr;
}

Transform Node::toParent() const {
    Vec2 scale = scale_;
    // A turn of 60 degrees halves the width; past 90 the cosine is negative and mirrors the node.
    if (turn_ != 0) scale.x *= std::cos(turn_ * std::numbers::pi_v<float> / 180);
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    Transform transform = Transform::make(ignoresAnchor_ ? position_ + pivot : position_, rotation_, scale);
    // Moves the origin so that the anchor lands on the position. A 100x50 box at (200, 100) with
    // anchor (0.5, 0.5) and scale 2 has pivot (50, 25), so its lower-left corner goes to (100,
    // 50).
    transform.origin -= transform.turn(pivot);
    return transform;
}

Transform Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Without the clamp 300 would wrap round to 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

bool Node::covers(Vec2 point) const {
    if (!box().contains(fromWindow(point))) return false;
    for (const Node* above = parent_; above; above = above->parent_) {
        // Tests the upright bounds of the ancestor, as drawTree clips to the same, even when it is
        // rotated.
        if (above->clips_ && !above->boxInWindow().contains(point)) return false;
    }
    return true;
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->insertByZ(this);
}

void Node::insertByZ(Strong<Node> child) {
    // The upper bound puts the child after siblings of equal z: among 0, 0, 1 a new 0 goes third.
    // This keeps the order of adding.
    const auto place =
        std::ranges::upper_bound(children_, child->z_, {}, [](Node* node) { return node->z_; });
    children_.insert(place, std::move(child));
}

void Node::attach(Node* child, int z) {
    if (!expect(child != nullptr, "a child cannot be null")) return;
    // Detaching, unlike remove, lets actions and timers survive a move to another parent.
    child->detach();
    child->z_ = z;
    child->parent_ = this;
    insertByZ(child);
    if (running_) child->enter();
}

void Node::remove() {
    detach();
    cleanUp();
}

void Node::detach() {
    if (!parent_) return;
    exit();
    // The parent is read again after exit, since onExit may already have detached the node.
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, this);
}

void Node::removeChildren() {
    // The list is emptied first, so callbacks that add or remove children cannot disturb the loop.
    for (Node* child : std::exchange(children_, {})) {
        child->exit();
        child->parent_ = nullptr;
        child->cleanUp();
    }
}

void Node::enter() {
    if (running_) return;
    running_ = true;
    for (Node* child : std::vector(children_)) {
        // An earlier child's onEnter may have removed this one or taken the whole node out of the
        // scene.
        if (running_ && child->parent_ == this) child->enter();
    }
    onEnter();
}

void Node::exit() {
    if (!running_) return;
    // Cleared before the callbacks, so that a detach from within them finds the node already
    // stopped and does not exit twice.
    running_ = false;
    if (listener_) input().cancelFor(*this);
    onExit();
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) child->exit();
    }
}

void Node::cleanUp() {
    motions_.stopAll();
    timers_.stopAll();
    for (Node* child : children_) child->cleanUp();
}

Node* Node::childAt(std::string_view path) const {
    const std::size_t cut = path.find('/');
    const std::string_view name = path.substr(0, cut);
    for (Node* child : children_) {
        // The first child with a matching name decides: for "a/b" a second "a" is not tried if the
        // first has no "b".
        if (child->name_ == name)
            return cut == std::string_view::npos ? child : child->childAt(path.substr(cut + 1));
    }
    return nullptr;
}

Node* Node::childTagged(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::descendantNamed(std::string_view name) const {
    for (Node* child : children_) {
        if (Node* found = child->name_ == name ? child : child->descendantNamed(name)) return found;
    }
    return nullptr;
}

Node* Node::standIn(Node* blank, std::string_view path) {
    reportFailedAssertion(format("the node \"%s\" has no child \"%s\" of the right kind", name_, path));
    blank->setName(std::string(path));
    blank->setVisible(false);
    return add(blank);
}

void Node::setPaused(bool paused) {
    paused_ = paused;
    if (paused && listener_) input().cancelFor(*this);
}

void Node::setDescendantsPaused(bool paused) {
    for (Node* child : std::vector(children_)) {
        child->setPaused(paused);
        child->setDescendantsPaused(paused);
    }
}

void Node::listen(TouchListener listener) {
    // Shared and constant, so whoever took it from listener() can finish with it after it is
    // replaced.
    listener_ = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::stopListening() {
    if (listener_) input().cancelFor(*this);
    listener_.reset();
}

void Node::drawTree(DrawList& list, const Transform& parentToWindow, Color parentColor) const {
    if (!visible_ || color_.a == 0) return;
    const Transform transform = parentToWindow * toParent();
    const Color color = parentColor * color_;
    auto child = children_.begin();
    // Both calls advance the same iterator: with z -2, -1, 0, 3 the first draws two children, the
    // node's own picture follows, then the second draws the rest. The clip is restored after each,
    // so it does not cut that picture.
    const auto drawChildren = [&](auto end) {
        if (child == end) return;
        const int outer = clips_ ? list.narrowClip(transform.bounds(box())) : 0;
        for (; child != end; ++child) (*child)->drawTree(list, transform, color);
        if (clips_) list.restoreClip(outer);
    };
    drawChildren(std::ranges::find_if(children_, [](Node* node) { return node->z_ >= 0; }));
    draw(list, transform, color);
    drawChildren(children_.end());
}

}  // namespace engine
