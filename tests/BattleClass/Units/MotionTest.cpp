/*
 * Moves the hero over flat ground, slopes, ledges and walls and checks his position to the unit.
 * Obstacles go into the mission before start(), and keys stay pressed until they are released.
 */
#include <algorithm>

#include "tests/support/ArenaTest.h"

using Motion = ArenaTest;

TEST_F(Motion, AHeroJumpsTwiceAndSteersInTheAir) {
    start();
    ASSERT_TRUE(hero->actionJumpUp());
    waitFor(hero, kActionJumpDown);
    EXPECT_FLOAT_EQ(hero->y(), kFloor + 190);
    EXPECT_TRUE(hero->actionJumpUp());
    // The third jump is refused, as the second was spent in the air.
    EXPECT_FALSE(hero->actionJumpUp());

    game.press("A");
    game.wait(10);
    game.release("A");
    game.wait(10);
    // Ten frames at 5 units each make 50, and without the key he does not drift on.
    EXPECT_FLOAT_EQ(hero->x(), kHeroX - 50);
    EXPECT_TRUE(hero->isFlippedX());

    waitFor(hero, kActionStandy);
    EXPECT_FLOAT_EQ(hero->y(), kFloor);
    EXPECT_EQ(hero->jumpCount, 0);
}

TEST_F(Motion, SlopesAreWalkedWithoutLeavingTheGroundAndWallsStop) {
    addObstacle({1100, kFloor, 200, 100}, 1);
    addObstacle({1300, kFloor, 100, 100});
    addObstacle({1400, kFloor, 200, 100}, 2);
    // The hero is named in this obstacle's list and passes through it, so it is the wall at 1900
    // that stops him, at 1870.
    addObstacle({1700, kFloor, 50, 400}, 0, {kUnitHero});
    addObstacle({1900, kFloor, 50, 400});
    start();

    game.press("D");
    float highest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        game.wait(1);
        ASSERT_EQ(hero->actionType, kActionRun) << "at " << hero->x();
        highest = std::max(highest, hero->y());
    }
    EXPECT_FLOAT_EQ(highest, kFloor + 100);
    EXPECT_EQ(hero->position(), engine::Vec2(1870, kFloor));
}

TEST_F(Motion, ALedgeCostsAJumpACeilingEndsOneAndTheWaveIsAFence) {
    addObstacle({900, kFloor, 200, 300});
    addObstacle({0, kFloor + 200, 300, 50});
    mission().rolePos.y = kFloor + 300;
    start();

    game.press("Left");
    waitFor(hero, kActionJumpDown);
    // Walking off the ledge uses up one of the two jumps.
    EXPECT_EQ(hero->jumpCount, 1);
    game.wait(250);
    EXPECT_FLOAT_EQ(hero->x(), 30);

    hero->actionJumpUp();
    waitFor(hero, kActionJumpDown);
    // The ceiling at 200 less the body's height of 150 leaves 50, far below the 190 of a free
    // jump.
    EXPECT_FLOAT_EQ(hero->y(), kFloor + 50);
}

TEST_F(Motion, FallingIsCappedAndSlowMotionQuartersIt) {
    start();
    hero->placeAt({kHeroX, 2300});
    game.wait(55);
    EXPECT_FLOAT_EQ(hero->moveSpeed.y, -50);
    battle->timeScale = 0.25f;
    const float before = hero->y();
    game.wait(1);
    // A quarter of the greatest falling speed, 50, is 12.5.
    EXPECT_FLOAT_EQ(before - hero->y(), 12.5f);
}
