/*
 * Moves a container behind a clipped view by finger, by glide or by inertia. Touch handlers record
 * the finger and shift the content at once, while `update` measures velocity during a drag and
 * carries the motion on afterwards. Every change of offset ends in `moveTo`, which clamps it and
 * then tells the subclass and the handler.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 12;
// All per step.
constexpr float kVelocitySmoothing = 0.4f;
constexpr float kFriction = 0.94f;
constexpr float kGlideShare = 0.25f;
constexpr float kRestingSpeed = 0.5f;

}  // namespace

ScrollView::ScrollView() : inner_(add(Node::create())) {
    setClips(true);
    setUpdating(true);
    listen({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch&) { touchOver(true); },
        .cancelled = [this](const Touch&) { touchOver(false); },
        .watchesChildren = true,
    });
}

void ScrollView::setInnerSize(Size size) {
    inner_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    // With y pointing up, the top shows at a negative offset: a view 200 high with 500 of content
    // starts at -300. Resizing the view comes through here too, and so returns to the top left.
    setOffset({0, height() - inner_->height()});
}

void ScrollView::setSize(Size size) {
    Node::setSize(size);
    setInnerSize(inner_->size());
}

void ScrollView::setOffset(Vec2 offset) {
    velocity_ = {};
    glideTarget_.reset();
    moveTo(offset);
}

void ScrollView::glideTo(Vec2 offset) {
    velocity_ = {};
    glideTarget_ = clamped(offset);
}

Vec2 ScrollView::along(Vec2 v) const {
    return direction_ == Direction::Horizontal ? Vec2{v.x, 0} : Vec2{0, v.y};
}

// The container must be at least as large as the view, which makes the lower bound zero or less.
// For 200 over 500, y stays within -300..0.
Vec2 ScrollView::clamped(Vec2 offset) const {
    return {std::min(0.0f, std::max(offset.x, width() - inner_->width())),
            std::min(0.0f, std::max(offset.y, height() - inner_->height()))};
}

void ScrollView::moveTo(Vec2 offset) {
    inner_->setPosition(clamped(offset));
    scrolled();
    if (scrollHandler_) scrollHandler_();
}

bool ScrollView::touchBegan(const Touch& touch) {
    // A second finger is refused until the first is done.
    if (finger_ || !isShown() || !covers(touch.location)) return false;
    finger_ = touch.finger;
    dragging_ = false;
    velocity_ = draggedThisStep_ = {};
    glideTarget_.reset();
    if (!touch.takenByChild) pressed(touch.location);
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    Vec2 from = touch.previous;
    if (!dragging_) {
        const bool canMove = along({inner_->width() - width(), inner_->height() - height()}) != Vec2{};
        if (!canMove || along(touch.location - touch.start).length() < kDragThreshold) return;
        dragging_ = true;
        // Measured from where the finger came down, so the distance spent reaching the threshold
        // is not lost.
        from = touch.start;
        // Ends the press without a tap; `touchOver` then skips its own `released` for a drag.
        released(false);
        input().keepFor(*this, touch.finger);
    }
    const Vec2 delta = along(fromWindow(touch.location) - fromWindow(from));
    draggedThisStep_ += delta;
    moveTo(offset() + delta);
}

void ScrollView::touchOver(bool lifted) {
    finger_.reset();
    if (!lifted) velocity_ = {};
    if (!std::exchange(dragging_, false)) released(lifted);
}

void ScrollView::update(float /*dt*/) {
    if (finger_) {
        // Moves 40% of the way to this step's drag: from rest, 10 per step gives 4, then 6.4.
        // Holding still lets it decay, so a paused finger does not fling.
        velocity_ += (std::exchange(draggedThisStep_, {}) - velocity_) * kVelocitySmoothing;
    } else if (glideTarget_) {
        const Vec2 way = *glideTarget_ - offset();
        // Lands exactly and clears the target; otherwise a quarter of the remaining way is covered
        // each step, 100 leaving 75.
        if (way.length() < 1) return setOffset(*glideTarget_);
        moveTo(offset() + way * kGlideShare);
    } else if (velocity_.length() > kRestingSpeed) {
        // `moveTo`, since `setOffset` would zero the velocity.
        moveTo(offset() + velocity_);
        velocity_ = velocity_ * kFriction;
    }
}

}  // namespace engine
