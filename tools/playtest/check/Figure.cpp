/*
 * Puts a skeleton into the running scene, plays its animations there and reports to the owner what
 * is missing. Both requireAnimations and perform go through start, which turns an unknown name
 * into a fault; perform then steps the director frame by frame and gathers events and attack
 * boxes. If a file is missing, the skeleton stays null and later calls do nothing. A scene must be
 * running when a figure is made.
 */
#include "tools/playtest/check/Figure.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace check {
namespace {

constexpr std::string_view kAttackSlot = "gongjikuang";
// Bounds the loop in perform, so an animation that never stops playing cannot hang the check.
constexpr int kLongestAnimationFrames = 3600;

}  // namespace

Figure::Figure(Subject owner, std::string path, const std::string& atlasSuffix)
    : owner_(std::move(owner)), path_(std::move(path)) {
    const std::string bones = path_ + ".json";
    const std::string atlas = path_ + atlasSuffix + ".atlas";
    if (!owner_.requireFile(bones) || !owner_.requireFile(atlas)) return;

    skeleton_ = engine::director().runningScene()->add(engine::Skeleton::create(bones, atlas));
    owner_.requireLoaded();
}

Figure::~Figure() {
    if (skeleton_) skeleton_->remove();
}

bool Figure::start(const std::string& animation) {
    if (!skeleton_) return false;
    skeleton_->play(animation, false);
    // The engine's own complaint about an unknown name would not say whose it is.
    engine::takeFaults();
    return owner_.require(skeleton_->isPlaying(), "%s has no animation %s", path_, animation);
}

void Figure::requireAnimations(const std::vector<std::string>& names) {
    for (const std::string& name : names) start(name);
}

std::optional<Performance> Figure::perform(const std::string& animation) {
    if (!start(animation)) return std::nullopt;

    Performance seen;
    bool striking = false;
    bool carrying = false;
    skeleton_->onEvent([&](const std::string& event) {
        ++seen.events;
        if (event == "attack") seen.strikes.push_back(false);
        // A new "attack" without an "attackEnd" before it simply opens the next phase.
        if (event == "attack" || event == "attackEnd") striking = event == "attack";
        if (event == "move" || event == "moveEnd") {
            const bool opens = event == "move";
            // Catches a "move" inside an open one as well as a "moveEnd" with none open.
            if (carrying == opens) seen.carriesClosed = false;
            carrying = opens;
        }
    });
    for (int frame = 0; skeleton_->isPlaying() && frame < kLongestAnimationFrames; ++frame) {
        engine::director().step();
        if (striking && skeleton_->slotBox(kAttackSlot).width > 0) seen.strikes.back() = true;
    }
    // The handler refers to locals of this call, so it must be gone before they are.
    skeleton_->onEvent(nullptr);
    // A window still open at the end would let the unit run through the whole follow-through.
    if (carrying) seen.carriesClosed = false;
    return seen;
}

}  // namespace check
