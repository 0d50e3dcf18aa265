/*
 * Plays out deaths in a running battle and checks what they leave behind: drops, experience,
 * followers, boss bars, flying pieces and the revive dialog. A test changes the mission first,
 * then calls start(), spawns its victims and kills them through changeHP or actionDie. Rewards are
 * checked right after the blow, whereas removal, followers and the level-up need frames to pass. A
 * unit that is dead must stay dead, whatever else hits or heals it.
 */
#include "GameClass/BattleClass/Field/DropSprite.h"
#include "GameClass/BattleClass/Field/ExplosionEffect.h"
#include "GameClass/BattleClass/Units/SpecialMonster1.h"
#include "GameClass/DBData/RecordDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "engine/ui/Widget.h"
#include "tests/support/ArenaTest.h"

using namespace testing;

namespace {

class Deaths : public ArenaTest {
protected:
    static constexpr int kUsualGroup = 9001;
    static constexpr int kFirstGroup = 9002;

    void SetUp() override {
        ArenaTest::SetUp();
        auto& groups = config().getDropConfig()->groups;
        // The entry of weight 0 must never be drawn, so a count of 99 among the drops shows a
        // faulty draw.
        groups[kUsualGroup] = {{.itemID = kItemIdGold, .weight = 0, .totalWeight = 1, .count = 99},
                               {.itemID = kItemIdGold, .weight = 1, .totalWeight = 1, .count = 11}};
        // One draw from this group gives two drops of 22, because num is 2.
        groups[kFirstGroup] = {{.itemID = kItemIdGold, .weight = 1, .totalWeight = 1, .count = 22, .num = 2}};
    }

    static void giveGroups(Placement& placed) {
        // The second number is a chance, where 1000 is certain and 0 never happens. Group 9999 is
        // not set up here and must add nothing.
        placed.dropID = {"9001:1000", "9002:0", "9999:1000"};
        placed.dropIDFirst = {"9002:1000"};
    }

    /// The counts of what its death drops.
    std::vector<int> kill(PersonBase* unit) {
        // Earlier drops stay in the list, so those past the old size are the ones this death
        // added. No frame runs in between that could change the list otherwise.
        const size_t before = battle->drops.size();
        unit->changeHP(-5000, false);
        std::vector<int> counts;
        for (size_t i = before; i < battle->drops.size(); ++i) counts.push_back(battle->drops[i]->count);
        return counts;
    }
};

}  // namespace

TEST_F(Deaths, AMonsterPaysOnceAndLeavesAfterASecond) {
    start();
    MonsterBorn_t born = placement(kDummy, 2000);
    born.monsterExp = 3;
    // The first entry pays 7 for certain. The others have no chance, are cut short, are empty or
    // name an unknown item, and none of them may drop anything or stop the first.
    born.drop = {"1:7:1000", "1:8:0", "1:9", "", "424242:1:1000"};
    PersonBase* monster = spawn(born);
    const int expBefore = UserDBData::sharedInstance()->userDB->exp;

    EXPECT_THAT(kill(monster), ElementsAre(7));
    EXPECT_THAT(kill(monster), IsEmpty());
    // Neither a second way of dying nor healing may touch the dead monster, or the experience and
    // the kill record below would count it twice.
    monster->actionDie(kDeathByClearing);
    monster->changeHP(500, false);
    EXPECT_EQ(monster->HP, 0);
    EXPECT_EQ(battle->drops.size(), 1u);
    EXPECT_EQ(UserDBData::sharedInstance()->userDB->exp, expBefore + 3);
    EXPECT_EQ(RecordDBData::sharedInstance()->getRecordDBByType(kRecordMonsterKill)->num, 1);

    // The body stays for about 60 frames: it is still there after 58 and gone after 62.
    game.wait(58);
    EXPECT_THAT(battle->monsters, SizeIs(1));
    game.wait(4);
    EXPECT_THAT(battle->monsters, IsEmpty());
}

