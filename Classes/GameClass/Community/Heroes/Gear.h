/// Wearing and selling pieces and pets. Each change is one transaction.
#pragma once

#include <vector>

#include "GameClass/Tools/Storage/ItemDB.h"
#include "GameClass/Tools/Storage/Rows.h"
#include "engine/core/Geometry.h"

/// What the hero wears in the slot of that `KGoodsType`; null for an empty slot or a type without one.
ItemDB* wornItem(const RoleDB& role, int type);
/// Puts the item on, or takes it off if its slot already holds it. A piece that another hero wears is
/// refused, without a word.
bool toggleWorn(RoleDB& role, const ItemDB& item);

inline constexpr int kSellEquipment = 2;
inline constexpr int kSellPets = 4;

constexpr int qualityBit(int quality) {
    return 1 << (quality + 1);
}

/// Everything of those kinds and qualities that no hero wears, in store order.
std::vector<ItemDB*> itemsForSale(int kindMask, int qualityMask);
/// Sells the items of those row ids, skipping any that is gone or worn. The gold flies from that window
/// point.
bool sellItems(const std::vector<int>& itemIds, engine::Vec2 from);
