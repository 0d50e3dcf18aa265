/*
 * Drops items into a running battle and follows them until they rest, get lost or are taken, then
 * reads the result from the hero, the battle's gold and the stored items. Amounts of gold and
 * healing are checked against ranges, not exact numbers.
 */
#include "GameClass/BattleClass/Field/DropSprite.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "tests/support/ArenaTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kHeartberry = 2;
constexpr int kManaMote = 3;
constexpr int kSword = 1101;

class Drops : public ArenaTest {
protected:
    static DropSprite* drop(int itemId, int count, Vec2 place, Vec2 speed = {}) {
        DropSprite* sprite = DropSprite::create(itemId, 4, 2);
        sprite->count = count;
        sprite->moveSpeed = speed;
        sprite->hideFrames = 0;
        sprite->dropAt(place);
        return sprite;
    }

    void collect(int itemId, int count) {
        // Once settled, an item can be taken without the wait for its thirtieth visible frame, so
        // two frames are enough.
        drop(itemId, count, hero->position())->settle();
        game.wait(2);
        EXPECT_THAT(battle->drops, IsEmpty());
    }
};

}  // namespace

TEST_F(Drops, BounceBackAndComeToRestForGood) {
    start();
    DropSprite* coin = drop(kItemIdGold, 1, {2000, kFloor + 5}, {4, -11});
    // The test runs for 201 frames, twice this life, to show that a coin at rest no longer ages.
    coin->lifeFrames = 100;
    game.wait(1);
    EXPECT_EQ(coin->moveSpeed, Vec2(-2, 6));
    game.wait(200);
    ASSERT_THAT(battle->drops, SizeIs(1));
    EXPECT_TRUE(coin->isSettled);
    EXPECT_FLOAT_EQ(coin->y(), kFloor);
}

TEST_F(Drops, StayInsideTheWaveButAreLostInAPitOrByAge) {
    // Obstacle 0 is the ground; with this width the coin dropped at 3500 has nothing beneath it.
    mission().obstacles[0].rect.width = 3000;
    start();
    DropSprite* fenced = drop(kItemIdGold, 1, {40, 300}, {-9, 10});
    drop(kItemIdGold, 1, {3500, 300});
    // Starts high up so that its ten frames run out before it can come to rest.
    drop(kItemIdGold, 1, {2000, 2000})->lifeFrames = 10;
    game.wait(20);
    // At 9 a frame it would pass 0 in five frames; the wave's edge holds it at 25.
    EXPECT_FLOAT_EQ(fenced->x(), 25);
    game.wait(60);
    EXPECT_THAT(battle->drops, ElementsAre(fenced));
    EXPECT_EQ(battle->battleGold, 0);
}

TEST_F(Drops, CannotBeTakenBeforeTheirThirtiethVisibleFrame) {
    start();
    drop(kItemIdGold, 100, hero->position())->hideFrames = 5;
    // Five hidden and 29 visible frames make 34, one short of the thirtieth.
    game.wait(34);
    EXPECT_EQ(battle->battleGold, 0);
    game.wait(3);
    EXPECT_THAT(battle->battleGold, AllOf(Ge(80), Le(119)));
}

TEST_F(Drops, RestoreAShareOfEvenAHugeMaximum) {
    start();
    // Twenty hundredths of this is 10 million, and 80 to 119 percent of that gives the range
    // below. Multiplying all factors before dividing would overflow 32 bits.
    hero->maxHP = 50'000'000;
    hero->maxMP = 1000;
    hero->HP = hero->MP = 1;
    collect(kHeartberry, 20);
    collect(kManaMote, 50);
    // Even a count of 0 yields one piece of gold.
    collect(kItemIdGold, 0);
    EXPECT_THAT(hero->HP - 1, AllOf(Ge(8'000'000), Le(11'900'000)));
    EXPECT_THAT(hero->MP - 1, AllOf(Ge(400), Le(595)));
    EXPECT_EQ(battle->battleGold, 1);
}

TEST_F(Drops, ItemsGoIntoTheSaveAndTheRunsListOneAtATime) {
    start();
    const auto potions = [] { return ItemDBData::sharedInstance()->getItemByBaseID(kItemIdHpPotion)->count; };
    const int potionsBefore = potions();
    collect(kItemIdHpPotion, 9);
    collect(kSword, 9);
    EXPECT_THAT(RoleDBData::sharedInstance()->getRoleBattleAttr()->battleItems,
                ElementsAre(Field(&ItemDB::baseID, kItemIdHpPotion), Field(&ItemDB::baseID, kSword)));

    // The items are looked up again after a restart to show that they were kept. The count of 9
    // added just one potion.
    game.restart();
    EXPECT_EQ(potions(), potionsBefore + 1);
    const ItemDB& sword = *ItemDBData::sharedInstance()->itemDBs.back();
    EXPECT_EQ(std::tuple(sword.baseID, sword.LV, sword.quality, sword.count), std::tuple(kSword, 4, 2, 1));
}
