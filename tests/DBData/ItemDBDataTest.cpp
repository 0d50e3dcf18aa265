/*
 * Tests the item store on a saved game: its records, the rules for rolling and rating pieces, the
 * ordered bag lists, and the market's stock. The tests change items through the store and compare
 * the records in memory, and some restart the game to see what was saved. The fixture aliases
 * share one class and merely group the tests by subject. Random results are checked by range or by
 * frequency over many rolls.
 */
#include <algorithm>
#include <set>

#include "tests/support/SaveTest.h"

using namespace testing;

namespace {

using ItemStore = SaveTest;
using ItemRules = SaveTest;
using BagLists = SaveTest;
using MarketStock = SaveTest;

// Counts the extra attributes that have a value above 0, which is how the tests below see how many
// were rolled.
int extrasOf(const ItemDB& item) {
    return static_cast<int>(
        std::ranges::count_if(kExtraAttributes, [&](auto extra) { return item.*extra > 0; }));
}

TEST_F(ItemStore, SeedsTwelveEmptyStacksOnce) {
    // The second start must find the stacks already saved and not add them again. The expected
    // text lists base ID and quality for each stack.
    restart();
    std::string stacks;
    for (const ItemDB* item : items()->itemDBs) {
        EXPECT_EQ(item->count, 0);
        EXPECT_EQ(item->type, kGoodsProp);
        stacks += std::to_string(item->baseID) + "/" + std::to_string(item->quality) + " ";
    }
    EXPECT_EQ(stacks, "8/0 50/1 51/1 52/1 53/0 54/1 55/2 56/3 57/4 58/5 59/1 88/0 ");
}

TEST_F(ItemStore, KeepsEveryFieldAndCountsOnlyUnwornPieces) {
    // The fields get different numbers, so two columns swapped in saving or loading would show up
    // in the comparison.
    ItemDB piece{0, kSword, kGoodsWeapon, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    for (int slot = 0; slot < kEnhanceSlotCount; ++slot)
        piece.enhance[slot] = {slot + 1, slot + 21, slot + 41};
    ItemDB* stored = own(piece);
    // The store assigns the ID, and the update finds the record by it.
    piece.id = stored->id;
    piece.quality = 3;
    stored->marketId = 1;
    ASSERT_TRUE(items()->update(&piece));
    EXPECT_EQ(*stored, piece);

    roles()->role3->petID = own({.type = kGoodsPet})->id;
    // The weapon is the one piece counted: the pet is worn by a hero, and the twelve seeded stacks
    // are not pieces.
    EXPECT_EQ(items()->getCurrentItemCount(), 1);
    restart();
    EXPECT_EQ(*items()->getItemByID(piece.id), piece);
}

TEST_F(ItemStore, AddItemFindsOrMakesTheStackAndSaturates) {
    const ItemDB potion{.baseID = kItemIdHpPotion, .type = kGoodsProp, .quality = 1};
    // The steps build on each other: 3, then 3 - 5 stops at 0, then INT_MAX, and one more must not
    // overflow.
    for (const auto& [change, count] : {std::pair{3, 3}, {-5, 0}, {INT_MAX, INT_MAX}, {1, INT_MAX}}) {
        ASSERT_TRUE(items()->addItem(&potion, change));
        EXPECT_EQ(countOf(kItemIdHpPotion), count);
    }
    // The quality is part of the key, so the same potion in another quality gets a stack of its
    // own.
    const ItemDB finer{.baseID = kItemIdHpPotion, .type = kGoodsProp, .quality = 2};
    ASSERT_TRUE(items()->addItem(&finer, 4));
    EXPECT_EQ(items()->getItemByBaseIDAndQuality(kItemIdHpPotion, 2)->count, 4);
}

TEST_F(ItemStore, FailedStatementsLeaveTheRecordsAlone) {
    ItemDB* piece = own({.baseID = kSword, .type = kGoodsWeapon});
    const std::vector<ItemDB*> before = items()->itemDBs;
    // From here on each statement fails. The store must write first and change its memory only
    // after a success, or the list and the saved data would drift apart.
    disk.breakAfter(0, FaultyDisk::Fault::Lasting);
    EXPECT_FALSE(items()->deleteDate(piece));
    EXPECT_FALSE(items()->insertData(piece));
    EXPECT_FALSE(items()->addItem(items()->getItemByBaseID(kItemIdHpPotion), 1));
    EXPECT_EQ(items()->itemDBs, before);
    EXPECT_EQ(items()->getItemByID(piece->id), piece);
    EXPECT_EQ(countOf(kItemIdHpPotion), 0);
}

TEST_F(ItemRules, PiecesAreRolledWithinTheirRanges) {
    std::set<int> levels;
    std::array<int, kMaxQuality + 1> qualities{};
    for (int i = 0; i < 10000; ++i) {
        // With a quality given, level and quality are taken as they are, and the quality sets the
        // number of extras. With -1 both are rolled, and level 2 then gives levels 1 to 4.
        const auto fixed = ItemDBData::creatItemDB(kSword, 10, 2);
        ASSERT_THAT(
            (std::array{fixed->LV, fixed->quality, extrasOf(*fixed), fixed->DEF, fixed->HP, fixed->owner}),
            ElementsAre(10, 2, 2, 0, 0, 1));
        ASSERT_THAT(fixed->ATN, AllOf(Ge(180), Le(198)));
        ASSERT_THAT(fixed->addZL, AnyOf(0, AllOf(Ge(50), Le(99))));

        const auto rolled = ItemDBData::creatItemDB(kSword, 2, -1);
        levels.insert(rolled->LV);
        ++qualities.at(rolled->quality);
    }
    EXPECT_THAT(levels, ElementsAre(1, 2, 3, 4));
    // Shares per 10000 rolls, to which the six values add up. The margin grows with the share: 200
    // for the first quality, 44 for the last.
    const std::array expected{4000, 2500, 2200, 700, 500, 100};
    for (int q = 0; q <= kMaxQuality; ++q) EXPECT_NEAR(qualities[q], expected[q], 40 + expected[q] / 25.0);

    // A quality of 12 asks for more extras than there are, so the count stops at nine.
    EXPECT_EQ(extrasOf(*ItemDBData::creatItemDB(kSword, 1, 12)), 9);
    EXPECT_EQ(ItemDBData::creatItemDB(404, 1, 0), nullptr);
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("itemId=404")));
}

