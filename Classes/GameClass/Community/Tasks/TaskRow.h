/// One line of the daily tasks or the achievements: a goal, how far it has come, and what it pays.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {
class Widget;
}

struct Goal;

class TaskRow : public engine::Node {
public:
    /// In the order in which a list shows them.
    enum class State { Reached, InProgress, Complete };

    static constexpr engine::Size kSize{930, 130};

    /// Anchored at its middle left. `key` is the task's id or the achievement's type; it becomes the tag.
    static TaskRow* create(std::string_view layoutName, int key) {
        return engine::create<TaskRow>(layoutName, key);
    }
    bool init(std::string_view layoutName, int key);

    /// `complete` says that nothing is left to claim, whatever the progress. False when one of the rewards is
    /// not in the item table; its place stays blank.
    bool show(const Goal& goal, int progress, bool complete = false);
    State state() const { return state_; }
    /// The window point from which its rewards fly.
    engine::Vec2 rewardOrigin() const;
    /// Takes no more touches, drops out of the list and removes itself.
    void leave();

    /// A reached row has been tapped.
    std::function<void()> onClaim;

private:
    bool showRewards(const Goal& goal);
    void showState();
    void followLink() const;

    /// Holds everything that is seen. The press effect stops its actions, so it is the row that moves.
    engine::Widget* button_ = nullptr;
    State state_ = State::InProgress;
    int href_ = -1;
};
