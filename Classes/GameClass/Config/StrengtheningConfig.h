/// The workshop's costs, chances and value ranges.
#pragma once

#include <map>
#include <vector>

#include "GameClass/Config/ConfigTable.h"

/// The enchantment that leads to strength level `lv`.
struct STStrength {
    int lv = 0;
    int cost = 0;
    int goldWeight = 0;
    int silverWeight = 0;
    int copperWeight = 0;
};

/// A property that can be enchanted. Ranges include their low end only.
struct STStrProperty {
    int id = 0;
    int itemType = 0;
    int weigthType = 0;  ///< Grade: 1 gold, 2 silver, 3 copper.
    int property11 = 0;  ///< Percent bonus, low.
    int property12 = 0;
    int property21 = 0;  ///< Flat bonus, low.
    int property22 = 0;
    int weight = 0;
};

/// The price of one refine.
struct STSophistication {
    int lockCount = 0;
    int cost = 0;
    int material = 0;  ///< Refine stones.
};

/// What it takes to reach a quality, and what that gives.
struct STAdvanced_t {
    int quality = 0;
    int stoneCount = 0;
    int item = 0;
    int price = 0;
    int attrPercent = 0;  ///< Factor on the base attributes, in thousandths.
};

/// Inheriting from an item of strength level `lv`, paid in gold or in stones.
struct STTransfer {
    int lv = 0;
    int cost = 0;
    int percent1 = 0;  ///< Chance with gold.
    int stoneCount = 0;
    int percent2 = 0;  ///< Chance with stones.
};

/// Making one stone of the next tier.
struct STSynthesis_t {
    int id = 0;
    int synthesisItemID = 0;
    int needItemID = 0;
    int needNum = 0;
    int needGold = 0;
};

class StrengtheningConfig : public ConfigTable {
public:
    StrengtheningConfig() : ConfigTable("config/Strengthening.xml") {}

    std::map<int, STAdvanced_t> advanced;    ///< By `quality`.
    std::map<int, STSynthesis_t> synthesis;  ///< By `synthesisItemID`.
    std::map<int, STStrProperty> properties;
    /// By `itemType`, then `weigthType`; each list in ascending id order.
    std::map<int, std::map<int, std::vector<const STStrProperty*>>> propertyGroups;
    std::map<int, STStrength> strengths;              ///< By `lv`.
    std::map<int, STSophistication> sophistications;  ///< By `lockCount`.
    std::map<int, STTransfer> transfers;              ///< By `lv`.

private:
    void readRecord(const Element& element) override;
    void finish() override;
};
