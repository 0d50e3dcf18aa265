// The bag's three tabs, and what the stones in it could become.
#include <algorithm>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Saturate.h"

namespace {

// Gear is listed for its owner only, without what that hero wears. Pets have no owner test, so a
// pet worn by any of the three heroes is left out. The range test for gear relies on the types
// from weapon to trousers being numbered in one run.
bool belongsInTab(const ItemDB& item, int bagType, const RoleDB& role) {
    switch (bagType) {
        case kBagEquip:
            return item.type >= kGoodsWeapon && item.type <= kGoodsTrousers && item.owner == role.id &&
                   item.id != role.weaponID && item.id != role.equipID && item.id != role.trousersID;
        case kBagPet: return item.type == kGoodsPet && !ItemDBData::isEquipItem(&item);
        case kBagGoods: return item.type == kGoodsProp && item.count > 0;
        default: return false;
    }
}

// Valid only after the fighting power has been written into `marketType` of both records. The
// comparison is strict: equal power does not count as better, and a stable sort keeps such pieces
// in table order.
bool compareItemFighting(const ItemDB* a, const ItemDB* b) {
    return a->marketType > b->marketType;
}

bool isWearable(const ItemDB* item) {
    return item->LV <= UserDBData::sharedInstance()->userDB->level;
}

bool isMarked(const ItemDB* item) {
    return item->marketId == 1;
}

// The worn piece is not in the list, so its power has to be worked out here before the comparison.
// An id that finds no record is an empty slot, which any candidate beats.
void markIfBetter(ItemDB* candidate, int wornId) {
    ItemDB* worn = ItemDBData::sharedInstance()->getItemByID(wornId);
    if (worn) worn->marketType = ItemDBData::getItemFighting(worn);
    if (!worn || compareItemFighting(candidate, worn)) candidate->marketId = 1;
}

/// Takes pieces strongest first; leaves the better ones in front, then weapons, armour and trousers.
void arrangePieces(std::vector<ItemDB*>& pieces, const RoleDB& role) {
    const std::pair<int, int> slots[] = {
        {kGoodsWeapon, role.weaponID}, {kGoodsEquip, role.equipID}, {kGoodsTrousers, role.trousersID}};
    // The pieces arrive strongest first, so the first wearable one of a type is its best. Stronger
    // pieces above the player's level are passed over, and at most one piece of each type gets the
    // mark.
    for (const auto& slot : slots) {
        const auto best = std::ranges::find_if(
            pieces, [&](const ItemDB* piece) { return piece->type == slot.first && isWearable(piece); });
        if (best != pieces.end()) markIfBetter(*best, slot.second);
    }
    // False sorts before true, so marked pieces lead, and stability keeps the strongest first
    // within a type. A marked weapon of 50, a plain weapon of 40 and plain armour of 70 end in
    // just that order.
    std::ranges::stable_sort(pieces, {},
                             [](const ItemDB* piece) { return std::pair(!isMarked(piece), piece->type); });
}

const STSynthesis_t* recipeUsing(int stoneId) {
    for (const auto& [made, recipe] : ConfigManager::sharedInstance()->getStrengtheningConfig()->synthesis) {
        if (recipe.needItemID == stoneId) return &recipe;
    }
    return nullptr;
}

}  // namespace

std::vector<ItemDB*> ItemDBData::getOrderItemDBsByRoleId(int roleId, int bagType, bool* better) {
    RoleDBData* roles = RoleDBData::sharedInstance();
    // An id that `getRole` refuses falls back to the third hero.
    const RoleDB& role = roles->getRole(roleId) ? *roles->getRole(roleId) : *roles->role3;

    std::vector<ItemDB*> list;
    for (ItemDB* item : itemDBs) {
        if (!belongsInTab(*item, bagType, role)) continue;
        // Both fields live in the shared records and still hold the results of an earlier call,
        // perhaps for another hero, so they are rewritten before sorting and marking.
        item->marketType = getItemFighting(item);
        item->marketId = 0;
        list.push_back(item);
    }
    std::ranges::stable_sort(list, compareItemFighting);

    if (bagType == kBagEquip) arrangePieces(list, role);
    // Only the strongest pet is considered; if it is above the player's level, no pet is marked.
    if (bagType == kBagPet && !list.empty() && isWearable(list.front()))
        markIfBetter(list.front(), role.petID);
    if (better) *better = std::ranges::any_of(list, isMarked);
    return list;
}

std::map<int, int> ItemDBData::predictionSynthesisCount(std::map<int, ItemDB*>* held) {
    std::map<int, ItemDB*> stones;
    for (ItemDB* item : itemDBs) {
        if (item->type == kGoodsProp && item->baseID >= kItemIdStoneFirst &&
            item->baseID < kItemIdStoneLast) {
            stones[item->baseID - kItemIdStoneFirst] = item;
        }
    }

    std::map<int, int> makeable;
    // Tiers are visited in rising order, so what a lower stone yields is known by the time the
    // next one is counted. With a need of 3, seven of the first and two of the second: 7 / 3 makes
    // 2 of the second, then (2 + 2) / 3 makes 1 of the third. A stack of 0 is visited too, since
    // it passes on what comes from below.
    for (const auto& [tier, stone] : stones) {
        const STSynthesis_t* recipe = recipeUsing(stone->baseID);
        // Besides skipping the top stone, which no recipe uses, this keeps the division below from
        // having a divisor of 0.
        if (!recipe || recipe->needNum <= 0) continue;
        const int* fromBelow = findRecord(makeable, stone->baseID);
        makeable[recipe->synthesisItemID] =
            addSaturating(stone->count, fromBelow ? *fromBelow : 0) / recipe->needNum;
    }
    if (held) *held = std::move(stones);
    return makeable;
}
