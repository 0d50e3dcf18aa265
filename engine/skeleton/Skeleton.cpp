/*
 * Keeps a clock in frames over shared figure data and turns it into a pose on demand. A step moves
 * the clock, sends the events it passes and reports each finished round; drawing and box queries
 * read the curves at the current frame. Handlers may call play in the middle of a step, so the
 * step compares the count of starts and stops when it has changed.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kFramesPerSecond = 60;
/// Sums of steps fall a hair short of whole frames; a key on such a frame is due all the same.
constexpr float kFrameSlack = 1e-3f;

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), animation_(&data_->rest) {
    setUpdating(true);
}

Skeleton* Skeleton::create(std::shared_ptr<const SkeletonData> data) {
    return data ? make<Skeleton>(std::move(data)) : nullptr;
}

Skeleton* Skeleton::create(std::string_view jsonPath, std::string_view atlasPath) {
    return create(loadSkeletonData(jsonPath, atlasPath));
}

void Skeleton::play(std::string_view animation, bool loop) {
    const auto found = data_->animations.find(animation);
    // An unknown name falls back to the rest animation, which has no keys or events, so the pose
    // code needs no special case.
    playing_ = found != data_->animations.end();
    animation_ = playing_ ? &found->second : &data_->rest;
    loop_ = loop;
    frame_ = 0;
    nextEvent_ = 0;
    ++starts_;
    if (!playing_) logLine("Unknown animation: " + std::string(animation));
}

void Skeleton::update(float dt) {
    if (!playing_) return;
    frame_ += dt * kFramesPerSecond * timeScale_;
    const unsigned start = starts_;
    // Due events go out before the end is tested, so a round's last ones are not lost. A loop of
    // 30 frames with the clock at 75 completes twice and goes on at 15.
    while (playing_ && starts_ == start && sendDueEvents() && frame_ + kFrameSlack >= animation_->frames) {
        // The state is settled before the handler runs, so that a call of play inside it is not
        // overwritten.
        playing_ = loop_;
        frame_ = loop_ ? frame_ - animation_->frames : animation_->frames;
        nextEvent_ = 0;
        // Handlers are called through copies, since one may replace itself.
        if (const auto handler = completeHandler_) handler();
    }
}

/// False when a handler started another animation, which drops the events that were left.
bool Skeleton::sendDueEvents() {
    const unsigned start = starts_;
    const auto& events = animation_->events;
    while (starts_ == start && nextEvent_ < events.size() &&
           events[nextEvent_].frame <= frame_ + kFrameSlack) {
        // The index moves on before the handler is called, since play sets it back to 0.
        const std::string& name = events[nextEvent_++].name;
        if (const auto handler = eventHandler_) handler(name);
    }
    return starts_ == start;
}

Rect Skeleton::slotBox(std::string_view slot) const {
    const auto found = data_->slotIndices.find(slot);
    const SkeletonData::Shape* shape = found == data_->slotIndices.end() ? nullptr : shapeIn(found->second);
    if (!shape) return {};
    return (toParent() * boneToSkeleton(data_->slots[found->second].bone)).bounds(shape->rect);
}

void Skeleton::draw(DrawList& list, const Transform& toWindow, Color color) const {
    // At strength 0.5 a channel of 55 becomes 155, and at 0 each becomes 255. Alpha is left alone,
    // so fading works in full.
    for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) {
        *channel = static_cast<std::uint8_t>(255 - (255 - *channel) * data_->tintStrength);
    }
    // Parents come before their children, so one pass finds each parent's transform ready.
    std::vector<Transform> bones(data_->bones.size());
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        const int parent = data_->bones[bone].parent;
        bones[bone] =
            (parent == SkeletonData::kNone ? toWindow : bones[parent]) * boneToParent(static_cast<int>(bone));
    }
    for (size_t index = 0; index < data_->slots.size(); ++index) {
        const SkeletonData::Slot& slot = data_->slots[index];
        const SkeletonData::Shape* shape = shapeIn(index);
        if (shape && shape->picture) {
            list.add(shape->picture, shape->rect, bones[slot.bone], color * colorOf(index), slot.blend);
        }
    }
}

Transform Skeleton::boneToParent(int bone) const {
    const SkeletonData::BoneTrack& track = animation_->bones[bone];
    const Vec2 shift{track.x.at(frame_, 0), track.y.at(frame_, 0)};
    return Transform::make(data_->bones[bone].offset + shift, track.turn.at(frame_, 0),
                           {track.scaleX.at(frame_, 1), track.scaleY.at(frame_, 1)});
}

Transform Skeleton::boneToSkeleton(int bone) const {
    Transform result;
    // Goes from the bone up to its root, putting each parent's transform in front.
    for (; bone != SkeletonData::kNone; bone = data_->bones[bone].parent)
        result = boneToParent(bone) * result;
    return result;
}

const SkeletonData::Shape* Skeleton::shapeIn(size_t slot) const {
    int shape = data_->slots[slot].shape;
    for (const SkeletonData::ShapeKey& key : animation_->slots[slot].shapes) {
        // The last key that is due wins; before the first one the slot keeps its own shape.
        if (key.frame > frame_ + kFrameSlack) break;
        shape = key.shape;
    }
    return shape == SkeletonData::kNone ? nullptr : &data_->shapes[shape];
}

Color Skeleton::colorOf(size_t slot) const {
    const auto channel = [&](size_t index) {
        const float value = animation_->slots[slot].color[index].at(frame_, 1);
        // Keys may lie outside 0 to 1, and a float beyond a byte's range must not be cast to one.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace engine
