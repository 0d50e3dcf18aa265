/// Actions under way.
#pragma once

#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// Sums of sixtieths are not exact; a moment this close counts as reached.
inline constexpr double kTimeSlack = 1e-5;

/// One action running on one node.
class Motion {
public:
    virtual ~Motion() = default;
    /// Brings the node to where it is `time` seconds in. A callback on the way may set `stopped`.
    virtual void advanceTo(double time, const bool& stopped) = 0;
};

/// The actions of one node. Any of them may start or stop others, or itself.
class Motions {
public:
    void add(Action action, int tag);
    void stop(int tag);
    void stopAll();
    bool has(int tag) const;
    bool any() const { return !entries_.empty(); }
    void step(Node& node, double seconds);

private:
    struct Entry {
        Action action;
        int tag;
        std::unique_ptr<Motion> motion;
        double time = 0;
        bool stopped = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
