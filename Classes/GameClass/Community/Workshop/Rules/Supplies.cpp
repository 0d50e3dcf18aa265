/*
 * Holds the workshop's shared dealings with the player's data. Stones are found by base ID in the
 * item store, and StoredItem looks its record up again on each use. A purchase takes the gold
 * first and then hands over the goods, both inside one exchange.
 */
#include "GameClass/Community/Workshop/Rules/Supplies.h"

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/SDKManager.h"
#include "GameClass/Tools/Saturate.h"
#include "engine/core/Format.h"

namespace {

// Bag slots are a number on the user record, not an item, so they are added there, capped by the
// saturating sum, and saved by update().
bool addBagSlots(int count) {
    UserDBData* user = UserDBData::sharedInstance();
    user->userDB->bagCount = addSaturating(user->userDB->bagCount, count);
    return user->update();
}

}  // namespace

const StrengtheningConfig& workshopTable() {
    return *ConfigManager::sharedInstance()->getStrengtheningConfig();
}

ItemDB* StoredItem::get() const {
    return ItemDBData::sharedInstance()->getItemByID(id_);
}

// No stack and a negative count both read as zero, so callers can compare the result directly.
int stonesHeld(int stoneId) {
    const ItemDB* stack = ItemDBData::sharedInstance()->getItemByBaseID(stoneId);
    return stack ? std::max(stack->count, 0) : 0;
}

// A count of zero or less succeeds without touching the store. Otherwise the check on the number
// held comes first, which also guarantees that the stack passed to addItem is not null.
bool takeStones(int stoneId, int count) {
    if (count <= 0) return true;
    ItemDBData* items = ItemDBData::sharedInstance();
    return stonesHeld(stoneId) >= count && items->addItem(items->getItemByBaseID(stoneId), -count);
}

bool buyGoods(const ItemDB& goods, int count, int price) {
    return runExchange([&] {
        if (!removeGoldFromUser(count * price)) return false;
        return goods.baseID == kItemIdBagSlot ? addBagSlots(count)
                                              : ItemDBData::sharedInstance()->addItem(&goods, count);
    });
}

void reportJob(std::string_view job, const ItemDB& item) {
    const MissionDB* furthest = MissionDBData::sharedInstance()->getEasyMaxMissionDB();
    SDKManager::getInstance()->staticsEvent(
        kStaticsAction, engine::format("%s_%d_a%d-%d", job, item.type, furthest ? furthest->chapterId : 1,
                                       furthest ? furthest->copyId : 1));
}
