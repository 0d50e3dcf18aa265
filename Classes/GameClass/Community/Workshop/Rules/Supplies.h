/// What all the workshop's crafts draw on: its table, the stones in the bag, and the report of a job done.
#pragma once

#include <string_view>

#include "GameClass/Config/StrengtheningConfig.h"
#include "GameClass/Tools/Storage/ItemDB.h"

const StrengtheningConfig& workshopTable();

/// Names a stored item by its row id, so that it reads as null once the item is sold.
class StoredItem {
public:
    StoredItem() = default;
    /// `item` is a stored record, a copy of one, or null.
    StoredItem(const ItemDB* item) : id_(item ? item->id : kNone) {}

    ItemDB* get() const;
    ItemDB* operator->() const { return get(); }
    operator ItemDB*() const { return get(); }

private:
    static constexpr int kNone = -1;
    int id_ = kNone;
};

int stonesHeld(int stoneId);
/// False, with nothing taken, when fewer are held.
bool takeStones(int stoneId, int count);
/// One exchange: `count` more of the goods, or that many more bag slots, for `price` gold each.
bool buyGoods(const ItemDB& goods, int count, int price);

/// Sends the analytics text "JOB_TYPE_aCHAPTER-COPY", with the furthest stage cleared.
void reportJob(std::string_view job, const ItemDB& item);
