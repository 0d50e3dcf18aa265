/// The base items: everything a player can own or pick up is an instance of one of these.
#pragma once

#include <string>
#include <vector>

#include "GameClass/Config/ConfigTable.h"
#include "GameClass/Config/ItemData.h"

enum KGoodsType : int {
    kGoodsPickup = 0,
    kGoodsWeapon = 1,
    kGoodsEquip = 2,
    kGoodsTrousers = 3,
    kGoodsPet = 4,
    kGoodsProp = 5,
};

inline constexpr int kItemIdGold = 1;
inline constexpr int kItemIdGoldAlt = 7;
inline constexpr int kItemIdCoupon = 8;
inline constexpr int kItemIdHpPotion = 50;
inline constexpr int kItemIdMpPotion = 51;
inline constexpr int kItemIdRefineStone = 52;
inline constexpr int kItemIdStoneFirst = 53;
inline constexpr int kItemIdInheritStone = 54;
inline constexpr int kItemIdStoneLast = 58;
inline constexpr int kItemIdBagSlot = 88;

/// One attribute of a base item, written "base,growth".
struct ItemAttribute {
    float base = 0;
    float growth = 0;

    float atLevel(int level) const { return base + growth * static_cast<float>(level); }
};

struct Item_t {
    int ID = 0;
    std::string icon;
    std::string path;  ///< A pet's skeleton, without extension.
    KGoodsType type = kGoodsPickup;
    std::string name;
    std::string use;  ///< A pick-up's effect: "AddMoney", "AddHP" or "AddMP".
    int owner = 0;    ///< The hero a piece of equipment is made for.
    std::string desc;
    ItemAttribute ATN, DEF, HP, MP;
    ItemAttribute addHP, addMP, addATN, addDEF, addRS, addTL, addLL, addMJ, addZL;
    int quality = 0;
    int gold = 0;  ///< Unit price where the item is sold singly.
};

class ItemConfig : public ConfigTable {
public:
    ItemConfig() : ConfigTable("config/ItemConfig.xml") {}

    std::vector<Item_t> items;

private:
    void readRecord(const Element& element) override;
};
