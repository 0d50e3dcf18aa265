/// Runes: drawing a new one into an item, and refining the unlocked ones away.
#pragma once

#include <optional>
#include <set>

#include "GameClass/Community/Workshop/Rules/Supplies.h"

/// `STStrProperty::weigthType`.
enum KRuneTier { kRuneGold = 1, kRuneSilver = 2, kRuneCopper = 3 };

inline constexpr int kMaxLocks = 6;

/// One filled slot of an item.
struct _StrPropertyData {
    int slot = 0;  ///< From 1.
    int percent = 0;
    int addValue = 0;
    const STStrProperty* property = nullptr;
};

/// In slot order. A slot whose property the table lacks gives nothing.
std::vector<_StrPropertyData> runesOf(const ItemDB& item);
int filledSlots(const ItemDB& item);

/// The record of the item's next rune; null when it is full or the table ends.
const STStrength* nextEnchant(const ItemDB& item);
/// Nothing, after a message box, when the table has no property for the type and the tier drawn.
std::optional<EnhanceSlot> drawRune(const STStrength& level, int itemType);
/// One exchange: the gold of `level` for a rune in the first empty slot.
bool enchantItem(ItemDB& item, const STStrength& level);

struct RefinePrice {
    int gold = 0;
    int stonesNeeded = 0;
    /// Fewer than needed when gold stands in for the rest.
    int stonesTaken = 0;
};

/// Nothing when the table has no record for that many locks.
std::optional<RefinePrice> refinePrice(int lockCount, int stonesInBag, bool goldForMissingStones);
/// One exchange: the price for emptying every slot that is not locked.
bool refineItem(ItemDB& item, const std::set<int>& lockedSlots, const RefinePrice& price);