TEST_F(Deaths, AMonsterKilledInItsWindUpStrikesNoMore) {
    start();
    PersonBase* monster = spawn(kDummy, kHeroX - 80);
    monster->attack(1);
    // Two frames put the monster into its attack without letting the blow land yet.
    game.wait(2);
    kill(monster);
    game.wait(40);
    EXPECT_EQ(hero->HP, 1000);
}

TEST_F(Deaths, FirstTimeDropsGoByTheClearOrByTheChest) {
    for (float x : {2000, 2500}) {
        Trap_t& chest = addTrap(x, -1);
        // Both chests share one box number, so opening the first uses up the first-time drops of
        // the second, which then gives its usual 11.
        chest.boxID = 77;
        giveGroups(chest);
    }
    start();
    MonsterBorn_t born = placement(kDummy, 3000);
    giveGroups(born);

    EXPECT_THAT(kill(spawn(born)), ElementsAre(22, 22));
    EXPECT_THAT(kill(battle->traps[0]), ElementsAre(22, 22));
    EXPECT_THAT(kill(battle->traps[1]), ElementsAre(11));
    // Once the mission no longer counts as a first clear, the same monster falls back from 22 and
    // 22 to the usual 11.
    battle->firstClear = false;
    EXPECT_THAT(kill(spawn(born)), ElementsAre(11));
}

TEST_F(Deaths, ClearingSummonsOnlyTheCertainFollower) {
    mission().monsters = {placement(kHeavy, 0)};
    mission().monsters[0].ID = 5;
    start();
    MonsterBorn_t born = placement(kDummy, 2000);
    // Two entries are certain, yet a single follower may come. It must appear where the victim
    // stood, at 2000, and not at its own place, 0.
    born.dropMonster = {"5:0", "5:1000", "5:1000"};

    kill(spawn(born));
    game.wait(70);
    ASSERT_THAT(battle->monsters, ElementsAre(Field(&PersonBase::unitType, kUnitHeavy)));
    EXPECT_FLOAT_EQ(battle->monsters[0]->x(), 2000);

    spawn(born);
    // Clearing ignores the dropMonster chances and honours mustDropMonster, so the one monster
    // left stands at 3000. The follower from the first half is cleared along with the rest.
    spawn(kDummy, 3000)->mustDropMonster = 5;
    battle->clearMonster();
    game.wait(70);
    ASSERT_THAT(battle->monsters, SizeIs(1));
    EXPECT_FLOAT_EQ(battle->monsters[0]->x(), 3000);
}

TEST_F(Deaths, ABossTakesEveryoneWithItAndAllTheirBarsLeave) {
    start();
    PersonBase* quiet = spawn(kBoss, 2000);
    // This boss dies before the others are spawned, so it neither slows the battle nor takes them
    // with it.
    quiet->slowOnDeath = false;
    kill(quiet);
    EXPECT_EQ(battle->timeScale, 1);

    PersonBase* other = spawn(kBoss, 2500);
    kill(spawn(kBoss, 2000));
    EXPECT_EQ(battle->timeScale, 0.25f);
    EXPECT_TRUE(other->isDead());
    EXPECT_TRUE(game.waitUntil([&] { return !game.find("bossHead"); }));
}

TEST_F(Deaths, AHeroKilledOnAPadDiesOnceAndOnlyTheReviveHeals) {
    Trap_t& pad = addTrap(2000, kTrapTeleport);
    pad.heroAddHP = -300;
    // The pad sends the hero back onto itself and hurts him again each time: 1000, 700, 400, 100
    // and then death.
    pad.heroPos = pad.bornPos;
    start();
    hero->placeAt({2000, kFloor});
    game.wait(1);
    EXPECT_FLOAT_EQ(battle->hpBarRole1->percent(), 70);
    EXPECT_EQ(game.find("role1/hpNum")->caption(), "700/1000");

    waitFor(hero, kActionDie);
    hero->changeHP(500, false);
    EXPECT_EQ(hero->HP, 0);
    ASSERT_TRUE(game.waitUntil([&] { return battle->modalLayer; }, 120));

    // He has to be moved off the pad before the revive, or it would go on hurting him.
    hero->placeAt({kHeroX, kFloor});
    ASSERT_TRUE(game.tap("fuhuoBtn"));
    waitFor(hero, kActionStandy);
    EXPECT_EQ(hero->HP, 1000);
}

