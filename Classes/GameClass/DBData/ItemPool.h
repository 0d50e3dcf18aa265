/// Owns the records of one item table. Panels point at them, so a record keeps its address for as long as
/// its row may still exist: across a re-read, and across a deletion that is rolled back.
#pragma once

#include <map>
#include <vector>

#include "GameClass/Tools/Storage/ItemDB.h"

class ItemPool {
public:
    ItemDB* find(int id);
    ItemDB* add(const ItemDB& row);
    /// The record is gone at once for `find`, and is freed when its deletion is committed.
    void remove(int id);
    /// Holds exactly `rows` from now on; returns their records in the same order.
    std::vector<ItemDB*> assign(const std::vector<ItemDB>& rows);

private:
    std::map<int, ItemDB> held_;
    std::map<int, ItemDB> removed_;
};
