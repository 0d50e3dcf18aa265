/*
 * Gives the first hero a pet and checks where it floats and which tip it shows. The tips are
 * written into the configuration before start(): random ones in the fixture, a mission's own in
 * the test that needs them.
 */
#include <set>

#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "tests/support/ArenaTest.h"

using namespace testing;

namespace {

class Pets : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        ItemDBData* items = ItemDBData::sharedInstance();
        ASSERT_TRUE(items->insertData(ItemDBData::creatItemDB(4001, 1, 0).get()));
        // The pet belongs to the first hero alone, which is why changing to the archer hides it.
        RoleDBData::sharedInstance()->role1->petID = items->itemDBs.back()->id;
        config().getPetTipsConfig()->random = {
            .delayTime = 1, .showTime = 1, .tips{{.tipString = "a"}, {.tipString = "b"}, {.tipString = "c"}}};
    }

    engine::Node* pet() { return battle->landNode->child("pet"); }
    std::string tip() { return pet()->find("tipStr")->caption(); }
};

}  // namespace

TEST_F(Pets, FloatsBehindItsHeroAndTellsEveryTipBeforeRepeatingOne) {
    start();
    ASSERT_TRUE(pet());
    std::set<std::string> told;
    for (int i = 0; i < 3; ++i) {
        // Three looks must give three different tips, as a set would swallow a repeated one.
        told.insert(tip());
        game.wait(160);
    }
    EXPECT_THAT(told, SizeIs(3));
    // The margins leave room for its floating.
    EXPECT_NEAR(pet()->x(), kHeroX - 80, 25);
    EXPECT_NEAR(pet()->y(), kFloor + 150, 50);

    battle->roleChange(kRoleArcher);
    game.wait(1);
    EXPECT_FALSE(pet()->isVisible());
}

TEST_F(Pets, AMissionsOwnTipsWaitForTheirPlacesAndAChestCutsIn) {
    config().getPetTipsConfig()->missions[mission().ID] = {
        .tips{{.rect{1400, 0, 200, 500}, .tipString = "here"}}};
    addTrap(3000, -1).showSize = {2500, 0, 1000, 500};
    start();
    ASSERT_TRUE(pet());
    // The random tips are still configured, but a mission with tips of its own must not fall back
    // on them while the hero is outside their places.
    game.wait(200);
    EXPECT_EQ(tip(), "");

    hero->placeAt({1500, kFloor});
    game.wait(2);
    EXPECT_EQ(tip(), "here");
    // This lies within the chest's area, 2500 to 3500, and outside the place of the mission's tip.
    hero->placeAt({2600, kFloor});
    game.wait(2);
    EXPECT_EQ(tip(), config().getString("Nearby there seems to be a treasure chest"));
}
