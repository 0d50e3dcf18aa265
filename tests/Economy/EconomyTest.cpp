/*
 * Checks the functions through which gold and goods enter and leave the save, and what the player
 * gets to see of it. Each call changes the stores, and a fake scene standing in for both hub and
 * battle writes down the requests it receives. Screen effects wait for the commit, so inside
 * runExchange nothing is shown until the whole exchange has succeeded. Refusals and failed saves
 * must leave gold and bag as they were, which most tests confirm after a restart or by reading the
 * stores again.
 */
#include "GameClass/Economy/Economy.h"

#include "GameClass/Config/Localized.h"
#include "GameClass/Tools/BattleView.h"
#include "GameClass/Tools/HubView.h"
#include "engine/scene/Director.h"
#include "tests/support/SaveTest.h"

using namespace engine;
using namespace testing;

namespace {

/// Notes what the economy asks of the hub and the battle.
struct Screen : Scene, HubView, BattleView {
    void setGoldCoin(int gold) override { shown += format("gold(%d) ", gold); }
    void setLevel(int value) override { level = value; }
    void setExperience(int) override {}
    void addGoldCoinWithEffect(Vec2 start) override { shown += format("coins(%.0f) ", start.x); }
    void addItemToBagWithEffect(const ItemDB* item, Vec2 start) override {
        shown += format("icon(%d,%.0f) ", item->baseID, start.x);
    }
    void showGoldShortage() override { shown += "shortage "; }
    void runLesson(int lesson) override { shown += format("lesson(%d) ", lesson); }
    void showPanel(int, int) override {}
    void changeExpBar(float percent) override { expBar = percent; }
    void changeXuePingNum(int) override {
        // Reads the bag instead of the argument, which shows that the stores already hold the new
        // count when the screen is told.
        potions = ItemDBData::sharedInstance()->getItemByBaseID(50)->count;
    }
    void changeLanPingNum(int) override {}

