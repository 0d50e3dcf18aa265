/*
 * Fires arrows in the test arena and checks whom they hurt, where they stop and when they vanish.
 * The fixture adds one arrow record to the loaded configuration and ties it to the first blow of
 * the hero and of the monsters' body, so an ordinary attack(1) shoots. A test adjusts the record
 * or the terrain, calls start, shoots and then waits until the battle's arrow list is empty again.
 */
#include "GameClass/BattleClass/Units/ArrowSprite.h"
#include "tests/support/ArenaTest.h"

using namespace testing;

namespace {

class Arrows : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        std::vector<Arrow_t>& arrows = config().getArrowConfig()->arrows;
        ASSERT_THAT(arrows, Not(IsEmpty()));
        // The skeleton is borrowed from the first loaded record, so that its file surely exists.
        arrows.push_back({.ID = kArrow,
                          .filePath = arrows.front().filePath,
                          .bornPos{40, 60},
                          .contentSize{40, 20},
                          .speedX = 10,
                          .speedAddY = 1});
        blow(1).arrowID = blow(kBody).arrowID = kArrow;
    }

    // Holds as long as nothing is added behind the record from SetUp.
    static Arrow_t& record() { return config().getArrowConfig()->arrows.back(); }

    // The list must be empty beforehand, or an older arrow is returned. The pointer is good only
    // until the arrow is gone.
    ArrowSprite* shoot(PersonBase* shooter) {
        shooter->attack(1);
        EXPECT_TRUE(game.waitUntil([&] { return !battle->arrows.empty(); }));
        return battle->arrows.at(0);
    }

    void waitUntilAllAreGone() {
        EXPECT_TRUE(game.waitUntil([&] { return battle->arrows.empty(); }));
    }
};

}  // namespace

TEST_F(Arrows, APlainOneStopsAtItsFirstTargetAndAPiercingOneHurtsEachOnce) {
    start();
    PersonBase* first = spawn(kDummy, kHeroX + 300);
    // Both targets stand on the same spot, so nothing but the arrow's end at its first hit spares
    // the second. A blow takes 90 to 109, so a second hit, at least 180 in all, would break the
    // range.
    PersonBase* second = spawn(kDummy, kHeroX + 300);
    shoot(hero);
    waitUntilAllAreGone();
    EXPECT_THAT(1000 - first->HP, AllOf(Ge(90), Le(109)));
    EXPECT_EQ(second->HP, 1000);

    record().isPenetrate = 1;
    first->HP = 1000;
    shoot(hero);
    waitUntilAllAreGone();
    for (PersonBase* target : {first, second}) EXPECT_THAT(1000 - target->HP, AllOf(Ge(90), Le(109)));
}

TEST_F(Arrows, FlyTheWayTheShooterFacesThroughOpenBlocksAndStickInWalls) {
    // This block lists the heavy kind and lets the arrow through, while the one at 400 lists
    // nobody and stops it.
    addObstacle({700, kFloor, 50, 400}, 0, {kUnitHeavy});
    addObstacle({400, kFloor, 50, 400});
    start();
    hero->setUnitFlipX(true);
    ArrowSprite* arrow = shoot(hero);
    // bornPos is mirrored with the shooter: 40 ahead means 40 to the left.
    EXPECT_EQ(arrow->oldPos, engine::Vec2(kHeroX - 40, kFloor + 60));
    ASSERT_TRUE(game.waitUntil([&] { return arrow->isLanded; }));
    EXPECT_EQ(arrow->position(), engine::Vec2(480, kFloor + 60));
    waitUntilAllAreGone();
}

TEST_F(Arrows, ReachASolidTrap) {
    // From kHeroX + 40 the arrow advances in steps of 10, so it does not land exactly on 303.
    Trap_t& barricade = addTrap(kHeroX + 303, -1);
    barricade.type = barricade.canBeHit = 1;
    start();
    shoot(hero);
    waitUntilAllAreGone();
    EXPECT_LT(battle->traps.at(0)->HP, 1000);
}

TEST_F(Arrows, VanishWithTheirShooter) {
    // A slow arrow is still in flight when its shooter goes, first by removal and then by death.
    record().speedX = 1;
    start();
    PersonBase* shooter = spawn(kDummy, kHeroX - 300);
    shoot(shooter);
    std::erase(battle->monsters, shooter);
    shooter->remove();
    game.wait(3);
    EXPECT_THAT(battle->arrows, IsEmpty());

    shooter = spawn(kDummy, kHeroX - 300);
    shoot(shooter);
    shooter->changeHP(-1000, false);
    game.wait(63);
    EXPECT_THAT(battle->arrows, IsEmpty());
    EXPECT_EQ(hero->HP, 1000);
}

TEST_F(Arrows, AMissingRecordOrSkeletonFiresNothingAndStrikesNobody) {
    record().filePath = "nowhere/bolt";
    blow(1, 2).arrowID = 424242;
    start();
    // The target stands within reach of a plain blow, so its full health shows that a failed shot
    // does not turn into one.
    PersonBase* target = spawn(kDummy, kHeroX + 80);
    finishAttack(hero, 1);
    finishAttack(hero, 2);
    EXPECT_EQ(target->HP, 1000);
    EXPECT_THAT(battle->arrows, IsEmpty());
    EXPECT_THAT(game.takeFaults(), Contains(HasSubstr("nowhere/bolt")));
}
