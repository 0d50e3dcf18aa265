/*
 * Moves whole map nodes between the held and the removed records, which keeps their addresses
 * valid. `remove` parks a node until the commit, and `assign` takes nodes back from both maps
 * before writing new values into them.
 */
#include "GameClass/DBData/ItemPool.h"

#include "GameClass/Config/Lookup.h"
#include "GameClass/Tools/Storage/DataUtil.h"

ItemDB* ItemPool::find(int id) {
    return findRecord(held_, id);
}

ItemDB* ItemPool::add(const ItemDB& row) {
    return &(held_[row.id] = row);
}

void ItemPool::remove(int id) {
    removed_.insert(held_.extract(id));
    DataUtil::afterCommit([this, id] { removed_.erase(id); });
}

std::vector<ItemDB*> ItemPool::assign(const std::vector<ItemDB>& rows) {
    std::map<int, ItemDB> previous;
    previous.swap(held_);

    std::vector<ItemDB*> records;
    for (const ItemDB& row : rows) {
        held_.insert(previous.extract(row.id));
        held_.insert(removed_.extract(row.id));
        records.push_back(add(row));
    }
    return records;
}
