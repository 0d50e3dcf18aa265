/// What the monkey can tell from the running scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

/// The window boxes of the controls on show that no overlay lies over, and of a lesson's highlight.
std::vector<engine::Rect> controlsInReach();

/// Names what keeps the player from moving freely about the hub or the battle: a popup, a lesson, a menu, the
/// loading screen, the title. Empty when nothing does.
std::string overlayName();
