/// A finger on the screen, and what listens for one.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Locations are in window coordinates.
struct Touch {
    int finger = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    /// A descendant has swallowed it; only a listener that `watchesChildren` meets this.
    bool takenByChild = false;

    Vec2 delta() const { return location - previous; }
};

/// Hears touches wherever they land, hidden or not, while its node runs and is not paused.
struct TouchListener {
    /// Returns true to claim the touch and hear the rest of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// A touch it claims goes no further.
    bool swallows = true;
    /// Below 0: asked before all others, the lowest first. At 0: by its node's place, front to back.
    int priority = 0;
    /// Also offered the touches that its node's descendants swallow, as a list must be.
    bool watchesChildren = false;
};

}  // namespace engine
