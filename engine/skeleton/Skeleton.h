/// Cut-out figures animated by bones.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class SkeletonData;

/// Null, and reported with the path, when either file is missing or malformed. Data in use is shared.
std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view jsonPath, std::string_view atlasPath);

/// Plays one animation at a time. Its origin is the figure's foot point and its box is empty.
class Skeleton : public Node {
public:
    /// Null when there is no data.
    static Skeleton* create(std::shared_ptr<const SkeletonData> data);
    static Skeleton* create(std::string_view jsonPath, std::string_view atlasPath);

    /// Resets the pose and starts the animation. An unknown name is logged and leaves the track empty.
    void play(std::string_view animation, bool loop);
    /// False once a played-once animation has ended; it then holds its last pose.
    bool isPlaying() const;
    void setTimeScale(float scale);

    /// Each named event comes once, in order, however long the step.
    void onEvent(std::function<void(const std::string& name)> handler);
    /// An animation has played to its end.
    void onComplete(std::function<void()> handler);

    /// The box around a slot's attachment in the parent's space; all zero when there is none.
    Rect slotBox(std::string_view slot) const;
};

}  // namespace engine
