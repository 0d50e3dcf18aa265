/*
 * Puts monsters and traps into an arena and checks when they appear, how they choose and reach
 * their distance for an attack, and whom they hurt. Attack ranges and obstacles are set in the
 * configuration before start(), and monsters are placed afterwards. Positions are exact because
 * the body moves 5 units a frame, which lets a test tell from x how many frames a decision took.
 */
#include "tests/support/ArenaTest.h"

using namespace testing;

namespace {

class Monsters : public ArenaTest {
protected:
    // Sets the least and greatest distance at which the monster picks the attack, and the span of
    // percentages that selects it. A window of 0 to 0 is never drawn, while 0 to 100 covers each
    // draw.
    static void teach(int attackId, engine::Vec2 reach, engine::Vec2 window) {
        Attack_t& attack = *findByID(person(kBody).attacks, attackId);
        attack.aiPoint = reach;
        attack.percent = window;
    }

    MonsterSprite* placeWithEffect(int monsterId, int effectId) {
        MonsterBorn_t born = placement(monsterId, 2000);
        born.showEffectID = effectId;
        return place(born);
    }
};

using Traps = Monsters;

}  // namespace

TEST_F(Monsters, WaitsForItsTriggerAndItsDelayOutOfHarmsWay) {
    monsterRecord(kDummy).HP_Add = 7;
    monsterRecord(kDummy).scale = 1.5f;
    start();
    MonsterBorn_t born = placement(kDummy, kHeroX + 80);
    born.LV = 3;
    born.showSize = {1500, 0, 100, 500};
    born.showTime = 1.5f;
    MonsterSprite* monster = place(born);
    finishAttack(hero, 1);
    game.wait(120);
    // At level 3 the bonus of 7 per level gives 1000 + 21. The hero's attack and 120 frames have
    // taken nothing off, since the monster has not appeared.
    EXPECT_EQ(monster->HP, 1021);
    // A scale of 1.5 turns a body of 60 by 150 into 90 by 225. It is centred on x, so its left
    // edge is at 80 - 45 = 35.
    EXPECT_EQ(monster->getBodyRect(), engine::Rect(kHeroX + 35, kFloor, 90, 225));

    hero->placeAt({1500, kFloor});
    // The delay of 1.5 seconds is about 90 frames and starts when the hero enters the trigger.
    game.wait(91);
    EXPECT_FALSE(monster->isVisible());
    game.wait(1);
    EXPECT_TRUE(monster->isVisible() && monster->canBeHit);
}

TEST_F(Monsters, ABossGetsOneBarHoweverManyEventsItsEffectSends) {
    start();
    MonsterSprite* boss = placeWithEffect(kBoss, 2);
    game.wait(2);
    EXPECT_FALSE(boss->hasAppeared());
    auto* effect = battle->landNode->child<engine::Skeleton>("bornEffect");
    ASSERT_TRUE(effect);
    ASSERT_TRUE(game.waitUntil([&] { return boss->hasAppeared(); }));

    // Replaying the effect sends its events again, which must not add a second bar.
    effect->play("effect", false);
    game.wait(300);
    const auto isBar = [](const auto& node) { return node->name() == "bossHead"; };
    EXPECT_EQ(std::ranges::count_if(battle->uiRoot->children(), isBar), 1);
}

TEST_F(Monsters, OneKilledBeforeItAppearedStaysAway) {
    start();
    // The three bosses are caught at different stages: one in its effect, one whose sprite is
    // taken away while its effect still plays, and one placed just before the clearing. The
    // handles are weak because the sprites may be freed in the meantime.
    engine::Weak<MonsterSprite> inEffect = placeWithEffect(kBoss, 2);
    engine::Weak<MonsterSprite> removed = placeWithEffect(kBoss, 2);
    game.wait(2);
    engine::Weak<MonsterSprite> due = place(placement(kBoss, 2000));
    std::erase(battle->monsters, removed.get());
    removed->remove();
    battle->clearMonster();

    for (int frame = 0; frame < 200; ++frame) {
        game.wait(1);
        ASSERT_FALSE((inEffect && inEffect->isVisible()) || (due && due->isVisible()) ||
                     game.find("bossHead"));
    }
}

TEST_F(Monsters, MissingContentNeverBlocksPlay) {
    start();
    MonsterSprite* monster = placeWithEffect(kDummy, 77);
    game.wait(1);
    // With no effect to wait for, the monster appears at once and the missing content is reported.
    EXPECT_TRUE(monster->hasAppeared());
    EXPECT_THAT(game.takeFaults(), Contains(HasSubstr("born77")));

    const MonsterBorn_t unknown = placement(424242, 0);
    EXPECT_EQ(MonsterSprite::create(&unknown), nullptr);
    EXPECT_TRUE(game.logged("424242"));
}

