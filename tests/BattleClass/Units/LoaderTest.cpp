/*
 * Loads missions through the shared resource loader and checks which skeletons it keeps, drops and
 * serves, and how many frames that takes. The loader is a singleton that keeps its skeletons from
 * one load to the next, so the order of the loads within a test matters.
 */
#include "GameClass/BattleClass/Units/PersonResLoader.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "tests/support/EngineTest.h"

namespace {

class SkeletonLoader : public EngineTest {
protected:
    /// How many frames the loading of a mission with these monsters takes.
    int load(std::initializer_list<int> monsterIds) {
        std::vector<Mission_t>& missions = ConfigManager::sharedInstance()->getMissionConfig()->missions;
        missions = {{.ID = 1}};
        for (int id : monsterIds) missions[0].monsters.emplace_back().monsterID = id;

        loader.setCurrentMission(1);
        // The mission is set before the clearing, so that what it shares with the one before can
        // be kept.
        loader.clearOldMission();
        loader.startLoadRes();
        // Starts at 1 so that the call that reports the end is counted too.
        int frames = 1;
        while (!loader.updataLoadRes()) ++frames;
        return frames;
    }

    PersonResLoader& loader = *PersonResLoader::sharedInstance();
};

}  // namespace

TEST_F(SkeletonLoader, KeepsWhatTheNextMissionNeedsAndServesNothingElse) {
    EXPECT_TRUE(loader.createSkeletonAnimation(101));
    const int frames = load({1, 101, 101});
    // One frame more is expected when there is data under 10101.
    EXPECT_EQ(frames, loader.getSkeletonData(10101) ? 4 : 3);
    EXPECT_TRUE(loader.createSkeletonAnimation(101));

    // Monster 1 is still loaded, so a single call is enough, and 101 must no longer be served.
    EXPECT_EQ(load({1}), 1);
    EXPECT_TRUE(loader.createSkeletonAnimation(1));
    EXPECT_FALSE(loader.createSkeletonAnimation(101));
}

TEST_F(SkeletonLoader, ATopQualityWeaponHasItsOwnEffect) {
    ItemDBData* items = ItemDBData::sharedInstance();
    ASSERT_TRUE(items->insertData(ItemDBData::creatItemDB(1101, 1, 4).get()));
    // Takes the stored row, whose id the role has to refer to.
    ItemDB* weapon = items->itemDBs.back();
    RoleDBData::sharedInstance()->role1->weaponID = weapon->id;

    for (const auto& [quality, ending] : {std::pair{4, "_TX.json"}, std::pair{5, "_TX_5.json"}}) {
        weapon->quality = quality;
        // Loads again because the quality has changed. The resource id is the same in both rounds,
        // so the second must replace the file of the first.
        load({1});
        const int id = PersonResLoader::effectResourceID(1);
        ASSERT_TRUE(loader.createSkeletonAnimation(id));
        EXPECT_THAT(loader.getSkeletonData(id)->jsonPath, testing::EndsWith(ending));
    }
}
