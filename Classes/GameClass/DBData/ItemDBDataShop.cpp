// The black market's stock: table `itemShop` and the draws that fill it.
#include <cstdlib>
#include <utility>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Storage/Tables.h"
#include "GameClass/Tools/WeightedPick.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

constexpr int kOfferLevelRange = 5;

const auto& marketSlots() {
    return ConfigManager::sharedInstance()->getBlackMarketConfig()->slots;
}

const BlackMarket_t* drawOffer(const std::vector<BlackMarket_t>& offers, int level) {
    std::vector<const BlackMarket_t*> candidates;
    for (const BlackMarket_t& offer : offers) {
        // The range goes both ways: a player of level 20 can be shown offers of levels 15 to 25.
        if (std::abs(offer.level - level) <= kOfferLevelRange) candidates.push_back(&offer);
    }
    // A lone candidate is taken without a draw, so its weight plays no part.
    if (candidates.size() == 1) return candidates.front();
    const auto* drawn = pickByWeight(candidates, &BlackMarket_t::weight);
    return drawn ? *drawn : nullptr;
}

std::unique_ptr<ItemDB> drawGood(const std::vector<BlackMarket_t>& offers) {
    const int level = UserDBData::sharedInstance()->userDB->level;
    const BlackMarket_t* offer = drawOffer(offers, level);
    if (!offer || offer->items.empty()) return nullptr;

    const ItemData_t& wares = offer->items.front();
    // A level of 0 or less in the offer stands for the player's current level. The quality is
    // passed on as it is, so a negative one is rolled.
    auto good = ItemDBData::creatItemDB(wares.itemId, wares.level > 0 ? wares.level : level, wares.quality);
    if (!good) return nullptr;
    good->count = wares.count;
    // On market goods these two fields carry real data, unlike in the bag lists: `marketId` names
    // the offer, and `marketType` is the key under which `shopItems` files the good.
    good->marketId = offer->id;
    good->marketType = offer->type;
    return good;
}

}  // namespace

bool ItemDBData::getDataShop() {
    // Cleared first, because filling an empty market through `refreshAllShop` sets it again.
    isShopRefreshed = false;
    if (!itemShopTable().create() || !readShop()) return false;
    return !shopItems.empty() || refreshAllShop();
}

bool ItemDBData::readShop() {
    const auto rows = itemShopTable().readAll();
    if (!rows) return false;
    // Only a successful read gets here, so a failed one keeps the goods on show. The old pointers
    // must go, since `assign` may free records whose rows are gone.
    shopItems.clear();
    for (ItemDB* good : market_.assign(*rows)) shopItems[good->marketType].push_back(good);
    return true;
}

bool ItemDBData::insertDataShop(ItemDB* good) {
    if (!itemShopTable().insert(*good)) return false;
    engine::logLine(engine::format("insertDataShop id=%d", good->id));
    engine::logLine(engine::format("insertDataShop success id=%d", good->id));
    // The insert has set `good->id`, the pool's key. The list points at the pool's copy, so the
    // caller may free its own good.
    shopItems[good->marketType].push_back(market_.add(*good));
    return true;
}

bool ItemDBData::updateDataShop(const ItemDB* good) {
    // A good that is not held is refused before the table is touched, and the held record changes
    // only after its row has been saved.
    ItemDB* held = market_.find(good->id);
    if (!held || !itemShopTable().update(*good)) return false;
    *held = *good;
    return true;
}

bool ItemDBData::emptyShopSlot(int slot) {
    // The slot's list is taken out of the map before the loop, so `shopItems` does not point at
    // records the pool is letting go.
    for (const ItemDB* good : std::exchange(shopItems[slot], {})) {
        if (!itemShopTable().remove(good->id)) return false;
        market_.remove(good->id);
    }
    return true;
}

bool ItemDBData::refreshSingleShop(int slot) {
    const auto* offers = findRecord(marketSlots(), slot);
    // A slot that is not for sale counts as done, so the loop in `refreshAllShop` carries on past
    // it.
    if (slot <= 0 || !offers) return true;

    // Removing the old good and storing the new one share a transaction, so the table does not
    // keep half of the exchange. A draw without a result still succeeds and leaves the slot empty.
    DataUtil::Transaction restock;
    const std::unique_ptr<ItemDB> good = drawGood(*offers);
    return emptyShopSlot(slot) && (!good || insertDataShop(good.get())) && restock.commit();
}

bool ItemDBData::refreshAllShop() {
    isShopRefreshed = true;
    DataUtil::Transaction restock;
    for (const auto& [slot, offers] : marketSlots()) {
        // One failed slot ends the restock before its commit.
        if (!refreshSingleShop(slot)) return false;
    }
    return restock.commit();
}
