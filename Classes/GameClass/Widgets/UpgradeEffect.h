/// The flourish over a skill or an item that has just grown stronger.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// Sparks, a burst of light and the picture `wordPath` at that point of `parent`. All remove themselves.
void showUpgradeEffect(engine::Node* parent, engine::Vec2 position, std::string_view wordPath);
