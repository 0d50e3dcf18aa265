/// A window onto a larger container, dragged with inertia.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

/// Clips by default. While the container fits the view it does not move, and leaves drags to its children.
class ScrollView : public Node {
public:
    ScrollView();

    /// What scrolls; put the content into it.
    Node* inner() const { return inner_; }
    /// At least the view's size. Shows the container's top left corner.
    void setInnerSize(Size size);
    void setSize(Size size) override;
    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }

    /// The container's position: x from 0 down to view − inner width; y from view − inner height (top) up to
    /// 0.
    Vec2 offset() const { return inner_->position(); }
    /// Both are held to the range above.
    void setOffset(Vec2 offset);
    void glideTo(Vec2 offset);
    void onScroll(std::function<void()> handler) { scrollHandler_ = std::move(handler); }

    void update(float dt) override;

protected:
    virtual void scrolled() {}
    /// A finger has come down on the view itself, and has lifted (`tap`), begun to drag or been cancelled.
    virtual void pressed(Vec2 /*location*/) {}
    virtual void released(bool /*tap*/) {}

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchOver(bool lifted);
    Vec2 along(Vec2 v) const;
    Vec2 clamped(Vec2 offset) const;
    void moveTo(Vec2 offset);

    Strong<Node> inner_;
    Direction direction_ = Direction::Vertical;
    std::function<void()> scrollHandler_;
    std::optional<int> finger_;
    bool dragging_ = false;
    Vec2 draggedThisStep_;
    Vec2 velocity_;
    std::optional<Vec2> glideTarget_;
};

}  // namespace engine
