/*
 * Moves all runes from one item to another for gold or stones, with a chance of losing some.
 * inheritRunes pays, rolls and saves within one exchange, and leaves the change of both items to
 * moveRunes.
 */
#include "GameClass/Community/Workshop/Rules/Inheriting.h"

#include <utility>

#include "GameClass/Community/Workshop/Rules/Enchanting.h"
#include "GameClass/Config/Lookup.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/Economy/Economy.h"
#include "engine/core/Random.h"

namespace {
constexpr int kRunesLostOnFailure = 3;
}

const STTransfer* transferFor(const ItemDB& source) {
    return findRecord(workshopTable().transfers, source.promoteLV);
}

int inheritChance(const STTransfer& transfer, KInheritType type) {
    return type == kInheritByGold ? transfer.percent1 : transfer.percent2;
}

// Runes are lost in slot order and the rest do not close up: from slots 1, 2, 4 and 6 a failure
// takes 1, 2 and 4, leaving the target at +1 with its rune in slot 6. The target's former runes
// are gone in either case.
InheritResult moveRunes(ItemDB& source, ItemDB& target, bool success) {
    InheritResult result{success, {}};
    target.enhance = std::exchange(source.enhance, {});
    for (EnhanceSlot& slot : target.enhance) {
        const bool lost = !success && slot.id > 0 && std::ssize(result.lost) < kRunesLostOnFailure;
        if (lost) result.lost.push_back(std::exchange(slot, {}));
    }
    source.promoteLV = 0;
    target.promoteLV = filledSlots(target);
    return result;
}

std::optional<InheritResult> inheritRunes(ItemDB& source, ItemDB& target, const STTransfer& transfer,
                                          KInheritType type) {
    InheritResult result;
    const bool done = runExchange([&] {
        const bool paid = type == kInheritByGold ? removeGoldFromUser(transfer.cost)
                                                 : takeStones(kItemIdInheritStone, transfer.stoneCount);
        if (!paid) return false;
        // A chance of 70 succeeds for the draws 0 to 69. Payment comes first, and a failed roll
        // still completes the exchange, so it costs the full price.
        result = moveRunes(source, target, engine::random() % 100 < inheritChance(transfer, type));
        ItemDBData* items = ItemDBData::sharedInstance();
        return items->update(&source) && items->update(&target);
    });
    return done ? std::optional(result) : std::nullopt;
}