TEST_F(Deaths, ANewLevelRefillsTheHeroAfterItsEffect) {
    start();
    MonsterBorn_t born = placement(kDummy, 2000);
    born.monsterExp = config().getExpByLV(hero->level + 2);
    const int levelBefore = hero->level;
    hero->HP = hero->MP = 1;
    kill(spawn(born));
    // The refill waits for the level to rise some frames later, so right after the kill the hero
    // still has 1.
    EXPECT_EQ(hero->HP, 1);

    ASSERT_TRUE(game.waitUntil([&] { return hero->level > levelBefore; }));
    EXPECT_EQ(hero->HP, hero->maxHP);
    EXPECT_EQ(hero->MP, hero->maxMP);
}

TEST_F(Deaths, TheGoldBagSpillsOnEveryBlowUpToTheLast) {
    start();
    const MonsterBorn_t born = placement(kDummy, 2000);
    PersonBase* bag = battle->landNode->add(SpecialMonster1::create(&born));
    // The bag takes a knock-up as an ordinary hit and gains no speed, so it stays where it is.
    bag->beHit(Action_t{.beHitSpeed{9, 9}, .beHitType = kHitKnockUp}, false);
    EXPECT_EQ(bag->actionType, kActionBeHit);
    EXPECT_EQ(bag->moveSpeed, engine::Vec2());

    // A loss of 95 spills ten drops of 9. The killing blow spills ten more, and a blow on the dead
    // bag none.
    bag->changeHP(-95, false);
    EXPECT_THAT(battle->drops, AllOf(SizeIs(10), Each(Field(&DropSprite::count, 9))));
    EXPECT_THAT(kill(bag), SizeIs(10));
    EXPECT_THAT(kill(bag), IsEmpty());
}

TEST_F(Deaths, PiecesWaitOutAPauseAndLeaveNothingOnTheMap) {
    start();
    // Counted before the spawn, so at the end the monster has to be gone as well as its pieces.
    const size_t bareMap = battle->landNode->children().size();
    kill(spawn(kDummy, 2000));
    const size_t pieces = ExplosionEffect::sharedInstance()->pieceCount();
    EXPECT_GT(pieces, 3u);

    game.hit("Escape");
    game.wait(300);
    EXPECT_EQ(ExplosionEffect::sharedInstance()->pieceCount(), pieces);
    game.hit("Return");
    game.wait(300);
    EXPECT_EQ(ExplosionEffect::sharedInstance()->pieceCount(), 0u);
    EXPECT_EQ(battle->landNode->children().size(), bareMap);
}

TEST_F(Deaths, PiecesWhoseSpritesAreGoneAreForgotten) {
    start();
    PersonBase* monster = spawn(kDummy, 2000);
    // Taken after the spawn, so what is missing from this list later was added by the death.
    const std::vector before = battle->landNode->children();
    monster->actionDie(kDeathByClearing);
    ASSERT_GT(ExplosionEffect::sharedInstance()->pieceCount(), 0u);
    // The loop runs over a copy, because remove() changes the list of children.
    for (engine::Node* node : std::vector(battle->landNode->children())) {
        if (std::ranges::find(before, node, &engine::Strong<engine::Node>::get) == before.end())
            node->remove();
    }
    game.wait(2);
    EXPECT_EQ(ExplosionEffect::sharedInstance()->pieceCount(), 0u);
}
