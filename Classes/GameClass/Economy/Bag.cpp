/*
 * Moves items into and out of the bag, with the writes run through runExchange. A piece gets a row
 * of its own, while goods with the same base id share one stack whose count goes up and down.
 * Gains pass through addItemToBag, which picks the way of storing by type and then announces; the
 * variant with an effect silences that announcement and sends an icon flying instead.
 */
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Economy/Gains.h"
#include "GameClass/Tools/HubView.h"
#include "GameClass/Tools/Saturate.h"
#include "GameClass/Tools/Storage/Tables.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

const Item_t* baseOf(const ItemDB& item) {
    return ConfigManager::sharedInstance()->getItemConfigByID(item.baseID);
}

std::string saveFailureText(const ItemDB& item) {
    if (item.type == kGoodsProp) {
        // Goods are reported by their stack's id, or 0 if no stack exists yet.
        const ItemDB* stack = ItemDBData::sharedInstance()->getItemByBaseID(item.baseID);
        return engine::format("Error,Save item data,kGoodsProp itemId=%d,save failed", stack ? stack->id : 0);
    }
    return engine::format(item.type == kGoodsPet ? "Error,Save item data,kGoodsPet itemId=%d,save failed"
                                                 : "Error,Save item data, kGoodsWeapon itemId=%d,save failed",
                          item.id);
}

// Works on its own copy, so the caller's item keeps its count. It makes one row with the count
// `n`, not `n` rows, and the achievement likewise grows by 1 whatever `n` is.
bool storePiece(ItemDB piece, int n) {
    piece.count = n;
    if (!ItemDBData::sharedInstance()->insertData(&piece)) return false;
    if (piece.quality >= kMaxQuality) {
        UserDBData::sharedInstance()->addAchievementRecord(achievementFor(piece.type), 1);
    }
    return true;
}

bool storeGoods(const ItemDB& goods, int n) {
    ItemDBData* items = ItemDBData::sharedInstance();
    const ItemDB* held = items->getItemByBaseID(goods.baseID);
    if (!held) {
        const Item_t* base = baseOf(goods);
        // The first arrival creates the stack. The config's quality takes precedence over that of
        // the gained item.
        const ItemDB stack{
            .baseID = goods.baseID, .type = kGoodsProp, .quality = base ? base->quality : goods.quality};
        return items->addItem(&stack, n);
    }
    // The count is changed on a copy read from the save, and the stored record changes only
    // through the update.
    std::optional<ItemDB> stack = itemTable().read(held->id);
    if (!stack) return false;
    stack->count = addSaturating(stack->count, n);
    return items->update(&*stack);
}

bool takeGoods(int stackId, int n) {
    std::optional<ItemDB> stack = itemTable().read(stackId);
    // This read happens before runExchange, which would otherwise do the reporting.
    if (!stack) reportSaveFailure();
    // Too small a stack is refused silently, and so is a negative `n`, which would make the stack
    // grow. Taking 5 of 5 leaves the stack in place with a count of 0.
    if (!stack || n < 0 || stack->count < n) return false;
    stack->count -= n;
    return runExchange([&] { return ItemDBData::sharedInstance()->update(&*stack); });
}

}  // namespace

int achievementFor(int type) {
    if (type == kGoodsWeapon) return kAchieveWeapon;
    // Whatever is neither weapon nor pet counts as armour.
    return type == kGoodsPet ? kAchievePet : kAchieveArmour;
}

bool addItemToBag(const ItemDB* item, int n, bool announce) {
    // Copied before anything is stored, because type and quality are still needed after the
    // exchange.
    const ItemDB gained = *item;
    // Relies on the order of the type values. A type outside the range is not stored, yet it is
    // announced and the call returns true.
    const bool isKept = gained.type >= kGoodsWeapon && gained.type <= kGoodsProp;
    const auto store = [&] {
        return gained.type == kGoodsProp ? storeGoods(gained, n) : storePiece(gained, n);
    };
    if (isKept && !runExchange(store)) {
        engine::showMessageBox(saveFailureText(gained), "Bad tips");
        return false;
    }
    if (const Item_t* base = baseOf(gained); base && announce) {
        announceGain(localized("Bag acquire %sx%d", base->name, n), gained.quality);
    }
    return true;
}

bool addItemToBagWithEffect(const ItemDB* item, engine::Vec2 from, int n) {
    if (!addItemToBag(item, n, false)) return false;
    // Captures a copy of the item, so the fly-in does not depend on the caller's pointer.
    flyGainInHub([gained = *item, from](HubView& hub) { hub.addItemToBagWithEffect(&gained, from); });
    return true;
}

bool removeItemFromBag(const ItemDB* item) {
    ItemDBData* items = ItemDBData::sharedInstance();
    const ItemDB* stored = items->getItemByID(item->id);
    if (!stored) return false;
    if (item->type == kGoodsProp) return takeGoods(stored->id, item->count);
    // A piece goes as a whole row; `item->count` matters only for goods.
    return runExchange([&] { return items->deleteDate(stored); });
}
