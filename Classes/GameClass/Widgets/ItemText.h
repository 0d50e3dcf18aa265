/// How an item is worded and coloured wherever it is shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GameClass/Tools/Storage/ItemDB.h"
#include "engine/core/Geometry.h"

/// A red that is still easy to read, outlined, on a dark icon.
inline constexpr engine::Color kTooHighColor{255, 106, 92};

/// One attribute as the player sees it, with the item's quality worked in.
struct AttributeLine {
    std::string name;  ///< From the string table.
    int value = 0;
    int bonus = 0;  ///< What enchantments add; only the main attribute has one.

    /// "Attack: +120  +17", or "Attack: +120" without a bonus.
    std::string text() const;
};

/// Those of health, mana, attack and defence that are above 0, in that order.
std::vector<AttributeLine> baseAttributes(const ItemDB& item);
/// The last of them.
std::optional<AttributeLine> mainAttribute(const ItemDB& item);
/// The extras that are above 0, in their fixed order.
std::vector<AttributeLine> extraAttributes(const ItemDB& item);
/// Every attribute above 0 as the market lists it, without the item's quality or enchantments.
std::vector<AttributeLine> plainAttributes(const ItemDB& item);

/// The ground behind the icon of an item of that quality.
std::string qualityFramePath(int quality);
/// Red while the player is too low to wear the item, else white.
engine::Color levelColor(const ItemDB& item);
