/// A fixture for the save and the economy: small tables of round numbers, and a disk that can be broken.
#pragma once

#include <string>
#include <vector>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/RecordDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Storage/DataUtil.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FaultyDisk.h"

/// A base of its own, so that the disk outlives the game.
struct WithFaultyDisk {
    FaultyDisk disk;
};

class SaveTest : protected WithFaultyDisk, public EngineTest {
protected:
    // Base items. Levels 1, 2 and 3 begin at 0, 100 and 300; the market has slots 1 and 2.
    static constexpr int kSword = 1001;
    static constexpr int kArmour = 1002;
    static constexpr int kPet = 1004;
    static constexpr int kUnseededGoods = 60;

    void SetUp() override { openStores(); }
    void restart();
    void restartOn(const engine::DateTime& date);
    /// Ends the run and starts another in which the save is not yet open.
    void closeSave() { game.restart(); }
    void openStores();

    static ConfigManager* config() { return ConfigManager::sharedInstance(); }
    static UserDBData* user() { return UserDBData::sharedInstance(); }
    static RoleDBData* roles() { return RoleDBData::sharedInstance(); }
    static ItemDBData* items() { return ItemDBData::sharedInstance(); }
    static MissionDBData* missions() { return MissionDBData::sharedInstance(); }
    static RecordDBData* records() { return RecordDBData::sharedInstance(); }

    static int gold() { return user()->userDB->gold; }
    static int countOf(int baseID) { return items()->getItemByBaseID(baseID)->count; }
    /// Stores the item and gives its record.
    static ItemDB* own(const ItemDB& item);
    static void sql(const std::string& statement) { ASSERT_TRUE(DataUtil::updateData(statement)); }
    static std::string savePath();
    /// The messages queued since the last call, oldest first.
    static std::vector<std::string> takeToasts();
};
