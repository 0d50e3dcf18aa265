/*
 * Collects a hero's worn items and the spare ones in the order the workshop shows them. For each
 * kind, workshopBag sorts the spares by power, picks out the one worth wearing instead of the
 * current piece, and puts it ahead of all the others.
 */
#include "GameClass/Community/Workshop/Rules/BagOrder.h"

#include <algorithm>

#include "GameClass/Community/Heroes/Gear.h"
#include "GameClass/Config/ItemConfig.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/UserDBData.h"

namespace {

struct Rated {
    ItemDB* item;
    int power;
};

std::vector<Rated> sparesStrongestFirst(const RoleDB& role, KGoodsType type) {
    const ItemDB* worn = wornItem(role, type);
    std::vector<Rated> spares;
    for (ItemDB* item : ItemDBData::sharedInstance()->itemDBs) {
        if (item->type != type || item == worn) continue;
        // A pet is not tied to a hero by its owner, so it counts as spare as long as nobody wears
        // it.
        const bool available = type == kGoodsPet ? !ItemDBData::isEquipItem(item) : item->owner == role.id;
        if (available) spares.push_back({item, ItemDBData::getItemFighting(item)});
    }
    // Stable, so items of equal power keep their stored order and do not change places between
    // listings.
    std::ranges::stable_sort(spares, std::greater{}, &Rated::power);
    return spares;
}

// Expects the strongest first, so the first item within the user's level is the best usable one.
// At level 20, with spares of power 900 (LV 25) and 700 (LV 18) and 650 worn, it picks the 700.
// Equal power is not better; with nothing worn, any usable item is.
const ItemDB* betterThanWorn(const std::vector<Rated>& spares, const ItemDB* worn) {
    const int level = UserDBData::sharedInstance()->userDB->level;
    const auto best =
        std::ranges::find_if(spares, [level](const Rated& spare) { return spare.item->LV <= level; });
    if (best == spares.end()) return nullptr;
    return !worn || ItemDBData::getItemFighting(worn) < best->power ? best->item : nullptr;
}

}  // namespace

std::vector<ItemDB*> wornItems(const RoleDB& role) {
    std::vector<ItemDB*> worn;
    for (const KGoodsType type : {kGoodsWeapon, kGoodsEquip, kGoodsTrousers, kGoodsPet}) {
        if (ItemDB* item = wornItem(role, type)) worn.push_back(item);
    }
    return worn;
}

std::vector<ItemDB*> workshopBag(const RoleDB& role) {
    std::vector<ItemDB*> front;
    std::vector<ItemDB*> rest;
    for (const KGoodsType type : {kGoodsWeapon, kGoodsPet, kGoodsEquip, kGoodsTrousers}) {
        const std::vector<Rated> spares = sparesStrongestFirst(role, type);
        const ItemDB* better = betterThanWorn(spares, wornItem(role, type));
        for (const Rated& spare : spares) (spare.item == better ? front : rest).push_back(spare.item);
    }
    front.insert(front.end(), rest.begin(), rest.end());
    return front;
}
