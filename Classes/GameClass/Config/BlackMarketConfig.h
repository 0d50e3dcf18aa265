/// What the black market may offer in each of its slots.
#pragma once

#include <map>
#include <vector>

#include "GameClass/Config/ConfigTable.h"
#include "GameClass/Config/ItemData.h"

struct BlackMarket_t {
    int id = 0;
    int type = -1;  ///< The market slot.
    int level = 0;
    int weight = 0;
    int price = 0;
    RewardList items;  ///< The first entry makes the good.
};

class BlackMarketConfig : public ConfigTable {
public:
    BlackMarketConfig() : ConfigTable("config/BlackMarket.xml") {}

    std::map<int, std::vector<BlackMarket_t>> slots;  ///< By `type`.

private:
    void readRecord(const Element& element) override;
};
