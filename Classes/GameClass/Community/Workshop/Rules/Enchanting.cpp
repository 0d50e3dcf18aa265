/*
 * Draws runes into items and refines them away, together with the prices and counts this needs. An
 * enchantment takes its level from nextEnchant, which enchantItem uses for the cost and for the
 * draw of a tier and then of a property. Refining takes its price from refinePrice and empties the
 * slots that are not locked. Both save through saveRunes inside the exchange, which keeps
 * promoteLV equal to the number of filled slots.
 */
#include "GameClass/Community/Workshop/Rules/Enchanting.h"

#include <algorithm>

#include "GameClass/Config/Lookup.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/SDKManager.h"
#include "GameClass/Tools/WeightedPick.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

constexpr int kGoldPerMissingStone = 1000;

bool isFilled(const EnhanceSlot& slot) {
    return slot.id > 0;
}

// With weights 10, 30 and 60 the draw runs from 0 to 100: up to 10 is gold, 11 to 40 silver and 41
// to 100 copper.
KRuneTier drawTier(const STStrength& level) {
    const int draw = engine::random() % (level.goldWeight + level.silverWeight + level.copperWeight + 1);
    if (draw <= level.goldWeight) return kRuneGold;
    return draw <= level.goldWeight + level.silverWeight ? kRuneSilver : kRuneCopper;
}

/// From `low` up to one below `high`.
int drawBonus(int low, int high) {
    // With 5 and 8 this gives 5, 6 or 7. Equal or reversed bounds give `low`, which also avoids a
    // division by zero.
    return high > low ? low + engine::random() % (high - low) : low;
}

int goldRunes(const ItemDB& item) {
    return static_cast<int>(std::ranges::count(
        runesOf(item), kRuneGold, [](const _StrPropertyData& rune) { return rune.property->weigthType; }));
}

bool saveRunes(ItemDB& item) {
    // The level is counted afresh from the slots, so change them before this call and not after
    // it.
    item.promoteLV = filledSlots(item);
    return ItemDBData::sharedInstance()->update(&item);
}

}  // namespace

std::vector<_StrPropertyData> runesOf(const ItemDB& item) {
    std::vector<_StrPropertyData> runes;
    for (int i = 0; i < kEnhanceSlotCount; ++i) {
        const EnhanceSlot& slot = item.enhance[i];
        const STStrProperty* property = findRecord(workshopTable().properties, slot.id);
        if (isFilled(slot) && property) runes.push_back({i + 1, slot.percent, slot.flat, property});
    }
    return runes;
}

int filledSlots(const ItemDB& item) {
    return static_cast<int>(std::ranges::count_if(item.enhance, isFilled));
}

// The slots decide whether the item is full, but the level follows the runes known to the table:
// three known ones lead to record 4. A rune without a property takes up a slot and does not raise
// the level.
const STStrength* nextEnchant(const ItemDB& item) {
    if (filledSlots(item) == kEnhanceSlotCount) return nullptr;
    return findRecord(workshopTable().strengths, static_cast<int>(runesOf(item).size()) + 1);
}

std::optional<EnhanceSlot> drawRune(const STStrength& level, int itemType) {
    const auto* tiers = findRecord(workshopTable().propertyGroups, itemType);
    const auto* candidates = tiers ? findRecord(*tiers, drawTier(level)) : nullptr;
    if (!candidates || candidates->empty()) {
        engine::showMessageBox(tiers ? "No weightType data" : "No type data", "Bad Tips");
        return std::nullopt;
    }
    const auto* picked = pickByWeight(*candidates, &STStrProperty::weight, 1);
    // If the weights yield no pick, the first candidate is used, so a list that is not empty
    // always gives a rune.
    const STStrProperty& property = picked ? **picked : *candidates->front();
    return EnhanceSlot{property.id, drawBonus(property.property11, property.property12),
                       drawBonus(property.property21, property.property22)};
}

bool enchantItem(ItemDB& item, const STStrength& level) {
    const auto slot = std::ranges::find_if_not(item.enhance, isFilled);
    if (slot == item.enhance.end()) return false;
    // Drawn before the exchange, so a gap in the tables costs no gold.
    const std::optional<EnhanceSlot> rune = drawRune(level, item.type);
    if (!rune) return false;

    const int goldBefore = goldRunes(item);
    const bool done = runExchange([&] {
        if (!removeGoldFromUser(level.cost)) return false;
        *slot = *rune;
        return saveRunes(item);
    });
    if (!done) return false;

    // The count can only rise if the new rune is gold. A third gold rune on an item of type 2 is
    // sent as "gold_2_3".
    if (const int gold = goldRunes(item); gold > goldBefore) {
        SDKManager::getInstance()->staticsEvent(kStaticsAction,
                                                engine::format("gold_%d_%d", item.type, gold));
    }
    reportJob("qh", item);
    return true;
}

std::optional<RefinePrice> refinePrice(int lockCount, int stonesInBag, bool goldForMissingStones) {
    const STSophistication* record = findRecord(workshopTable().sophistications, lockCount);
    if (!record) return std::nullopt;
    // With 5 stones required, 3 held and gold allowed, 2 are paid as 2000 extra gold and 3 are
    // taken. Without gold all 5 remain due, and refineItem then fails for lack of stones.
    const int paidInGold = goldForMissingStones ? std::max(record->material - stonesInBag, 0) : 0;
    return RefinePrice{.gold = record->cost + paidInGold * kGoldPerMissingStone,
                       .stonesNeeded = record->material,
                       .stonesTaken = record->material - paidInGold};
}

// The price is not checked against the locks, so it must come from refinePrice for the same number
// of them.
bool refineItem(ItemDB& item, const std::set<int>& lockedSlots, const RefinePrice& price) {
    const bool done = runExchange([&] {
        if (!takeStones(kItemIdRefineStone, price.stonesTaken) || !removeGoldFromUser(price.gold))
            return false;
        for (const _StrPropertyData& rune : runesOf(item)) {
            // Slots count from 1 in `lockedSlots` and in the runes, but from 0 in `enhance`. The
            // emptied ones may leave gaps, which enchantItem fills from the front.
            if (!lockedSlots.contains(rune.slot)) item.enhance[rune.slot - 1] = {};
        }
        return saveRunes(item);
    });
    if (done) reportJob("xl", item);
    return done;
}
