/// Drop groups: weighted lists of which a dying monster or an opened chest picks one entry.
#pragma once

#include <map>
#include <vector>

#include "GameClass/Config/ConfigTable.h"

struct DropItem_t {
    int itemID = 0;
    int weight = 0;
    int quality = 0;
    int totalWeight = 0;  ///< The group's; what the weights leave of it is the chance of nothing.
    int count = 0;        ///< Amount in each dropped item.
    int num = 1;          ///< How many are dropped.
};

class DropConfig : public ConfigTable {
public:
    DropConfig() : ConfigTable("config/DropConfig.xml") {}

    /// Empty when there is no such group.
    const std::vector<DropItem_t>& getDrop(int groupId) const;

    std::map<int, std::vector<DropItem_t>> groups;

private:
    void readRecord(const Element& element) override;
};
