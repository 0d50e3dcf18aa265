/// Actions: changes of a node over time. An `Action` is only a description, so one can run on many nodes.
///
///     logo->run(sequence(wait(1.0f), call([this] { showLoGoEnd(); }), fadeOut(1.5f)));
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Motion;
class Node;
struct Picture;

class Action {
public:
    using Starter = std::function<std::unique_ptr<Motion>(Node&)>;

    Action(double duration, Starter starter);

    double duration() const { return duration_; }
    std::unique_ptr<Motion> start(Node& node) const;

private:
    double duration_;
    std::shared_ptr<const Starter> starter_;
};

Action wait(float seconds);
Action call(std::function<void()> function);
Action removeSelf();
Action show();
Action hide();

Action moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
/// Through every point in turn, along a cardinal spline (tension 0 is roundest, 1 straight).
Action moveAlong(float seconds, std::vector<Vec2> points, float tension);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Turns about the y axis, as a card is turned over.
Action turnBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action blink(float seconds, int times);
/// Shows each picture in turn on a sprite.
Action animate(std::vector<Picture> frames, float secondsPerFrame);
/// Calls `apply` with the progress, 0 to 1, on every step.
Action tween(float seconds, std::function<void(float)> apply);

Action sequence(std::vector<Action> actions);
/// All at once; lasts as long as the longest.
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

Action sequence(Action first, std::same_as<Action> auto... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}
Action together(Action first, std::same_as<Action> auto... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

Action bounceOut(Action action);

}  // namespace engine
