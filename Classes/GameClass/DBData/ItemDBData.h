/// Everything the player owns and everything the black market offers, and the rules that make and rate items.
/// To give or take items use the economy's functions (Economy/Economy.h).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "GameClass/DBData/ItemPool.h"
#include "GameClass/DBData/Store.h"
#include "GameClass/Tools/Storage/ItemDB.h"

enum KBagType { kBagEquip = 1, kBagPet = 2, kBagGoods = 3 };

class ItemDBData : public Store<ItemDBData> {
public:
    // The bag (ItemDBData.cpp)

    bool getData() override;
    /// Saves `item`, a stored record or a copy of one, and gives the stored record its values.
    bool update(const ItemDB* item);
    /// Adds `n`, which may be negative, to the stack of the item's base id and quality, making it if need be.
    bool addItem(const ItemDB* item, int n);
    /// Stores a copy of `item`; the new record is the last of `itemDBs`.
    bool insertData(const ItemDB* item);
    /// The record must not be used after a success.
    bool deleteDate(const ItemDB* item);

    ItemDB* getItemByID(int id);
    ItemDB* getItemByBaseIDAndQuality(int baseID, int quality);
    /// The first record of that base item, whatever its quality.
    ItemDB* getItemByBaseID(int baseID);
    /// How many pieces lie in the bag; stacks and what is worn take no room.
    int getCurrentItemCount() const;
    static bool isEquipItem(const ItemDB* item);

    // Making and rating items (ItemDBDataRules.cpp); none of these writes to the save

    /// A new piece; a negative quality is rolled and spreads the level. Null for an unknown id.
    static std::unique_ptr<ItemDB> creatItemDB(int itemId, int level, int quality);
    /// Settles the quality and draws as many indices of `kExtraAttributes`.
    static int getQuality(std::vector<int>& extras, int quality);
    /// With `chance` percent, a roll between `minPercent` of `value` and just below it; otherwise 0.
    static float retDropAttr(int value, int chance, int minPercent);
    /// Raises the quality by one and rolls one more extra. Null, and no change, when it cannot.
    static ItemDB* advanced(ItemDB* item);
    /// What a quality multiplies attributes by; 1 for one that the table lacks.
    static float qualityFactor(int quality);
    static int getItemFighting(const ItemDB* item);
    static int getSellPrite(const ItemDB* item);
    /// The summed bonuses of the filled enchant slots; either output may be null.
    static void getItemDBStrAttr(const ItemDB* item, int* percent, int* flat);
    /// A per-mille factor on the item's attributes.
    static int getItemDBAttrStrength(const ItemDB* item);

    // Bag lists (ItemDBDataLists.cpp)

    /// One tab of a hero's bag, strongest first. Writes each record's fighting power into `marketType` and
    /// marks with `marketId` 1 what beats the hero's gear; `better` tells whether anything does.
    std::vector<ItemDB*> getOrderItemDBsByRoleId(int roleId, int bagType, bool* better = nullptr);
    /// Stone id to how many could be compounded from all lower tiers; `held` receives the stacks by tier.
    std::map<int, int> predictionSynthesisCount(std::map<int, ItemDB*>* held = nullptr);

    // The black market (ItemDBDataShop.cpp)

    bool getDataShop();
    /// Gives `good` its row id and puts a copy into its slot.
    bool insertDataShop(ItemDB* good);
    /// Saves `good` and copies it over the held good of the same id.
    bool updateDataShop(const ItemDB* good);
    bool refreshSingleShop(int slot);
    bool refreshAllShop();

    /// Every row of the bag, worn pieces and stacks included, in table order.
    std::vector<ItemDB*> itemDBs;
    /// The goods by market slot.
    std::map<int, std::vector<ItemDB*>> shopItems;
    /// Set by a restock of the whole market; the panel clears it once it shows the new goods.
    bool isShopRefreshed = false;

private:
    bool reread() override;
    bool createItemTable();
    bool readItems();
    bool readShop();
    bool emptyShopSlot(int slot);

    ItemPool bag_;
    ItemPool market_;
};
