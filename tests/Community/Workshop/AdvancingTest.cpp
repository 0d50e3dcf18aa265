/*
 * Raises the quality of items through the workshop's advancing page and by calling its rule
 * directly, and checks the price, the gain shown, the achievements and what is saved. Stones and
 * gold are set just at or below what a step needs, and a restart before the last checks makes them
 * read saved data. The later tests follow the detour to the compounding page and back.
 */
#include "GameClass/Community/Workshop/Rules/Advancing.h"

#include "GameClass/Widgets/ItemText.h"
#include "tests/support/WorkshopTest.h"

using AdvancingTest = WorkshopTest;

TEST_F(AdvancingTest, ExactlyThePriceBuysAQualityAndTheLineCountsUpToTheNewValue) {
    sword->ATN = 40;
    setGold(500);
    setStones(54, 2);
    open(kBuildAdvanced);
    EXPECT_EQ(textOf("gainText"), "+20");
    game.tap("strengthBtn");
    EXPECT_EQ(textOf("preLabel"), "Attack: +40");
    // The line is caught halfway through its count: 40 plus half of the 20 gained.
    game.wait(12);
    EXPECT_EQ(textOf("preLabel"), "Attack: +50");
    game.wait(60);
    EXPECT_EQ(textOf("preLabel"), "Attack: +60");
    EXPECT_TRUE(game.logged("jj_1_a1-1"));

    restart();
    EXPECT_EQ(sword->quality, 1);
    EXPECT_EQ(extraAttributes(*sword).size(), 1u);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(stonesHeld(54), 0);
}

TEST_F(AdvancingTest, EachKindCountsTowardsItsOwnAchievement) {
    UserDBData* user = UserDBData::sharedInstance();
    user->dailyRecords[kDailyEquipAdvance].id = kDailyEquipAdvance;
    setStones(54, 99);
    // One sword, three pieces of armour counting both trousers, and two pets make the six that the
    // shared records expect.
    for (const int baseID : {kSword, kArmour, kTrousers, kTrousers, kPet, kPet}) {
        ASSERT_TRUE(advanceItem(*givePiece(baseID, 1, 0), table().advanced[1]));
    }
    EXPECT_EQ(user->dailyRecords[kDailyEquipAdvance].paramY, 6);

    restart();
    auto& records = UserDBData::sharedInstance()->achievementRecords;
    EXPECT_EQ(records[kAchieveWeapon].paramY, 1);
    EXPECT_EQ(records[kAchieveArmour].paramY, 3);
    EXPECT_EQ(records[kAchievePet].paramY, 2);
    EXPECT_EQ(records[kAchieveEquipAdvance].paramY, 6);
}

TEST_F(AdvancingTest, NothingIsSpentWithoutStonesOrARecordOrAtTheTop) {
    setStones(54, 1);
    // Three stones make one of the next tier, so these two cannot supply the missing second stone.
    setStones(53, 2);
    open(kBuildAdvanced);
    game.tap("strengthBtn");
    EXPECT_TRUE(
        game.waitUntil([&] { return game.logged(localized("Advanced failed,No enough %s", "Moss Stone")); }));

    setStones(54, 2);
    // Without the table's records the code below, which asks for the job at once, must leave the
    // sword alone.
    table().advanced.erase(0);
    table().advanced.erase(1);
    open(1'01'01'03);
    EXPECT_EQ(sword->quality, 0);

    sword->quality = kMaxQuality;
    setStones(58, 2);
    open(1'01'01'03);
    EXPECT_TRUE(game.find("tipsText2"));
    EXPECT_EQ(textOf("gainText"), "+0");
    EXPECT_EQ(gold(), kPurse);
    EXPECT_EQ(stonesHeld(54) + stonesHeld(58), 4);
}

TEST_F(AdvancingTest, MissingStonesAreCompoundedAndThePlayerComesBackToTheSameItem) {
    const StoredItem spare = givePiece(kArmour, 1, 1);
    // The jerkin's next quality takes two stones of tier 55. Eighteen of 53 make six of 54 and
    // then two of 55, eight stones at 10 gold each, hence the 80 beside the advance's own 1000.
    setStones(53, 18);
    open(kBuildAdvanced);
    for (const char* name : {kSpare, "strengthBtn", "confirmBtn"}) tap(name);
    EXPECT_EQ(textOf("targetCountText"), "2");
    tap("strengthBtn");
    EXPECT_EQ(textOf("preText"), "Warden's Jerkin +1");
    EXPECT_EQ(textOf("stoneCurrentText"), "2");
    tap("strengthBtn");

    restart();
    EXPECT_EQ(spare->quality, 2);
    EXPECT_EQ(gold(), kPurse - 80 - 1000);
    EXPECT_EQ(stonesHeld(53) + stonesHeld(54) + stonesHeld(55), 0);
}

TEST_F(AdvancingTest, ATabTapForgetsTheWayBack) {
    setStones(53, 6);
    open(kBuildAdvanced);
    // Visiting another tab drops the errand, so the compounding page stays open after making its
    // two stones.
    for (const char* name : {"strengthBtn", "confirmBtn", "enchantTab", "compoundTab", "strengthBtn"})
        tap(name);
    EXPECT_EQ(stonesHeld(54), 2);
    EXPECT_TRUE(game.find("stone54"));
}