    std::string shown;
    int level = 0;
    int potions = 0;
    float expBar = 0;
};

class Economy : public SaveTest {
protected:
    Screen& showScreen() {
        auto* screen = make<Screen>();
        director().replaceScene(screen);
        game.wait(1);
        return *screen;
    }
};

TEST_F(Economy, GoldIsCheckedSpentAndCapped) {
    Screen& screen = showScreen();
    EXPECT_TRUE(addGoldToUser(100, false));
    // Only the copy in memory is changed. The checks go by the saved 100, so 101 is too much.
    user()->userDB->gold = 5000;
    EXPECT_FALSE(checkUserEnoughGold(101));
    EXPECT_TRUE(checkUserEnoughGold(100));
    EXPECT_FALSE(removeGoldFromUser(150));
    // Must not wrap round to a small or negative amount.
    EXPECT_FALSE(removeGoldFromUser(UINT_MAX));
    EXPECT_TRUE(removeGoldFromUser(30));
    EXPECT_FALSE(addGoldToUserWithEffect(0, {}));
    // Three refusals leave a single shortage notice, and the gain of 0 leaves nothing.
    EXPECT_EQ(screen.shown, "gold(100) shortage gold(70) ");
    EXPECT_THAT(takeToasts(), IsEmpty());

    EXPECT_TRUE(addGoldToUser(UINT_MAX, false));
    restart();
    EXPECT_EQ(gold(), INT_MAX);
}

TEST_F(Economy, RewardsGoWhereTheirKindBelongs) {
    EXPECT_TRUE(addCommonItems(
        {{1, 500}, {50, 3, 4}, {404, 1}, {7, 9}, {kSword, 5, 4, 6}, {kUnseededGoods, 2}}, false));
    // The two entries that cannot be granted are reported and skipped; the rest of the list goes
    // through and the call succeeds. Id 7 is refused here although addCommonItemsWithEffect pays
    // it out as gold.
    EXPECT_THAT(game.takeFaults(),
                ElementsAre(HasSubstr("itemId=404,no exit"), HasSubstr("no support, itemId=7")));
    EXPECT_TRUE(addCommonItem({kUnseededGoods, 3}, true));
    EXPECT_FALSE(addCommonItems({}, true));
    // Gold from a list is announced even when no message was asked for; the goods are named only
    // by the call that passed true.
    EXPECT_THAT(takeToasts(),
                ElementsAre(localized("Acquire %d Gold", 500), localized("Bag acquire %sx%d", "Feather", 3)));

    addCommonItems({{kSword, 1, 5}, {kArmour, 1, 5}, {kPet, 1, 5}, {kPet, 1, 5}}, false);
    restart();
    // Five swords were asked for, but a piece is never stacked, so its count is 1. The prop is
    // stacked: 2 + 3 = 5.
    EXPECT_THAT((std::array{gold(), countOf(50), countOf(kSword), countOf(kUnseededGoods)}),
                ElementsAre(500, 3, 1, 5));
    EXPECT_EQ(items()->getItemByBaseID(kSword)->LV, 6);
    // The sword granted earlier with 4 as its third value did not count; those granted with 5 did,
    // two of them pets.
    EXPECT_EQ(user()->userDB->achievement, "<7,0,1><8,0,1><9,0,2><11,0,1>");
}

TEST_F(Economy, GainsAreShownOnlyOnceTheyAreCommitted) {
    Screen& screen = showScreen();
    const auto claim = [&] {
        user()->addExp(150);
        addCommonItemsWithEffect({{7, 500}, {.itemId = 50, .count = 2, .pos = {30, 0}}}, {10, 0});
        addCommonItem({kSword, 1}, true);
        EXPECT_EQ(screen.shown, "");
    };
    // The comma runs claim and then makes the exchange return false, so everything claimed is
    // undone.
    EXPECT_FALSE(runExchange([&] { return claim(), false; }));
    EXPECT_EQ(std::tuple(screen.shown, screen.level, screen.potions, screen.expBar),
              std::tuple("", 1, 0, 0.0f));
    EXPECT_THAT(takeToasts(), IsEmpty());

    EXPECT_TRUE(runExchange([&] { return claim(), true; }));
    // The gold starts from the common position, 10, while the potion's own position, 30, takes
    // precedence over it.
    EXPECT_EQ(screen.shown, "lesson(8) coins(10) lesson(8) icon(50,30) ");
    EXPECT_EQ(std::tuple(screen.level, screen.potions, screen.expBar), std::tuple(2, 2, 25.0f));
    EXPECT_THAT(takeToasts(), SizeIs(1));
}

TEST_F(Economy, RemovingTakesAPieceOrPartOfAStack) {
    addCommonItem({50, 3}, false);
    // A copy, because its count says how many to take; changing the record itself would alter the
    // bag.
    ItemDB potions = *items()->getItemByBaseID(50);
    for (const auto& [count, succeeds] : {std::pair{4, false}, {-1, false}, {2, true}}) {
        potions.count = count;
        EXPECT_EQ(removeItemFromBag(&potions), succeeds);
    }
    // Copied too, so that the second attempt does not follow a pointer to a removed record.
    const ItemDB piece = *own({.baseID = kSword, .type = kGoodsWeapon});
    EXPECT_TRUE(removeItemFromBag(&piece));
    EXPECT_FALSE(removeItemFromBag(&piece));

    restart();
    EXPECT_EQ(countOf(50), 1);
    EXPECT_EQ(items()->getItemByBaseID(kSword), nullptr);
}

TEST_F(Economy, FailedSaveIsAFailureAndChangesNothing) {
    addGoldToUser(100, false);
    const ItemDB* piece = own({.baseID = kSword, .type = kGoodsWeapon});
    // Each attempt must return false, change nothing and give exactly one warning. In the list,
    // the pet comes first and fails, so the sword leaves no fault of its own.
    const std::function<bool()> attempts[] = {
        [] { return addGoldToUser(5, true); },
        [] { return addGoldToUserWithEffect(5, {}); },
        [] { return removeGoldFromUser(5); },
        [] {
            return addCommonItem({50, 1}, true);
        },
        [] {
            return addCommonItems({{kPet, 1, 5}, {kSword, 1}}, true);
        },
        [&] { return removeItemFromBag(piece); },
    };
    disk.breakAfter(0, FaultyDisk::Fault::Lasting);
    for (const auto& attempt : attempts) {
        EXPECT_FALSE(attempt());
        EXPECT_THAT((std::array{gold(), countOf(50), items()->getCurrentItemCount()}),
                    ElementsAre(100, 0, 1));
        EXPECT_THAT(takeToasts(), ElementsAre(localized("Save failed")));
    }
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("kGoodsProp"), HasSubstr("kGoodsPet")));
}

TEST_F(Economy, GoldThatCannotBeReadIsNotRewrittenFromZero) {
    addGoldToUser(100, false);
    disk.readsFail = true;
    // Empties SQLite's page cache, so that the next read has to go to the disk.
    sql("pragma shrink_memory");
    // Treating the unreadable amount as 0 would save 5 in place of 100.
    EXPECT_FALSE(addGoldToUser(5, false));
    EXPECT_FALSE(checkUserEnoughGold(5));
    disk.heal();
    // Gives the play clock a second to save after the disk is back, which must not write a wrong
    // amount.
    game.wait(61);
    restart();
    EXPECT_EQ(gold(), 100);
}

TEST_F(Economy, AddingToAFullBagReadsAndWritesNoMoreThanAFewPages) {
    ASSERT_TRUE(addCommonItems(RewardList(1000, {kSword, 1}), false));
    // Without this the pages would come from the cache and the reads would not be measured.
    sql("pragma shrink_memory");
    disk.bytesMoved = 0;
    ASSERT_TRUE(addCommonItem({kSword, 1}, false));
    EXPECT_LT(disk.bytesMoved, 20 * 1024) << "the bag alone is about 80 pages";
}

TEST(GiftPacks, AreFoundByIdAndCanBeGranted) {
    Playtest game;
    EXPECT_EQ(getRechargePacksById(404), nullptr);
    const RechargePacks_t* pack = getRechargePacksById(1);
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(addCommonItems(pack->items, false));
    // An item id without support would be skipped and reported, so no faults means that the whole
    // pack can be granted.
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

}  // namespace
