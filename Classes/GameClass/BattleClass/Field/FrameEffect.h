/// The units' frame effects, which all play at the same pace.
#pragma once

#include "GameClass/Tools/EffectManager.h"

inline constexpr float kEffectFrameSeconds = 1.0f / 15;

/// Plays once and removes itself.
inline engine::Sprite* frameEffect(std::string_view name) {
    return EffectManager::sharedInstance()->creatEffect(name, true, kEffectFrameSeconds);
}

inline engine::Sprite* loopingFrameEffect(std::string_view name) {
    return EffectManager::sharedInstance()->creatEffect(name, false, kEffectFrameSeconds);
}
