// The bag: table `item` and its records.
#include "GameClass/DBData/ItemDBData.h"

#include <algorithm>

#include "GameClass/Config/ItemConfig.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/SeededStacks.h"
#include "GameClass/Tools/BattleView.h"
#include "GameClass/Tools/Saturate.h"
#include "GameClass/Tools/Storage/Tables.h"

namespace {

/// The item as it would come back from the table.
ItemDB asSaved(ItemDB item) {
    // The bag lists use `marketId` and `marketType` as scratch space for a mark and the fighting
    // power, so they are zeroed to keep those values out of the stored record.
    item.showDetailBtns = false;
    item.marketId = 0;
    item.marketType = 0;
    return item;
}

void showPotionCount(int baseID) {
    BattleView* battle = BattleView::running();
    if (!battle) return;
    if (baseID == kItemIdHpPotion) battle->changeXuePingNum(0);
    if (baseID == kItemIdMpPotion) battle->changeLanPingNum(0);
}

template <class Predicate>
ItemDB* firstOf(const std::vector<ItemDB*>& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? nullptr : *found;
}

}  // namespace

bool ItemDBData::getData() {
    // No value means that the check itself failed and loading stops. False leads to creating and
    // seeding the table first, true goes straight to reading.
    const std::optional<bool> exists = DataUtil::tableIsExist(itemTable().name());
    return exists && (*exists || createItemTable()) && readItems() && getDataShop();
}

bool ItemDBData::createItemTable() {
    // Seeding runs only when the table is absent, so the table and its empty stacks are committed
    // together; a table kept without its stacks would not be seeded again.
    DataUtil::Transaction seeding;
    itemTable().create();
    for (const auto [baseID, quality] : kSeededStacks) {
        ItemDB stack{.baseID = baseID, .type = kGoodsProp, .quality = quality, .count = 0};
        itemTable().insert(stack);
    }
    return seeding.commit();
}

bool ItemDBData::readItems() {
    const auto rows = itemTable().readAll();
    // A failed read leaves both the pool and the list as they were. After a good one the list is
    // rebuilt in row order.
    if (rows) itemDBs = bag_.assign(*rows);
    return rows.has_value();
}

bool ItemDBData::reread() {
    if (!readItems() || !readShop()) return false;
    showPotionCount(kItemIdHpPotion);
    showPotionCount(kItemIdMpPotion);
    return true;
}

bool ItemDBData::update(const ItemDB* item) {
    // `item` may be the stored record itself or a separate copy. For a copy, the stored record
    // takes the new values only after the table has accepted them.
    const ItemDB row = asSaved(*item);
    ItemDB* stored = getItemByID(row.id);
    const bool saved = stored && itemTable().update(row);
    if (saved) *stored = row;
    showPotionCount(row.baseID);
    return saved;
}

bool ItemDBData::addItem(const ItemDB* item, int n) {
    const ItemDB* stack = getItemByBaseIDAndQuality(item->baseID, item->quality);
    // The change is made on a copy, so the held stack keeps its count if saving fails. A stack of
    // 3 with `n` of -1 becomes 2; one that reaches 0 keeps its row. Without a stack the new count
    // is `n` alone, whatever `item->count` says.
    ItemDB changed = stack ? *stack : *item;
    changed.count = addSaturating(stack ? stack->count : 0, n);
    return stack ? update(&changed) : insertData(&changed);
}

bool ItemDBData::insertData(const ItemDB* item) {
    ItemDB row = asSaved(*item);
    if (!itemTable().insert(row)) return false;
    // The insert has given `row` its id, which the pool uses as its key, so this cannot come
    // first.
    itemDBs.push_back(bag_.add(row));
    return true;
}

bool ItemDBData::deleteDate(const ItemDB* item) {
    // The id is copied because `item` may be the record being removed. The pointer must leave
    // `itemDBs` while `getItemByID` can still find it; once the pool has let go, the lookup gives
    // null and the list would keep the old pointer.
    const int id = item->id;
    if (!itemTable().remove(id)) return false;
    std::erase(itemDBs, getItemByID(id));
    bag_.remove(id);
    return true;
}

ItemDB* ItemDBData::getItemByID(int id) {
    return bag_.find(id);
}

ItemDB* ItemDBData::getItemByBaseIDAndQuality(int baseID, int quality) {
    return firstOf(itemDBs,
                   [=](const ItemDB* item) { return item->baseID == baseID && item->quality == quality; });
}

ItemDB* ItemDBData::getItemByBaseID(int baseID) {
    return firstOf(itemDBs, [=](const ItemDB* item) { return item->baseID == baseID; });
}

int ItemDBData::getCurrentItemCount() const {
    const auto takesRoom = [](const ItemDB* item) { return item->type != kGoodsProp && !isEquipItem(item); };
    return static_cast<int>(std::ranges::count_if(itemDBs, takesRoom));
}

bool ItemDBData::isEquipItem(const ItemDB* item) {
    // An item that is not stored yet has id 0 and would match any worn slot that also holds 0.
    if (item->id == 0) return false;
    const RoleDBData* roles = RoleDBData::sharedInstance();
    for (const RoleDB* role : {roles->role1, roles->role2, roles->role3}) {
        for (const int worn : {role->weaponID, role->equipID, role->trousersID, role->petID}) {
            if (worn == item->id) return true;
        }
    }
    return false;
}
