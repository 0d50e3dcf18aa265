/*
 * Drives the workshop's enchanting through its screen: buying a rune, refining with locked runes
 * and refusing what can't be paid. One case calls the rune draw directly, while the others write
 * runes on the sword, open the strengthening build, tap named widgets and read labels, toasts and
 * log entries. Config entries and the purse are changed in memory before the tap that depends on
 * them. Where a result must outlast the session, the game is restarted and the stored records are
 * compared.
 */
#include "GameClass/Community/Workshop/Rules/Enchanting.h"

#include "engine/core/Format.h"
#include "tests/support/WorkshopTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

using EnchantingTest = WorkshopTest;

TEST_F(EnchantingTest, ADrawFollowsTheWeightsAndStaysBelowItsUpperBound) {
    const auto set = [](int id, int low, int high) {
        STStrProperty& property = table().properties.at(id);
        property.property11 = low;
        property.property12 = high;
        property.property21 = property.property22 = 7;
    };
    // The upper bound is exclusive, so 5 and 8 allow 5, 6 and 7. The flat range has equal ends, 7
    // and 7, and must still give 7.
    for (const int id : {11, 12, 13}) set(id, 5, 8);

    constexpr int kDraws = 4000;
    std::map<int, int> drawn;
    std::set<std::pair<int, int>> bonuses;
    for (int i = 0; i < kDraws; ++i) {
        const EnhanceSlot rune =
            drawRune({.goldWeight = 1, .silverWeight = 1, .copperWeight = 1}, kGoodsWeapon).value();
        ++drawn[rune.id];
        bonuses.emplace(rune.percent, rune.flat);
    }
    // Three equal weights of 1 make four chances, because gold gets one extra: 2 of 4 is 2000
    // draws out of 4000, and each other rune expects 1000. The margin of 150 is over four standard
    // deviations, so a chance failure is rare.
    EXPECT_NEAR(drawn[11], kDraws * 0.5, 150) << "gold has one chance more than its weight";
    EXPECT_NEAR(drawn[12], kDraws * 0.25, 150);
    EXPECT_THAT(bonuses, ElementsAre(std::pair(5, 7), std::pair(6, 7), std::pair(7, 7)));
}

TEST_F(EnchantingTest, TheLastRuneFillsTheFirstGapAndCompletesTheItem) {
    // Eleven runes leave slot 3 as the gap. The purchase is therefore the twelfth, which is why
    // the cost is set on the entry for level 12.
    inscribe(sword, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    table().strengths[12] = {.lv = 12, .cost = 1200};
    open(kBuildStrength);
    EXPECT_EQ(textOf("costGoldText"), "1200");
    EXPECT_EQ(textOf("proPercentText"), "Attack+22%");
    tap("strengthBtn");
    EXPECT_EQ(textOf("strengthBtn/buttonText"), localized("Completed"));
    EXPECT_TRUE(game.logged("gold_1_1"));
    EXPECT_TRUE(game.logged("qh_1_a1-1"));
    // The item is already complete here. The purse check after the restart shows that this extra
    // tap was not charged: only 1200 is gone.
    tap("strengthBtn");

    restart();
    // Slots are numbered from 1 in the helper but stored from 0, so index 2 is slot 3.
    EXPECT_EQ(sword->enhance[2].id, kGoldRune.id);
    EXPECT_EQ(sword->promoteLV, 12);
    EXPECT_EQ(gold(), kPurse - 1200);
}

TEST_F(EnchantingTest, NothingIsPaidWithoutARuneToDrawAndNothingDrawnWithoutGold) {
    open(kBuildStrength);
    setGold(99);
    tap("strengthBtn");
    tap("confirmBtn");

    setGold(100);
    // Without this group the draw has no candidates for a weapon. The purse must still hold 100
    // afterwards, so a failed draw can't be paid for.
    table().propertyGroups.erase(kGoodsWeapon);
    tap("strengthBtn");
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("No type data")));
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(sword->promoteLV, 0);
}

