/*
 * Builds sprites that animate themselves: the numbered frames of a sheet are collected in order
 * and joined with the optional follow-up into one action.
 */
#include "GameClass/Tools/EffectManager.h"

#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"

using namespace engine;

EffectManager* EffectManager::sharedInstance() {
    return &perRun<EffectManager>();
}

Sprite* EffectManager::creatEffect(std::string_view name, bool once, float delay,
                                   std::optional<Action> then) {
    std::vector<Picture> frames = numberedFrames(format("effect/%s.plist", name), name);
    // The first frame has to be taken before `frames` is moved into `animate`.
    Sprite* sprite = Sprite::create(frames.empty() ? Picture{} : frames.front());
    Action pass = animate(std::move(frames), delay);
    if (then) pass = sequence(pass, *then);
    sprite->run(once ? sequence(pass, removeSelf()) : forever(pass));
    return sprite;
}

std::vector<Picture> numberedFrames(std::string_view sheet, std::string_view name) {
    const auto frames = loadSheet(sheet);
    std::vector<Picture> numbered;
    while (true) {
        // The count found so far gives the next number: after two frames it looks for NAME_03.png.
        const auto found = frames->find(format("%s_%02d.png", name, numbered.size() + 1));
        if (found == frames->end()) return numbered;
        numbered.push_back(found->second);
    }
}
