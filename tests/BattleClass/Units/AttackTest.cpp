/*
 * Runs attacks frame by frame in the test arena: whom a blow hurts, how attacks follow one
 * another, how they move the attacker and what they do to the one hit. Tests change the attack
 * records first and then call start, after which attack() requests a blow and the helpers wait for
 * an action to begin or end. Damage varies within a range, so results are compared with bounds
 * rather than exact numbers.
 */
#include "GameClass/DBData/RoleDBData.h"
#include "tests/support/ArenaTest.h"

using namespace testing;

namespace {

class Attacks : public ArenaTest {
protected:
    /// The hero's attacks from now until it stands again.
    std::vector<int> attacksUntilStanding() {
        std::vector<int> ids;
        // Ends only when no attack is current and the hero stands, so a queued attack is still
        // caught. One ID counts once, however many frames it lasts.
        game.waitUntil([&] {
            if (!hero->curAttack) return hero->actionType == kActionStandy;
            if (ids.empty() || ids.back() != hero->curAttack->ID) ids.push_back(hero->curAttack->ID);
            return false;
        });
        return ids;
    }
};

// One blow takes 90 to 109 of the 1000 points. Two would take at least 180, so a match also proves
// that the target was hit just once.
auto lostOneBlow() {
    return AllOf(Ge(1000 - 109), Le(1000 - 90));
}

}  // namespace

TEST_F(Attacks, ABlowHurtsEachTargetInFrontOnce) {
    start();
    PersonBase* near = spawn(kDummy, kHeroX + 80);
    PersonBase* heavy = spawn(kHeavy, kHeroX + 120);
    PersonBase* behind = spawn(kDummy, kHeroX - 120);
    PersonBase* far = spawn(kDummy, kHeroX + 600);

    hero->attack(1);
    waitFor(near, kActionBeHit);
    // The heavy one loses health like the other but is not staggered.
    EXPECT_EQ(heavy->actionType, kActionStandy);
    waitFor(hero, kActionStandy);
    EXPECT_THAT(near->HP, lostOneBlow());
    EXPECT_THAT(heavy->HP, lostOneBlow());
    EXPECT_EQ(behind->HP + far->HP, 2000);
    EXPECT_EQ(battle->hitNum, 2);

    hero->setUnitFlipX(true);
    finishAttack(hero, 1);
    EXPECT_THAT(behind->HP, lostOneBlow());
    EXPECT_THAT(near->HP, lostOneBlow());
}

TEST_F(Attacks, OneAttackQueuesAndNoneBehindTheThird) {
    start();
    // All three are asked for in the same frame: 1 starts, 2 takes the one place in the queue, and
    // 3 is dropped. Behind attack 3 nothing queues, so the 1 below is lost.
    for (int id : {1, 2, 3}) hero->attack(id);
    EXPECT_THAT(attacksUntilStanding(), ElementsAre(1, 2));
    for (int id : {3, 1}) hero->attack(id);
    EXPECT_THAT(attacksUntilStanding(), ElementsAre(3));

    // Pressed in a stagger, when there is no attack to queue behind.
    hero->actionBeHit(kHitLight);
    hero->attack(1);
    EXPECT_THAT(attacksUntilStanding(), IsEmpty());
}

TEST_F(Attacks, ADiveEndsInTheLandingStrike) {
    start();
    hero->actionJumpUp();
    game.wait(10);
    // In the air the ground blow and the skill are both refused. The air attack is accepted, and
    // its landing strike follows without being asked for.
    hero->attack(1);
    hero->attack(101);
    EXPECT_EQ(hero->actionType, kActionJumpUp);
    hero->attack(kAttackInAir);
    EXPECT_THAT(attacksUntilStanding(), ElementsAre(kAttackInAir, kAttackLanding));
}

TEST_F(Attacks, MovePhasesRunBackToBackTheWayTheAttackerFaces) {
    // A phase lasts one frame more than its number, so 4 means 5 frames and 2 means 3. Facing left
    // turns the signs round: 5 * 10 to the left, then 3 * 1 back, 47 in all.
    findByID(person(1).attacks, 3)->moves = {{.frame = 4, .speed{10, 0}}, {.frame = 2, .speed{-1, 0}}};
    start();
    hero->setUnitFlipX(true);
    finishAttack(hero, 3);
    EXPECT_FLOAT_EQ(hero->x(), kHeroX - 5 * 10 + 3 * 1);
}

