/*
 * Joins the goods stored for the player with the market tables to form offers, and carries out the
 * exchanges on them. Both exchanges run their steps inside `runExchange`, with the payment first,
 * and stop at the first step that fails.
 */
#include "GameClass/Community/Market/Offers.h"

#include <algorithm>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"

// The good's `marketId` selects the entry in the slot's table, and the price comes from that
// entry, not from the stored good.
std::optional<Offer> offerInSlot(int slot) {
    ConfigManager* config = ConfigManager::sharedInstance();
    const auto* goods = findRecord(ItemDBData::sharedInstance()->shopItems, slot);
    const auto* entries = findRecord(config->getBlackMarketConfig()->slots, slot);
    if (!goods || goods->empty() || !entries) return std::nullopt;

    const ItemDB& good = *goods->front();
    const auto entry = std::ranges::find(*entries, good.marketId, &BlackMarket_t::id);
    const Item_t* base = config->getItemConfigByID(good.baseID);
    if (entry == entries->end() || !base) return std::nullopt;
    return Offer{good, base, entry->price};
}

bool isStillOffered(const Offer& offer) {
    // A restocked good may have been given the old one's row id, so all of it is compared.
    const std::optional<Offer> current = offerInSlot(offer.good.marketType);
    return current && current->good == offer.good;
}

bool buyOffer(const Offer& offer, engine::Vec2 from) {
    if (!isStillOffered(offer)) return false;

    ItemDB sold = offer.good;
    // A count of 0 is what `isSoldOut` tests. The row stays in its slot, so the card remains
    // visible as sold out, and the old offer no longer matches it.
    sold.count = 0;
    return runExchange([&] {
        return removeGoldFromUser(offer.price) &&
               addItemToBagWithEffect(&offer.good, from, offer.good.count) &&
               ItemDBData::sharedInstance()->updateDataShop(&sold);
    });
}

bool buyRestock(int firstSlot, int count, int price) {
    return runExchange([&] {
        if (!removeGoldFromUser(price)) return false;
        for (int slot = firstSlot; slot < firstSlot + count; ++slot) {
            if (!ItemDBData::sharedInstance()->refreshSingleShop(slot)) return false;
        }
        // Counted once for the whole refresh, after every slot has been redrawn.
        UserDBData::sharedInstance()->addDailyTaskRecord(kDailyMarketRefresh, 1);
        UserDBData::sharedInstance()->addAchievementRecord(kAchieveMarketRefresh, 1);
        return true;
    });
}
