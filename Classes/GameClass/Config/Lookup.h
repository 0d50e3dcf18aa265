/// Finding a record by its key in the tables' maps and lists.
#pragma once

/// The value filed under `key`, or null.
template <class Map, class Key>
auto* findRecord(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The first record whose `ID` is `id`, or null.
template <class List>
auto findByID(List& list, int id) -> decltype(&*list.begin()) {
    for (auto& record : list) {
        if (record.ID == id) return &record;
    }
    return nullptr;
}