TEST_F(Attacks, ASkillCostsManaCutsIntoAComboAndCannotBeInterrupted) {
    RoleDBData::sharedInstance()->role1->skill1 = 1;
    start();
    EXPECT_EQ(hero->skillCD[1], -1);
    const int cost = hero->skillMana[0];
    // Mana equal to the cost is not enough; the cast is refused with a message.
    hero->MP = cost;
    hero->attack(101);
    EXPECT_EQ(hero->actionType, kActionStandy);
    EXPECT_TRUE(game.find(std::string("=") + config().getString("Mana is insufficient")));

    hero->MP = hero->maxMP = cost + 500;
    hero->attack(1);
    // The skill replaces the blow at once, so 1 does not appear in the list. While it runs,
    // neither another skill nor a knock-up gets through, and the cost is paid once, leaving 500.
    hero->attack(101);
    EXPECT_EQ(hero->skillCDLeft[0], hero->skillCD[0]);
    hero->attack(102);
    hero->beHit(Action_t{.beHitType = kHitKnockUp}, false);
    EXPECT_THAT(attacksUntilStanding(), ElementsAre(101));
    EXPECT_EQ(hero->MP, 500);
}

TEST_F(Attacks, ASkillStrikesWithTheFactorOfItsLevel) {
    RoleDBData::sharedInstance()->role1->skill1 = 2;
    // Levels are stored from 0, so level 2 is levels[1]. A factor of 5 turns the 90 to 109 of a
    // blow into 450 to 545.
    config().getSkillConfigByRoleID(1).front()->levels[1].percent = 5;
    start();
    PersonBase* target = spawn(kDummy, kHeroX + 80);
    hero->strike(*target, *hero->getAttackByID(101), blow(1, 101), false, 0);
    EXPECT_THAT(1000 - target->HP, AllOf(Ge(450), Le(545)));
}

TEST_F(Attacks, AKnockedUpMonsterFliesLiesSafeAndGetsUp) {
    blow(1) = {.frame = 30, .beHitSpeed{4, 14}, .beHitDelayTime = 2, .beHitType = kHitKnockUp};
    blow(1, 3).canAttackOnLand = 1;
    start();
    PersonBase* target = spawn(kDummy, kHeroX + 80);
    hero->attack(1);
    waitFor(target, kActionBeHitFly);
    waitFor(target, kActionDown);
    EXPECT_GT(target->x(), kHeroX + 170);

    hero->placeAt({target->x() - 80, kFloor});
    // Attack 2 lacks canAttackOnLand and passes over the lying target, whose health still shows a
    // single blow. Attack 3 has it and strikes as the target gets up.
    finishAttack(hero, 2);
    EXPECT_THAT(target->HP, lostOneBlow());
    waitFor(target, kActionGetUp);
    finishAttack(hero, 3);
    EXPECT_LT(target->HP, 1000 - 109);
}

TEST_F(Attacks, TheGiantFlinchesOnlyFromBossesAndIsNeverPushed) {
    blow(kBody) = {.frame = 20, .beHitSpeed{10, 10}, .beHitType = kHitKnockUp};
    start();
    battle->roleChange(kRoleGiant);
    // The switch puts another sprite on the field, so the giant is taken from the battle and not
    // from the fixture's hero.
    HeroSprite* giant = battle->hero;

    spawn(kDummy, kHeroX - 80)->attack(1);
    // A dummy's blow causes no change of action to wait for, so the lost health is the sign that
    // it landed.
    ASSERT_TRUE(game.waitUntil([&] { return giant->HP < 1000; }));
    EXPECT_EQ(giant->actionType, kActionStandy);

    spawn(kBoss, kHeroX - 80)->attack(1);
    waitFor(giant, kActionBeHit);
    waitFor(giant, kActionStandy);
    EXPECT_FLOAT_EQ(giant->x(), kHeroX);
}

TEST_F(Attacks, AnInterruptedAttackLeavesNoLicenceToRun) {
    start();
    hero->attack(1);
    // The flag belongs to the attack that set it. If it outlived the stagger, A would carry the
    // hero away during the next attack; he may turn, but must stay at kHeroX.
    hero->turnWindow = true;
    hero->actionBeHit(kHitLight);
    waitFor(hero, kActionStandy);

    hero->attack(1);
    game.press("A");
    game.wait(5);
    EXPECT_TRUE(hero->isFlippedX());
    EXPECT_FLOAT_EQ(hero->x(), kHeroX);
}
