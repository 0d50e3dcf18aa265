// Items, and the drop groups and market that hand them out.
#include <algorithm>

#include "GameClass/DBData/SeededStacks.h"
#include "tools/playtest/check/Figure.h"

namespace check {
namespace {

// The market must hold slots 1 to 9, which checkLoot asks for by number.
constexpr int kMarketSlots = 9;
// Counted both ways with both ends included: an entry of level 10 serves heroes of level 5 to 15.
constexpr int kMarketLevelReach = 5;

/// A roll keeps at least half of a value and always less than all of it, so 1 would come out as 0.
bool rollsAboveZero(const ItemAttribute& attribute) {
    // Only level 1 is worked out. The ban on negative growth stands in for the levels above it.
    return attribute.atLevel(1) >= 2 && attribute.growth >= 0;
}

bool isUnset(const ItemAttribute& attribute) {
    return attribute.base == 0 && attribute.growth == 0;
}

void checkPiece(const Subject& subject, const Item_t& item) {
    const ItemAttribute mains[] = {item.ATN, item.DEF, item.HP, item.MP};
    // Both counts are needed. A main that is set but too small to roll is neither usable nor
    // unset, so one good main, one of 1 and two zeros give counts of 1 and 2 and are reported.
    subject.require(
        std::ranges::count_if(mains, rollsAboveZero) == 1 && std::ranges::count_if(mains, isUnset) == 3,
        "needs exactly one main attribute, of at least 2");
    const ItemAttribute extras[] = {item.addHP, item.addMP, item.addATN, item.addDEF, item.addRS,
                                    item.addTL, item.addLL, item.addMJ,  item.addZL};
    // Unlike the mains, no extra may be left at zero: each of the nine must pass the roll test.
    subject.require(std::ranges::all_of(extras, rollsAboveZero), "needs nine extra attributes of at least 2");

    // A pet is checked for its figure and not for an owner. Each other piece must belong to a hero
    // from 1 to kRoleCount.
    if (item.type == kGoodsPet) {
        Figure(subject, item.path).requireAnimations({"standy"});
    } else {
        subject.require(item.owner >= 1 && item.owner <= kRoleCount, "there is no hero %d", item.owner);
    }
}

void checkGoods(const Subject& subject, const Item_t& item) {
    // Not every prop has a seeded stack. One without simply skips the quality comparison, and the
    // end test guards the dereference.
    const auto stack = std::ranges::find(kSeededStacks, item.ID, &SeededStack::baseID);
    if (stack != std::end(kSeededStacks)) {
        subject.require(stack->quality == item.quality, "its stack has quality %d", stack->quality);
    }
    // The stone shop divides by the price, and is the one sure source of the stone that cannot be compounded.
    subject.require(item.gold > 0, "has no price");
}

void checkItem(const Subject& subject, const Item_t& item) {
    subject.require(!item.name.empty(), "has no name");
    subject.requireFile(item.icon);
    subject.requireQuality(item.quality);
    if (item.type == kGoodsPickup) {
        subject.require(item.use == "AddMoney" || item.use == "AddHP" || item.use == "AddMP",
                        "has no known use");
    } else if (item.type == kGoodsProp) {
        checkGoods(subject, item);
    } else if (subject.require(item.type >= kGoodsWeapon && item.type <= kGoodsPet, "there is no type %d",
                               item.type)) {
        // Reached only with a type in range, because require returns its condition. An unknown
        // type is reported once and gets no further checks.
        checkPiece(subject, item);
    }
}

void checkDropGroup(const Subject& group, const std::vector<DropItem_t>& entries) {
    // Returning here also protects the call to front() further down, which needs at least one
    // entry.
    if (!group.require(!entries.empty(), "has no entries")) return;

    // Wider than the weights, so that a sum of large ones does not wrap round before it is
    // compared.
    long long weights = 0;
    for (const DropItem_t& entry : entries) {
        weights += entry.weight;
        // Any negative quality is read as 0 and passes, so only a value above kMaxQuality can be
        // reported here.
        group.requireQuality(std::max(0, entry.quality));
        const Item_t* item = group.requireItem(entry.itemID);
        // An unknown item was already reported by requireItem and is null here. Only pick-ups need
        // a count in a drop group.
        if (item && item->type == kGoodsPickup)
            group.require(entry.count > 0, "item %d has no count", item->ID);
    }
    // The total is read from the first entry alone. The weights may fall short of it but not
    // exceed it: 30 and 50 out of 100 pass, 60 and 50 do not.
    const int total = entries.front().totalWeight;
    group.require(weights > 0 && weights <= total, "weights add up to %d, out of %d", weights, total);
}

void checkMarketSlot(const Subject& slot, const std::vector<BlackMarket_t>& entries) {
    slot.requireDistinct(idsOf(entries, &BlackMarket_t::id), "entry");
    for (const BlackMarket_t& entry : entries) {
        const Subject subject = slot.part("entry", entry.id);
        subject.require(entry.weight > 0 && entry.price > 0, "needs a weight and a price");
        // The emptiness test must come first, since front() needs an item. Only the first item has
        // to have a count whatever its type; requireRewards then goes through the whole list.
        subject.require(!entry.items.empty() && entry.items.front().count > 0, "has nothing to sell");
        subject.requireRewards(entry.items);
    }
    // Goes by the levels in the table, not by the entries. With entries at levels 10 and 20,
    // levels 5 to 25 are served and level 26 is reported.
    for (const Level_t& level : config().getLevelConfig()->levels) {
        const bool stocked = std::ranges::any_of(entries, [&](const BlackMarket_t& entry) {
            // Widened before the subtraction, so that two levels far apart cannot overflow an int.
            return std::llabs(static_cast<long long>(entry.level) - level.lv) <= kMarketLevelReach;
        });
        // Stops at the first level without stock, so a slot reports one gap and not one for every
        // level.
        if (!slot.require(stocked, "has nothing for level %d", level.lv)) return;
    }
}

}  // namespace

void checkItems(Findings& findings) {
    const Subject table(findings, config().getItemConfig());
    const auto& items = config().getItemConfig()->items;
    table.requireDistinct(idsOf(items, &Item_t::ID), "item");
    for (const Item_t& item : items) checkItem(table.part("item", item.ID), item);

    // For ids that the code itself names. The type is compared only when the item exists, so a
    // missing one is reported once.
    const auto requireKind = [&](int id, KGoodsType type) {
        const Item_t* item = table.requireItem(id);
        if (item) table.part("item", id).require(item->type == type, "must be of type %d", type);
    };
    for (const int id : {kItemIdGold, kItemIdGoldAlt}) requireKind(id, kGoodsPickup);
    // The other half of the stack check in checkGoods: here each stack must have an item that is a
    // prop, there the qualities must agree.
    for (const SeededStack& stack : kSeededStacks) requireKind(stack.baseID, kGoodsProp);
}

void checkLoot(Findings& findings) {
    const Subject drops(findings, config().getDropConfig());
    for (const auto& [id, entries] : config().getDropConfig()->groups)
        checkDropGroup(drops.part("group", id), entries);

    const Subject market(findings, config().getBlackMarketConfig());
    const auto& slots = config().getBlackMarketConfig()->slots;
    // Only missing slots are reported. A slot beyond the ninth is no fault in itself, and the loop
    // below still checks its entries.
    market.requireAll(keysOf(slots), 1, kMarketSlots, "slot");
    for (const auto& [id, entries] : slots) checkMarketSlot(market.part("slot", id), entries);
}

}  // namespace check