TEST_F(ItemRules, AdvancingRollsOneMoreExtraWhileItCan) {
    const auto piece = ItemDBData::creatItemDB(kSword, 1, 4);
    EXPECT_EQ(ItemDBData::advanced(piece.get()), piece.get());
    // The first call changed the piece in place and returned it. It now has the highest quality,
    // so the second call returns null and changes nothing.
    EXPECT_EQ(ItemDBData::advanced(piece.get()), nullptr);
    EXPECT_EQ(piece->quality, 5);
    EXPECT_EQ(extrasOf(*piece), 5);

    const auto full = ItemDBData::creatItemDB(kSword, 1, 9);
    // Lowered so that the quality no longer stands in the way. The piece already has its nine
    // extras, and with none left to roll the call must fail before it raises the quality.
    full->quality = 1;
    EXPECT_EQ(ItemDBData::advanced(full.get()), nullptr);
    EXPECT_EQ(full->quality, 1);
}

TEST_F(ItemRules, PowerAndPriceMatchWorkedExamples) {
    ItemDB piece{.LV = 10, .ATN = 100, .promoteLV = 3};
    piece.enhance[0] = {1, 10, 5};
    piece.enhance[1] = {0, 50, 50};
    // 100 plus 10 percent plus 5 is 115. The second slot has rune ID 0 and counts as empty, so its
    // 50 and 50 are left out.
    EXPECT_EQ(ItemDBData::getItemFighting(&piece), 115);
    piece.quality = 2;
    EXPECT_EQ(ItemDBData::getItemFighting(&piece), 170);
    EXPECT_EQ(ItemDBData::getSellPrite(&piece), 900);

    // 10 + 4 + 25 * 0.2 + 60 * 0.4 + 8 * 0.5 + 2 * 0.2 + 3 * 0.6 + 5 * 0.4
    const ItemDB extras{.addRS = 8, .addTL = 20, .addLL = 10, .addMJ = 5, .addZL = 30};
    // The terms above add up to 51.2, which is returned as the whole number 51.
    EXPECT_EQ(ItemDBData::getItemFighting(&extras), 51);
}

TEST_F(BagLists, BetterPiecesComeFirstThenEachKindByPower) {
    const auto piece = [](int type, int power, int level = 1, int owner = 3) {
        return own({.type = type, .LV = level, .ATN = power, .owner = owner});
    };
    roles()->role3->equipID = piece(kGoodsEquip, 30)->id;
    ItemDB* asGoodAsWorn = piece(kGoodsEquip, 30);
    ItemDB* trousers = piece(kGoodsTrousers, 99);
    ItemDB* weak = piece(kGoodsWeapon, 10);
    ItemDB* tooHigh = piece(kGoodsWeapon, 90, 2);
    ItemDB* best = piece(kGoodsWeapon, 20);
    // Belongs to another owner and must not appear in the list, although its power is high.
    piece(kGoodsWeapon, 50, 1, 2);

    bool better = false;
    // Role 5 is shown the pieces of owner 3. The two better pieces come first, ordered by kind and
    // not by power, so the weapon of 20 precedes the trousers of 99. The rest follow by kind and
    // then by power. A piece equal to the worn one is not better, nor is one above the player's
    // level.
    EXPECT_THAT(items()->getOrderItemDBsByRoleId(5, kBagEquip, &better),
                ElementsAre(best, trousers, tooHigh, weak, asGoodAsWorn));
    EXPECT_TRUE(better);
    // In a bag list marketId carries the mark for a better piece, and marketType its power, here
    // 20.
    EXPECT_THAT((std::array{best->marketId, tooHigh->marketId, asGoodAsWorn->marketId, best->marketType}),
                ElementsAre(1, 0, 0, 20));
    EXPECT_THAT(items()->getOrderItemDBsByRoleId(3, 4, &better), IsEmpty());
    // The flag was true after the first call, so it must be reset even when the list is empty.
    EXPECT_FALSE(better);
}