TEST_F(Monsters, ClosesInOnItsBandStrikesAndThenRests) {
    teach(2, {50, 120}, {0, 100});
    start();
    MonsterSprite* monster = spawn(kDummy, kHeroX + 502);
    waitFor(monster, kActionAttack);
    EXPECT_EQ(monster->curAttack->ID, 2);
    // It comes from 502 in steps of 5 and stops at the first place inside the band: 122 is still
    // too far, 117 is not.
    EXPECT_FLOAT_EQ(monster->x(), kHeroX + 117);
    EXPECT_TRUE(monster->isFlippedX());
    // The rest lasts between one and two seconds.
    EXPECT_THAT(monster->wanderFrames, AllOf(Ge(60), Lt(120)));
    waitFor(hero, kActionBeHit);
}

TEST_F(Monsters, BacksOffForARangedAttackButSettlesForAnyAfterASecond) {
    teach(1, {0, 700}, {0, 0});
    teach(2, {800, 900}, {0, 100});
    start();
    MonsterSprite* monster = spawn(kDummy, kHeroX - 100);
    waitFor(monster, kActionAttack);
    EXPECT_EQ(monster->curAttack->ID, 1);
    // It backs off for 58 frames, 290 units, and is then 390 away. That is short of the 800 that
    // attack 2 needs but within the 700 of attack 1, which it settles for.
    EXPECT_FLOAT_EQ(monster->x(), kHeroX - 100 - 58 * 5);
    EXPECT_FALSE(monster->isFlippedX());
}

TEST_F(Monsters, GivesUpAtAWall) {
    teach(1, {0, 100}, {0, 100});
    addObstacle({1300, kFloor, 50, 400});
    start();
    MonsterSprite* monster = spawn(kDummy, 1500);
    ASSERT_TRUE(game.waitUntil([&] { return monster->wanderFrames > 0; }));
    // The wall ends at 1350, and half a body, 30, keeps the monster at 1380. It then wanders away
    // from the wall.
    EXPECT_FLOAT_EQ(monster->x(), 1380);
    game.wait(50);
    EXPECT_FLOAT_EQ(monster->x(), 1380 + 50 * 5);
}

TEST_F(Traps, ARowOfLikeTrapsHurtsOnceBetweenThem) {
    for (float x : {1900, 1920}) addTrap(x, kTrapAttackAlways);
    start();
    // Waits for a pause between strikes, so that the hero steps into a whole strike and not into
    // the rest of one.
    ASSERT_TRUE(game.waitUntil([&] { return battle->traps[0]->actionIndex < 0; }));
    hero->placeAt({2000, kFloor});
    ASSERT_TRUE(game.waitUntil([&] { return hero->HP < 1000; }));
    // Both traps have had their chance once the strike is over, yet just one blow of 100 may have
    // counted.
    ASSERT_TRUE(game.waitUntil([&] { return !battle->traps[0]->hitActive; }));
    EXPECT_EQ(hero->HP, 900);
}

TEST_F(Traps, ATurretWatchesAnOpenBandAndABarricadeBreaks) {
    teach(1, {0, 200}, {});
    addTrap(kHeroX + 200, kTrapAttackNear);
    Trap_t& barricade = addTrap(kHeroX - 100, -1);
    barricade.type = barricade.canBeHit = 1;
    start();
    TrapSprite* turret = battle->traps[0];
    // At exactly 200 the hero is still outside the range, and one unit closer sets the turret off.
    EXPECT_EQ(turret->actionType, kActionStandy);
    hero->placeAt({kHeroX + 1, kFloor});
    game.wait(1);
    EXPECT_EQ(turret->actionType, kActionAttack);
    EXPECT_TRUE(turret->isFlippedX());

    hero->placeAt({kHeroX - 20, kFloor});
    game.press("A");
    game.wait(30);
    // Half a barricade and half a hero, 30 each, keep their centres 60 apart. The key stays
    // pressed, so the hero runs on as soon as the barricade breaks.
    EXPECT_FLOAT_EQ(hero->x(), kHeroX - 40);
    battle->traps[1]->HP = 1;
    hero->attack(1);
    EXPECT_TRUE(game.waitUntil([&] { return hero->x() < kHeroX - 200; }));
}
