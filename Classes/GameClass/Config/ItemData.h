/// Reward lists: the "(itemId,count,quality,level)(...)" syntax that many tables use for goods.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

struct ItemData_t {
    static constexpr float kNoPosition = -9999.0f;

    int itemId = 0;
    int count = 0;
    int quality = 0;                             ///< Negative: rolled when the piece is made.
    int level = 0;                               ///< In a draw pool: the spread around the player's level.
    engine::Vec2 pos{kNoPosition, kNoPosition};  ///< Screen point the reward flies in from.

    bool hasPosition() const { return pos.x > kNoPosition; }
};

using RewardList = std::vector<ItemData_t>;

/// Appends one reward for every non-empty, closed group of `text`.
void splitString(std::string_view text, RewardList& list);
