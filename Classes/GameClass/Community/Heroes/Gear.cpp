/*
 * Maps an item type to the hero field that holds the worn item's row id, and builds lookup,
 * wearing and sale rules on that map. Changes run inside `runExchange`, whose callback returns
 * false when a step fails.
 */
#include "GameClass/Community/Heroes/Gear.h"

#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Saturate.h"

namespace {

// A pointer to member lets callers both read and write the slot; null marks a type that cannot be
// worn.
int RoleDB::*slotFor(int type) {
    switch (type) {
        case kGoodsWeapon: return &RoleDB::weaponID;
        case kGoodsEquip: return &RoleDB::equipID;
        case kGoodsTrousers: return &RoleDB::trousersID;
        case kGoodsPet: return &RoleDB::petID;
        default: return nullptr;
    }
}

/// Whether a hero other than `role` has the stored item on.
bool wornByAnother(const RoleDB& role, const ItemDB& item) {
    const auto slot = slotFor(item.type);
    const bool onRole = slot && role.*slot == item.id;
    return !onRole && ItemDBData::isEquipItem(&item);
}

// Pets have a slot too, so they are told apart first. The 0 for a type without a slot matches no
// mask, which keeps it out of bulk sales.
int saleKindOf(int type) {
    if (type == kGoodsPet) return kSellPets;
    return slotFor(type) ? kSellEquipment : 0;
}

}  // namespace

ItemDB* wornItem(const RoleDB& role, int type) {
    const auto slot = slotFor(type);
    return slot ? ItemDBData::sharedInstance()->getItemByID(role.*slot) : nullptr;
}

bool toggleWorn(RoleDB& role, const ItemDB& item) {
    // A card left open for one hero must not dress another in the same piece.
    if (wornByAnother(role, item)) return false;
    return runExchange([&] {
        // With item 12 in the slot the result is 0; with 0 or 7 there it is 12, and piece 7 is
        // thereby taken off.
        if (const auto slot = slotFor(item.type)) role.*slot = role.*slot == item.id ? 0 : item.id;
        return RoleDBData::sharedInstance()->update(&role);
    });
}

std::vector<ItemDB*> itemsForSale(int kindMask, int qualityMask) {
    std::vector<ItemDB*> chosen;
    for (ItemDB* item : ItemDBData::sharedInstance()->itemDBs) {
        const bool wanted = (kindMask & saleKindOf(item->type)) && (qualityMask & qualityBit(item->quality));
        if (wanted && !ItemDBData::isEquipItem(item)) chosen.push_back(item);
    }
    return chosen;
}

bool sellItems(const std::vector<int>& itemIds, engine::Vec2 from) {
    return runExchange([&] {
        int gold = 0;
        for (const int id : itemIds) {
            const ItemDB* item = ItemDBData::sharedInstance()->getItemByID(id);
            if (!item || ItemDBData::isEquipItem(item)) continue;
            gold = addSaturating(gold, ItemDBData::getSellPrite(item));
            if (!removeItemFromBag(item)) return false;
        }
        // A list with nothing left to sell counts as success and pays nothing.
        return gold == 0 || addGoldToUserWithEffect(gold, from);
    });
}