TEST_F(EnchantingTest, ARefineKeepsTheLockedRunesAndTheHeroLosesTheOthersBonuses) {
    inscribe(sword, {2, 5});
    // Measured while the sword carries just the two runes that will be locked. The same figure
    // must come back after the refine, which proves that the bonuses of runes 1, 3 and 4 leave the
    // hero too.
    const int attackWithTwo = RoleDBData::sharedInstance()->getRoleAttr(1).ATN;
    inscribe(sword, {1, 3});
    inscribe(sword, {4}, kGoldRune);
    setStones(kItemIdRefineStone, 1);
    open(kBuildStrength);
    tap("rune2");
    tap("rune5");
    // Three stones are needed and one is held, so the price includes two more. The refine then
    // uses up the held stone as well.
    EXPECT_EQ(textOf("stoneNeedText"), "/3");
    EXPECT_EQ(textOf("needGoldText"), "3200") << "two stones are paid in gold";

    tap("sophisticationBtn");
    // Cancelling must leave the five runes in place, so that the second attempt starts from the
    // same state.
    tap("cancelBtn");
    EXPECT_EQ(sword->promoteLV, 5);
    tap("sophisticationBtn");
    tap("confirmBtn");
    EXPECT_TRUE(game.find("rune5/lockSprite"));
    EXPECT_TRUE(game.logged("xl_1_a1-1"));
    EXPECT_EQ(RoleDBData::sharedInstance()->getRoleAttr(1).ATN, attackWithTwo);

    restart();
    EXPECT_THAT(slotsOf(sword), ElementsAre(2, 5));
    EXPECT_EQ(sword->promoteLV, 2);
    EXPECT_EQ(gold(), kPurse - 3200);
    EXPECT_EQ(stonesHeld(kItemIdRefineStone), 0);
}

TEST_F(EnchantingTest, SixLocksAtMostAndTheyBelongToOneItem) {
    inscribe(sword, {1, 2, 3, 4, 5, 6, 7});
    wear(1, &RoleDB::equipID, givePiece(kArmour, 1, 0));
    open(kBuildStrength);
    for (int slot = 1; slot <= 7; ++slot) game.tap(engine::format("rune%d", slot));
    EXPECT_TRUE(toasts("There are at most 6 lock."));
    EXPECT_FALSE(game.find("rune7/lockSprite"));
    // Releasing rune 1 brings the count down to five and makes room for rune 7. Tapping the item
    // that is already selected must not clear the locks; choosing another item does, even after
    // coming back.
    tap("rune1");
    tap("rune7");
    tap(kWorn);
    EXPECT_TRUE(game.find("rune7/lockSprite"));

    tap("equipScrollView/itemBox2");
    tap(kWorn);
    EXPECT_FALSE(game.find("rune7/lockSprite"));
}

TEST_F(EnchantingTest, ARefusedRefineCostsNothing) {
    const auto refuses = [this](const std::string& key) {
        return game.tap("sophisticationBtn") && toasts(key);
    };
    open(kBuildStrength);
    EXPECT_TRUE(refuses("Weapon has not enchant,nothing to sophistication"));

    inscribe(sword, {1});
    open(kBuildStrength);
    // The only rune is locked, so a refine would have nothing to change. The next tap on it
    // releases the lock again.
    tap("rune1");
    EXPECT_TRUE(refuses("nothing to sophistication"));
    tap("rune1");
    tap("checkBox");
    EXPECT_EQ(textOf("needGoldText"), "1000");
    EXPECT_TRUE(refuses("No enough stone"));
    // Entries are keyed by the number of locks, and none is set now. Stones are still short, yet
    // the message changes, so the missing entry is noticed before the stones are counted.
    table().sophistications.erase(0);
    EXPECT_TRUE(refuses("No refine with this many locks"));

    EXPECT_EQ(gold(), kPurse);
    EXPECT_EQ(sword->promoteLV, 1);
}
