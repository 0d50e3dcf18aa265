/// Cut-out figures animated by bones.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Null, and reported with the path, when either file is missing or malformed. Data in use is shared.
std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view jsonPath, std::string_view atlasPath);

/// Plays one animation at a time. Its origin is the figure's foot point and its box is empty.
///
/// A step only moves its clock and sends events. The pose is worked out when it is drawn or asked for.
class Skeleton : public Node {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    /// Null when there is no data.
    static Skeleton* create(std::shared_ptr<const SkeletonData> data);
    static Skeleton* create(std::string_view jsonPath, std::string_view atlasPath);

    const SkeletonData& data() const { return *data_; }

    /// Resets the pose and starts the animation. An unknown name is logged and leaves the track empty.
    void play(std::string_view animation, bool loop);
    /// False once a played-once animation has ended; it then holds its last pose.
    bool isPlaying() const { return playing_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Each named event comes once, in order, however long the step.
    void onEvent(std::function<void(const std::string& name)> handler) { eventHandler_ = std::move(handler); }
    /// An animation has played to its end; a loop does so on every round.
    void onComplete(std::function<void()> handler) { completeHandler_ = std::move(handler); }

    /// The box around a slot's attachment in the parent's space; all zero when there is none.
    Rect slotBox(std::string_view slot) const;

    void update(float dt) override;

protected:
    void draw(DrawList& list, const Transform& toWindow, Color color) const override;

private:
    bool sendDueEvents();
    Transform boneToParent(int bone) const;
    Transform boneToSkeleton(int bone) const;
    const SkeletonData::Shape* shapeIn(size_t slot) const;
    Color colorOf(size_t slot) const;

    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Animation* animation_;
    float frame_ = 0;
    size_t nextEvent_ = 0;
    /// Counts the calls of `play`, so that a step notices a handler starting another animation.
    unsigned starts_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    float timeScale_ = 1;
    std::function<void(const std::string&)> eventHandler_;
    std::function<void()> completeHandler_;
};

}  // namespace engine
