/// Passing all the runes of one item on to another.
#pragma once

#include <optional>

#include "GameClass/Community/Workshop/Rules/Supplies.h"

enum KInheritType { kInheritByStones = 0, kInheritByGold = 1 };

struct InheritResult {
    bool success = true;
    std::vector<EnhanceSlot> lost;
};

/// The prices for a source with that many runes; null for one without any.
const STTransfer* transferFor(const ItemDB& source);
/// In percent.
int inheritChance(const STTransfer& transfer, KInheritType type);

/// The target's runes are replaced by the source's, each in its slot; a failure loses the first three.
InheritResult moveRunes(ItemDB& source, ItemDB& target, bool success);
/// One exchange: pays, rolls and moves. Nothing when it could not be paid or saved.
std::optional<InheritResult> inheritRunes(ItemDB& source, ItemDB& target, const STTransfer& transfer,
                                          KInheritType type);
