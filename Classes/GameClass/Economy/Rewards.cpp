/*
 * Turns rewards into gold or bag items. The base item found by the reward's id decides the path: a
 * pickup becomes gold or is skipped with a message, and anything else is built as an `ItemDB` and
 * handed to the bag. The list versions run the single grants one by one inside one `runExchange`.
 */
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Storage/DataUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

const Item_t* baseOf(const ItemData_t& reward) {
    const Item_t* base = ConfigManager::sharedInstance()->getItemConfigByID(reward.itemId);
    if (!base)
        showMessageBox(format("Hi,Guy,what are you want to do? itemId=%d,no exit", reward.itemId),
                       "Bad Tips");
    return base;
}

/// What a reward puts into the bag, with the number of them in `count`.
ItemDB itemFor(const ItemData_t& reward, const Item_t& base) {
    if (base.type != kGoodsProp) return *ItemDBData::creatItemDB(base.ID, reward.level, reward.quality);
    // A stack already in the bag is copied so that its other fields are kept, but `count` becomes
    // the number to add, not the new total: a stack of 7 and a reward of 3 give 3.
    const ItemDB* stack = ItemDBData::sharedInstance()->getItemByBaseID(base.ID);
    ItemDB goods = stack ? *stack : ItemDB{.baseID = base.ID, .type = kGoodsProp, .quality = base.quality};
    goods.count = reward.count;
    return goods;
}

bool skipUnsupported(const ItemData_t& reward) {
    showMessageBox(format("good is no support, itemId=%d", reward.itemId), "bad tips");
    // True, so that an unsupported pickup counts as handled and not as a failed grant.
    return true;
}

bool grantAll(const RewardList& rewards, const std::function<void(const ItemData_t&)>& grant) {
    // An empty list gives false without starting an exchange. The grants' own results are dropped:
    // an unknown item id does not stop the rest, while a failed transaction skips every reward
    // after it.
    return !rewards.empty() && runExchange([&] {
        for (const ItemData_t& reward : rewards) {
            if (!DataUtil::transactionFailed()) grant(reward);
        }
        return true;
    });
}

}  // namespace

bool addCommonItem(const ItemData_t& reward, bool announce) {
    const Item_t* base = baseOf(reward);
    if (!base) return false;
    if (base->type != kGoodsPickup) {
        const ItemDB item = itemFor(reward, *base);
        return addItemToBag(&item, item.count, announce);
    }
    if (reward.itemId != kItemIdGold) return skipUnsupported(reward);
    // The sign is tested before the count becomes unsigned, where -1 would turn into 4294967295.
    // Gold is announced whatever `announce` says.
    return reward.count >= 0 && addGoldToUser(reward.count, true);
}

bool addCommonItemWithEffect(const ItemData_t& reward, Vec2 from) {
    const Item_t* base = baseOf(reward);
    if (!base) return false;
    if (reward.hasPosition()) from = reward.pos;
    if (base->type != kGoodsPickup) {
        const ItemDB item = itemFor(reward, *base);
        return addItemToBagWithEffect(&item, from, item.count);
    }
    if (reward.itemId != kItemIdGold && reward.itemId != kItemIdGoldAlt) return skipUnsupported(reward);
    return addGoldToUserWithEffect(reward.count, from);
}

bool addCommonItems(const RewardList& rewards, bool announce) {
    return grantAll(rewards, [=](const ItemData_t& reward) { addCommonItem(reward, announce); });
}

bool addCommonItemsWithEffect(const RewardList& rewards, Vec2 from) {
    return grantAll(rewards, [=](const ItemData_t& reward) { addCommonItemWithEffect(reward, from); });
}

const RechargePacks_t* getRechargePacksById(int id) {
    return findRecord(ConfigManager::sharedInstance()->getGambleConfig()->packs, id);
}
