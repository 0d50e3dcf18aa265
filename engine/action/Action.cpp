/*
 * Builds timed changes to nodes out of a few parts. An `Action` is a reusable description with a
 * duration; starting it on a node gives a `Motion`, which holds the state of that one run and is
 * told the time since its start. Simple actions go through `gradual`, which turns time into a
 * progress of 0 to 1, and those without duration through `instant`. `Chain` runs lists and
 * repeats, and `together` wraps its members in chains, so that each one stops at its own end.
 */
#include "engine/action/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/action/Motion.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

template <class Advance>
std::unique_ptr<Motion> motionOf(Advance advance) {
    // Each function type gets its own small class, and the function's captures are the state of
    // the run.
    struct Wrapper final : Motion {
        explicit Wrapper(Advance function) : body(std::move(function)) {}
        void advanceTo(double time, const bool& stopped) override { body(time, stopped); }
        Advance body;
    };
    return std::make_unique<Wrapper>(std::move(advance));
}

/// `begin` looks at the node when the action starts and returns what applies a progress of 0 to 1 to it.
template <class Begin>
Action gradual(float seconds, Begin begin) {
    const double duration = std::max(seconds, 0.0f);
    return {duration, [duration, begin](Node& node) {
                // `begin` is called here, when the action starts, so start values are those of
                // that moment and not of when the action was built. The function is mutable
                // because `moveBy` changes what it captured.
                return motionOf([duration, apply = begin(node)](double time, const bool&) mutable {
                    // At or after the end the progress is exactly 1, which also keeps a duration
                    // of 0 from being a divisor. At 0.2 of 0.5 seconds it is 0.4.
                    apply(time >= duration ? 1.0f : static_cast<float>(std::max(time, 0.0) / duration));
                });
            }};
}

template <class Deed>
Action instant(Deed deed) {
    // Each advance would run the deed again. `Chain` advances such an action once and then drops
    // it, so there it runs once.
    return gradual(0, [deed](Node& node) { return [deed, &node](float) { deed(node); }; });
}

Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

using Actions = std::shared_ptr<const std::vector<Action>>;

/// Runs actions one after another, `count` in all, going round the list.
class Chain final : public Motion {
public:
    Chain(Node& node, Actions actions, double count)
        : node_(node), actions_(std::move(actions)), count_(count) {}

    void advanceTo(double time, const bool& stopped) override {
        // `stopped` is a reference, so a stop caused by one action is seen before the next one
        // touches the node. An empty list has a count of 0 and never reaches the division below.
        while (!stopped && static_cast<double>(finished_) < count_) {
            const Action& action = (*actions_)[finished_ % actions_->size()];
            // Started only when its turn comes, so a `moveTo` sets out from where the action
            // before it left the node.
            if (!current_) current_ = action.start(node_);
            // One step can finish several actions. With 0.3 and 0.5 seconds in the list and a time
            // of 0.4, the first is brought to its end and the second starts and gets 0.1. The
            // slack keeps a rounding error from delaying an end by a step.
            if (time + kTimeSlack < startTime_ + action.duration() || action.duration() == kEndless) {
                current_->advanceTo(time - startTime_, stopped);
                return;
            }
            current_->advanceTo(action.duration(), stopped);
            current_.reset();
            // Adds the planned duration, not the time of the step, so late steps do not add up to
            // a delay.
            startTime_ += action.duration();
            ++finished_;
            // What takes no time and never ends gets one pass a step.
            if (count_ == kEndless && action.duration() < kTimeSlack) return;
        }
    }

private:
    Node& node_;
    Actions actions_;
    double count_;
    std::size_t finished_ = 0;
    double startTime_ = 0;
    std::unique_ptr<Motion> current_;
};

Action chain(std::vector<Action> list, double count, double duration) {
    // The list is shared and constant, while each start makes a `Chain` with its own position in
    // it.
    const Actions actions = std::make_shared<std::vector<Action>>(std::move(list));
    return {duration, [actions, count](Node& node) { return std::make_unique<Chain>(node, actions, count); }};
}

Vec2 splinePoint(const std::vector<Vec2>& points, float tension, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    // Progress is spread evenly over the stretches, however long they are: with three points, 0.75
    // gives 1.5, halfway along the second stretch. At 1 the index is the last point and `t` is 0,
    // so the path ends exactly there.
    const float along = progress * static_cast<float>(last);
    const int index = static_cast<int>(along);
    // Neighbours beyond either end are replaced by the end point itself.
    const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    // A tension of 1 makes both slopes 0, which gives straight stretches that slow down at each
    // point.
    const Vec2 leaving = (at(1) - at(-1)) * ((1 - tension) / 2);
    const Vec2 arriving = (at(2) - at(0)) * ((1 - tension) / 2);
    const float t = along - static_cast<float>(index);
    return at(0) + (at(1) - at(0)) * (t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) -
           arriving * (t * t * (1 - t));
}

/// A fall and three rebounds, each a quarter as high as the one before.
double bounce(double progress) {
    struct Arc {
        double end, middle, height;
    };
    constexpr double kLength = 2.75;
    const double t = progress * kLength;
    // The arcs meet at 1, the ground. A progress of 0.5 gives `t` 1.375, in the second arc: 1 -
    // 0.25 + 0.125 * 0.125 = 0.765625.
    for (const Arc arc : {Arc{1, 0, 1}, {2, 1.5, 0.25}, {2.5, 2.25, 0.0625}, {kLength, 2.625, 0.015625}}) {
        if (t < arc.end) return 1 - arc.height + (t - arc.middle) * (t - arc.middle);
    }
    return 1;
}

}  // namespace

