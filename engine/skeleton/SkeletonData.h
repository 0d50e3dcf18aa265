/// What a skeleton file and its atlas hold (docs/formats.md). It never changes, so any number of nodes share
/// it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

/// A number that changes over the frames of an animation.
struct Curve {
    enum class Ease { Linear, In, Out, Smooth };
    struct Key {
        float frame;
        float value;
        /// How the value comes here from the key before.
        Ease ease;
    };
    std::vector<Key> keys;

    /// The first and last keys hold outside their range; without keys the value is `rest`.
    float at(float frame, float rest) const;
};

class SkeletonData {
public:
    static constexpr int kNone = -1;

    struct Bone {
        /// Always earlier in the list.
        int parent;
        Vec2 offset;
    };
    /// A rectangle in a bone's space: a picture, or without one a box.
    struct Shape {
        Rect rect;
        Picture picture;
    };
    struct Slot {
        int bone;
        int shape;
        Blend blend;
    };

    struct BoneTrack {
        Curve x, y, turn, scaleX, scaleY;
    };
    struct ShapeKey {
        float frame;
        int shape;
    };
    struct SlotTrack {
        /// Red, green, blue and alpha, 0 to 1.
        std::array<Curve, 4> color;
        std::vector<ShapeKey> shapes;
    };
    struct Event {
        float frame;
        std::string name;
    };
    struct Animation {
        float frames = 0;
        /// One for each bone and each slot.
        std::vector<BoneTrack> bones;
        std::vector<SlotTrack> slots;
        std::vector<Event> events;
    };

    std::vector<Bone> bones;
    std::vector<Shape> shapes;
    /// Back to front.
    std::vector<Slot> slots;
    std::map<std::string, int, std::less<>> slotIndices;
    std::map<std::string, Animation, std::less<>> animations;
    /// No keys and no length: the figure as it was drawn.
    Animation rest;
    /// How much of a tint the figure takes, 0 to 1.
    float tintStrength = 1;
};

}  // namespace engine
