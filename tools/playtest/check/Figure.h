/// A skeleton under check. Its animations are really played, so the check sees what a battle would.
#pragma once

#include <optional>

#include "engine/skeleton/Skeleton.h"
#include "tools/playtest/check/Subject.h"

namespace check {

/// What happened while an animation played once.
struct Performance {
    int events = 0;
    /// One for each "attack" event: whether an attack box was out before that hit phase closed.
    std::vector<bool> strikes;
    /// Each "move" was closed by a "moveEnd" before the next and before the end, and none came alone.
    bool carriesClosed = true;
};

class Figure {
public:
    /// `path` has no extension; `atlasSuffix` picks another set of pictures for the same bones.
    Figure(Subject owner, std::string path, const std::string& atlasSuffix = "");
    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    /// Both say nothing more about a skeleton that could not be loaded.
    void requireAnimations(const std::vector<std::string>& names);
    std::optional<Performance> perform(const std::string& animation);

private:
    bool start(const std::string& animation);

    Subject owner_;
    std::string path_;
    engine::Skeleton* skeleton_ = nullptr;
};

}  // namespace check