// Copies of an action share one starter, so a starter must not keep the state of a run.
Action::Action(double duration, Starter starter)
    : duration_(duration), starter_(std::make_shared<Starter>(std::move(starter))) {}

std::unique_ptr<Motion> Action::start(Node& node) const {
    return (*starter_)(node);
}

Action wait(float seconds) {
    return tween(seconds, [](float) {});
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action removeSelf() {
    return instant([](Node& node) { node.remove(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action moveTo(float seconds, Vec2 position) {
    return gradual(seconds, [position](Node& node) {
        return [&node, from = node.position(), position](float p) {
            node.setPosition(between(from, position, p));
        };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return gradual(seconds, [offset](Node& node) {
        return [&node, offset, from = node.position(), last = node.position()](float p) mutable {
            // Takes in what else has moved the node since the last step. If it was left at x 50
            // and is now at 60, the start shifts by 10 and the move ends 10 further on; two such
            // moves at once therefore add up.
            from += node.position() - last;
            last = from + offset * p;
            node.setPosition(last);
        };
    });
}

Action moveAlong(float seconds, std::vector<Vec2> points, float tension) {
    // `splinePoint` needs at least one point; without any, only the time passes.
    if (points.empty()) return wait(seconds);
    return gradual(seconds, [points = std::move(points), tension](Node& node) {
        return [&node, points, tension](float p) { node.setPosition(splinePoint(points, tension, p)); };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return gradual(seconds, [to = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, from = Vec2{node.scaleX(), node.scaleY()}, to](float p) {
            const Vec2 scale = between(from, to, p);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return gradual(seconds, [degrees](Node& node) {
        // The shorter way round, at most 180 degrees: from 350 to 10 it is 20, and the rotation
        // runs from -10 to 10.
        const float way = std::remainder(degrees - node.rotation(), 360.0f);
        return [&node, degrees, way](float p) { node.setRotation(degrees - way * (1 - p)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return gradual(seconds, [degrees](Node& node) {
        // Not shortened as in `rotateTo`, so 720 makes two full turns.
        return [&node, degrees, from = node.rotation()](float p) { node.setRotation(from + degrees * p); };
    });
}

Action turnBy(float seconds, float degrees) {
    return gradual(seconds, [degrees](Node& node) {
        return [&node, degrees, from = node.turn()](float p) { node.setTurn(from + degrees * p); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return gradual(seconds, [opacity](Node& node) {
        return [&node, opacity, from = node.opacity()](float p) {
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, p))));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times) {
    return gradual(seconds, [times](Node& node) {
        return [&node, times, before = node.isVisible()](float p) {
            // Each blink is hidden first and visible in its second half; the end restores what was
            // there before.
            node.setVisible(p < 1 ? std::fmod(p * static_cast<float>(times), 1.0f) > 0.5f : before);
        };
    });
}

Action animate(std::vector<Picture> frames, float secondsPerFrame) {
    // Read before the frames are moved away.
    const auto count = static_cast<float>(frames.size());
    const auto shared = std::make_shared<const std::vector<Picture>>(std::move(frames));
    return gradual(count * secondsPerFrame, [shared, count](Node& node) {
        return [sprite = dynamic_cast<Sprite*>(&node), shared, count](float p) {
            if (!sprite || shared->empty()) return;
            constexpr float kSlack = 1e-3f;
            // The slack lifts a product just below a whole number to the frame that is due, and
            // the limit keeps progress 1 on the last frame: with four frames, 0.5 shows index 2
            // and 1 shows index 3.
            sprite->setPicture((*shared)[static_cast<std::size_t>(std::min(p * count + kSlack, count - 1))]);
        };
    });
}

Action tween(float seconds, std::function<void(float)> apply) {
    return gradual(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration += action.duration();
    // Counted before the list is moved into `chain`.
    const auto count = static_cast<double>(actions.size());
    return chain(std::move(actions), count, duration);
}

Action together(std::vector<Action> actions) {
    double duration = 0;
    for (Action& action : actions) {
        // The longest member sets the duration, so in a sequence the next action waits for it.
        duration = std::max(duration, action.duration());
        action = sequence(action);  // A sequence ignores the time after its end.
    }
    return {duration, [actions = std::move(actions)](Node& node) {
                std::vector<std::unique_ptr<Motion>> motions;
                motions.reserve(actions.size());
                for (const Action& action : actions) motions.push_back(action.start(node));
                return motionOf([motions = std::move(motions)](double time, const bool& stopped) {
                    // `stopped` goes to every member, so once one of them causes a stop the rest
                    // do nothing.
                    for (const auto& motion : motions) motion->advanceTo(time, stopped);
                });
            }};
}

Action repeat(Action action, int times) {
    // For 0 or fewer times nothing runs. The test also avoids an endless duration times 0, which
    // is not a number.
    const double duration = times > 0 ? action.duration() * times : 0;
    return chain({std::move(action)}, times, duration);
}

Action forever(Action action) {
    // Its end never comes, so whatever follows it in a sequence is not reached.
    return chain({std::move(action)}, kEndless, kEndless);
}

Action bounceOut(Action action) {
    const double duration = action.duration();
    return {duration, [action = std::move(action), duration](Node& node) {
                return motionOf([inner = action.start(node), duration](double time, const bool& stopped) {
                    // The inner time runs back at each rebound. `moveTo` and its like can follow,
                    // as they work from the progress alone, but a `Chain` does not return to an
                    // action it has finished.
                    inner->advanceTo(time >= duration ? duration : bounce(time / duration) * duration,
                                     stopped);
                });
            }};
}

}  // namespace engine
