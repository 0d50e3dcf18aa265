/*
 * Rolls a ticket's prizes from weighted pools and sells them. `buyDraws` rolls first and pays
 * afterwards, so a ticket that yields nothing costs nothing. An empty list is the sign of a failed
 * purchase for its callers.
 */
#include "GameClass/Community/Shop/Draws.h"

#include <algorithm>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Tools/WeightedPick.h"

namespace {

// Keeps the pool's entries that the player's level has reached. An unknown pool, or a number below
// 1, gives an empty list and so no draws.
std::vector<const CouponPool_t*> candidatesOf(int pool, int level) {
    std::vector<const CouponPool_t*> candidates;
    const auto* entries = findRecord(ConfigManager::sharedInstance()->getGambleConfig()->couponPools, pool);
    if (pool < 1 || !entries) return candidates;
    for (const CouponPool_t& entry : *entries) {
        if (entry.level <= level) candidates.push_back(&entry);
    }
    return candidates;
}

// The upper end is excluded: level 10 with spread 3 rolls 7 to 12. Near the bottom the range is
// cut at 0, so level 1 with spread 3 rolls 0 to 3.
int rollLevel(int level, int spread) {
    if (spread < 1) return level;
    const int lowest = std::max(0, level - spread);
    return lowest + engine::random() % (level + spread - lowest);
}

void drawFromPool(int pool, int draws, int level, std::vector<ItemDB>& prizes) {
    const auto candidates = candidatesOf(pool, level);
    for (int draw = 0; draw < draws && !candidates.empty(); ++draw) {
        const auto* picked = pickByWeight(candidates, &CouponPool_t::weight);
        // When no entry is picked by weight, the first candidate stands in.
        const RewardList& rewards = (picked ? *picked : candidates.front())->items;
        if (rewards.empty()) continue;

        const ItemData_t& prize = rewards.front();
        // The prize's own `level` is used as the spread around the player's level, not as the
        // item's level.
        const auto item = ItemDBData::creatItemDB(prize.itemId, rollLevel(level, prize.level), prize.quality);
        if (!item) continue;
        item->count = prize.count;
        prizes.push_back(*item);
    }
}

}  // namespace

std::vector<ItemDB> drawPrizes(const Coupon_t& ticket, int level) {
    std::vector<ItemDB> prizes;
    drawFromPool(ticket.baseId, ticket.baseExtract, level, prizes);
    drawFromPool(ticket.guaranteeId, ticket.guaranteeExtract, level, prizes);
    return prizes;
}

std::vector<ItemDB> buyDraws(const Coupon_t& ticket) {
    if (!checkUserEnoughGold(ticket.price)) return {};
    std::vector<ItemDB> prizes = drawPrizes(ticket, UserDBData::sharedInstance()->userDB->level);
    if (prizes.empty()) {
        LogManager::getInstance()->pushLog(localized("Nothing to draw"), kColorWarning);
        return {};
    }

    const auto store = [](const ItemDB& prize) { return addItemToBag(&prize, prize.count, false); };
    const bool bought =
        runExchange([&] { return removeGoldFromUser(ticket.price) && std::ranges::all_of(prizes, store); });
    // The prizes were rolled before the exchange, so they must be dropped when it fails.
    if (!bought) prizes.clear();
    return prizes;
}
