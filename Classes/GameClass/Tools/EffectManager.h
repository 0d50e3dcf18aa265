/// Short sprite animations from numbered frames: effect N is the sheet effect/N.plist with N_01.png onward.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Sprite.h"

class EffectManager {
public:
    static EffectManager* sharedInstance();

    /// A sprite without a parent that plays the frames, `delay` seconds each, and then `then`; after that it
    /// removes itself if `once`, else starts again. Never null: an effect without frames shows nothing.
    engine::Sprite* creatEffect(std::string_view name, bool once, float delay,
                                std::optional<engine::Action> then = std::nullopt);
};

/// The frames NAME_01.png, NAME_02.png and so on of a sheet, up to the first gap.
std::vector<engine::Picture> numberedFrames(std::string_view sheet, std::string_view name);
