/// The node tree: everything on screen is a node, owned by its parent.
///
/// A position counts from the lower-left corner of the parent's box. Children draw by z, then in order of
/// adding, negative z behind the parent. Opacity and tint reach all descendants. Actions, timers, `update`
/// and the touch listener run only while the node is in the running scene and not paused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Motion.h"
#include "engine/action/Timers.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace engine {

class DrawList;

inline constexpr int kNoTag = -1;

class Node : public Object {
public:
    Node();
    ~Node() override;
    static Node* create() { return make<Node>(); }

    // Place and shape.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size size) { size_ = size; }
    /// The point of the box, 0 to 1 each way, that stands at the position and that it scales and turns about.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Scenes and layers are placed by their lower-left corner unless this is switched off.
    void setIgnoresAnchor(bool ignores) { ignoresAnchor_ = ignores; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees about the y axis, which narrows the node by the cosine.
    float turn() const { return turn_; }
    void setTurn(float degrees) { turn_ = degrees; }

    Transform toParent() const;
    Transform toWindow() const;
    Vec2 toWindow(Vec2 local) const { return toWindow().apply(local); }
    Vec2 fromWindow(Vec2 point) const { return toWindow().inverse().apply(point); }
    Rect box() const { return {Vec2{}, size_}; }
    Rect boxInParent() const { return toParent().bounds(box()); }
    Rect boxInWindow() const { return toWindow().bounds(box()); }

    // Look.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    Color tint() const { return color_.withAlpha(255); }
    void setTint(Color tint) { color_ = tint.withAlpha(color_.a); }
    /// Cuts the children to the node's box.
    void setClips(bool clips) { clips_ = clips; }
    /// The window point is in the box, and no ancestor clips it away.
    bool covers(Vec2 point) const;

    // Identity.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The text it shows, if any.
    virtual std::string caption() const { return {}; }

    // The tree.
    Node* parent() const { return parent_; }
    /// In drawing order. Copy it before a loop that adds or removes children.
    const std::vector<Strong<Node>>& children() const { return children_; }
    int z() const { return z_; }
    void setZ(int z);
    /// Adds the child, at its own z unless one is given, and returns it.
    template <class T>
    T* add(T* child) {
        return child ? add(child, child->z()) : nullptr;
    }
    template <class T>
    T* add(T* child, int z) {
        attach(child, z);
        return child;
    }
    /// Leaves the parent and ends the actions and timers of the whole subtree.
    void remove();
    /// Leaves the parent and keeps them for when it is added again.
    void detach();
    void removeChildren();

    /// The first child of that name or tag; null when there is none or it is no `T`. "a/b" is b inside a.
    template <class T = Node>
    T* child(std::string_view path) const {
        return dynamic_cast<T*>(childAt(path));
    }
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(childTagged(tag));
    }
    /// A child that the layout must have. Never null: a missing one is reported and a hidden blank is added.
    template <class T = Node>
    T* part(std::string_view path) {
        if (T* found = child<T>(path)) return found;
        return static_cast<T*>(standIn(make<T>(), path));
    }
    /// The first descendant of that name, depth first.
    template <class T = Node>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(descendantNamed(name));
    }

    // Running.
    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }
    /// This node alone. Pausing cancels the touches it holds.
    void setPaused(bool paused);
    /// Every descendant there is now, but not this node.
    void setDescendantsPaused(bool paused);

    void run(Action action, int tag = kNoTag) { motions_.add(std::move(action), tag); }
    void stopAction(int tag) { motions_.stop(tag); }
    void stopActions() { motions_.stopAll(); }
    bool hasAction(int tag) const { return motions_.has(tag); }
    bool hasActions() const { return motions_.any(); }
    Timers& timers() { return timers_; }
    /// Whether the engine calls `update` on every step.
    void setUpdating(bool updating) { updating_ = updating; }
    virtual void update(float /*dt*/) {}

    // Input.
    /// Gives the node its one touch listener.
    void listen(TouchListener listener);
    void stopListening();
    std::shared_ptr<const TouchListener> listener() const { return listener_; }
    /// SDL key names that act as a finger on the node's centre.
    const std::vector<std::string>& keys() const { return keys_; }
    void setKeys(std::vector<std::string> keys) { keys_ = std::move(keys); }

    /// Adds the subtree to the list. Drawing changes no state.
    void drawTree(DrawList& list, const Transform& parentToWindow, Color parentColor) const;

protected:
    /// The node has joined the running scene (its children already have), or is about to leave it.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// The node's own picture; `color` holds its opacity and tint and those of its ancestors.
    virtual void draw(DrawList& /*list*/, const Transform& /*toWindow*/, Color /*color*/) const {}

private:
    friend class Director;

    void attach(Node* child, int z);
    void insertByZ(Strong<Node> child);
    void enter();
    void exit();
    void cleanUp();
    Node* childAt(std::string_view path) const;
    Node* childTagged(int tag) const;
    Node* descendantNamed(std::string_view name) const;
    Node* standIn(Node* blank, std::string_view path);

    Node* parent_ = nullptr;
    std::vector<Strong<Node>> children_;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool updating_ = false;
    bool ignoresAnchor_ = false;
    bool clips_ = false;
    Motions motions_;
    Timers timers_;
    Vec2 position_;
    Size size_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float turn_ = 0;
    Color color_;
    int z_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    std::shared_ptr<const TouchListener> listener_;
    std::vector<std::string> keys_;
};

}  // namespace engine