TEST_F(BagLists, OnlyTheStrongestFreePetIsComparedAndEmptyStacksAreLeftOut) {
    roles()->role2->petID = own({.type = kGoodsPet, .LV = 1, .ATN = 50})->id;
    ItemDB* weak = own({.type = kGoodsPet, .LV = 1, .ATN = 10});
    ItemDB* strong = own({.type = kGoodsPet, .LV = 2, .ATN = 20});
    const auto hasBetterPet = [&](int hero) {
        bool better = false;
        EXPECT_THAT(items()->getOrderItemDBsByRoleId(hero, kBagPet, &better), ElementsAre(strong, weak));
        return better;
    };
    // The strongest free pet needs level 2, and the weaker one isn't considered in its place,
    // though hero 1 has no pet. The experience lifts the player to level 2, but hero 2 already has
    // a pet of 50.
    EXPECT_FALSE(hasBetterPet(1));
    user()->addExp(100);
    EXPECT_TRUE(hasBetterPet(1));
    EXPECT_FALSE(hasBetterPet(2));

    ItemDB* coupons = items()->getItemByBaseID(kItemIdCoupon);
    coupons->count = 1;
    EXPECT_THAT(items()->getOrderItemDBsByRoleId(1, kBagGoods), ElementsAre(coupons));
}

TEST_F(BagLists, EachStoneTierCountsWhatTheOneBelowCouldMake) {
    auto& recipes = config()->getStrengtheningConfig()->synthesis;
    recipes.clear();
    for (const int made : {54, 55, 56})
        recipes[made] = {.synthesisItemID = made, .needItemID = made - 1, .needNum = 3};
    items()->getItemByBaseID(53)->count = 10;
    items()->getItemByBaseID(54)->count = 2;

    std::map<int, ItemDB*> held;
    // Stones that could be made count towards the next tier: 10 / 3 gives 3 of 54, then (2 + 3) /
    // 3 gives 1 of 55, and (0 + 1) / 3 gives 0 of 56.
    EXPECT_THAT(items()->predictionSynthesisCount(&held), ElementsAre(Pair(54, 3), Pair(55, 1), Pair(56, 0)));
    EXPECT_THAT(held, SizeIs(5));
    recipes[54].needNum = 0;
    // A recipe that needs 0 stones is left out, which avoids a division by zero. Only the two held
    // stones of 54 remain for the next tier, and 2 / 3 is 0.
    EXPECT_THAT(items()->predictionSynthesisCount(), ElementsAre(Pair(55, 0), Pair(56, 0)));
}

TEST_F(MarketStock, IsFilledAtTheFirstStartAndSoldGoodsStaySoldUntilRestocked) {
    EXPECT_TRUE(items()->isShopRefreshed);
    // A copy, because refreshing the market replaces the stored records. The last check uses it to
    // show that a record from the old stock can no longer be updated.
    ItemDB sold = *items()->shopItems[2].at(0);
    EXPECT_THAT((std::array{sold.baseID, sold.count, sold.LV, sold.marketId}), ElementsAre(50, 5, 1, 21));
    sold.count = 0;
    ASSERT_TRUE(items()->updateDataShop(&sold));
    EXPECT_EQ(items()->shopItems[2][0]->count, 0);

    restart();
    EXPECT_FALSE(items()->isShopRefreshed);
    EXPECT_THAT(items()->shopItems[2], ElementsAre(Pointee(sold)));
    items()->refreshSingleShop(2);
    EXPECT_THAT(items()->shopItems[2], ElementsAre(Field(&ItemDB::count, 5)));
    EXPECT_FALSE(items()->updateDataShop(&sold));
}

TEST_F(MarketStock, DrawsByWeightAmongOffersNearThePlayersLevel) {
    auto& offers = config()->getBlackMarketConfig()->slots[1];
    offers.clear();
    // The offers carry their level as ID too. At player level 12 the reach is five levels each
    // way, so 7 and 17 are drawn while 6 and 18 are not. The goods keep the level 20 set in the
    // offer.
    for (const int level : {6, 7, 17, 18}) offers.push_back({level, 1, level, 5, 0, {{kSword, 1, 0, 20}}});
    user()->userDB->level = 12;

    std::set<std::pair<int, int>> drawn;
    for (int i = 0; i < 50; ++i) {
        items()->refreshSingleShop(1);
        drawn.emplace(items()->shopItems[1].at(0)->marketId, items()->shopItems[1][0]->LV);
    }
    EXPECT_THAT(drawn, ElementsAre(Pair(7, 20), Pair(17, 20)));

    for (BlackMarket_t& offer : offers) offer.weight = 0;
    // With no weight left nothing can be drawn. That still counts as a success, and the previous
    // goods must vanish from both memory and the saved table.
    EXPECT_TRUE(items()->refreshSingleShop(1));
    EXPECT_THAT(items()->shopItems[1], IsEmpty());
    EXPECT_EQ(DataUtil::getDataCount("select * from itemShop where marketType=1"), 0);
}

}  // namespace
