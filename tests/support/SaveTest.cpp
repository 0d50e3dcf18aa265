/*
 * Puts small tables into the config and opens the save's stores on them. `openStores` fills the
 * tables before it asks for the first store, and both restarts end the run before they call it
 * again. `restartOn` sets the clock between the two, so the new run opens its stores on that date.
 */
#include "tests/support/SaveTest.h"

#include <utility>

#include "GameClass/Tools/LogManager.h"
#include "engine/core/Files.h"

namespace {

Item_t baseItem(int id, KGoodsType type, const char* name) {
    Item_t item{.ID = id, .type = type, .name = name};
    // Pickups and props leave with default values; only gear and pets get an owner and attributes.
    if (type == kGoodsPickup || type == kGoodsProp) return item;
    item.owner = 1;
    item.ATN = {100, 10};
    item.DEF = {1, 0};
    item.addHP = item.addMP = item.addATN = item.addDEF = item.addRS = {100, 0};
    item.addTL = item.addLL = item.addMJ = item.addZL = {100, 0};
    return item;
}

void useSmallTaskTables(GambleConfig& gamble) {
    gamble.dailies.clear();
    for (const int id : {1, 3, 4, 5}) {
        gamble.dailies[id].id = gamble.dailies[id].content = id;
        gamble.dailies[id].toLv = 100;
    }
    gamble.achievements.clear();
    // One default entry for each of the types 3 to 13.
    for (int type = 3; type <= 13; ++type) gamble.achievements[type].resize(1);
}

}  // namespace

void SaveTest::openStores() {
    config()->getItemConfig()->items = {
        baseItem(kItemIdGold, kGoodsPickup, "Gold"),
        baseItem(kItemIdGoldAlt, kGoodsPickup, "Coins"),
        baseItem(kItemIdHpPotion, kGoodsProp, "Potion"),
        baseItem(kUnseededGoods, kGoodsProp, "Feather"),
        baseItem(kSword, kGoodsWeapon, "Sword"),
        baseItem(kArmour, kGoodsEquip, "Mail"),
        baseItem(kPet, kGoodsPet, "Owl"),
    };
    config()->getLevelConfig()->levels = {{1, 0}, {2, 100}, {3, 300}};
    config()->getLevelConfig()->maxLevel = 3;
    config()->getStrengtheningConfig()->advanced = {{2, {.quality = 2, .attrPercent = 1500}}};
    config()->getBlackMarketConfig()->slots = {
        {1, {{.id = 11, .type = 1, .level = 1, .items = {{kSword, 1, 2}}}}},
        {2, {{.id = 21, .type = 2, .level = 1, .items = {{kItemIdHpPotion, 5}}}}},
    };
    useSmallTaskTables(*config()->getGambleConfig());

    user();
    roles();
    items();
    missions();
    records();
}

void SaveTest::restart() {
    closeSave();
    openStores();
}

void SaveTest::restartOn(const engine::DateTime& date) {
    closeSave();
    engine::setClock(date);
    openStores();
}

ItemDB* SaveTest::own(const ItemDB& item) {
    EXPECT_TRUE(items()->insertData(&item));
    // Gives the store's own record, taken to be the last in the list after the insert, and not the
    // caller's `item`.
    return items()->itemDBs.back();
}

std::string SaveTest::savePath() {
    return engine::writablePath("halvenstroGame.db");
}

std::vector<std::string> SaveTest::takeToasts() {
    // The exchange empties the queue, and inserting at the front turns it round: C, B, A comes out
    // as A, B, C.
    std::vector<std::string> texts;
    for (const auto& message : std::exchange(LogManager::getInstance()->logDatas, {})) {
        texts.insert(texts.begin(), message.logText);
    }
    return texts;
}
