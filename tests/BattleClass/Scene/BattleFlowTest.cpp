// A battle from loading to its end: waves, doors, the camera, missions in a row, and the result.
#include "GameClass/BattleClass/Units/TrapSprite.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/Widgets/ItemBox.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "tests/support/BattleSceneTest.h"
#include "tests/support/FaultyDisk.h"
#include "tools/playtest/bot/Fighter.h"
#include "tools/playtest/bot/Thumbs.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class BattleFlow : public BattleSceneTest {
protected:
    // The door stands 300 to the right of the hero's starting point, so holding D is enough to
    // walk into it.
    static void addExitDoor(Mission_t& mission) {
        Trap_t& door = mission.traps.emplace_back();
        door.monsterID = 905;
        door.attackType = kTrapExitDoor;
        door.bornPos = mission.rolePos + Vec2{300, 0};
    }

    // Call this only once a win has been stored: the lookup returns null for a copy without a
    // record, and the result is dereferenced unchecked.
    int storedStars() const { return MissionDBData::sharedInstance()->getMissionDBByCopyData(copy)->star; }
};

/// Plays the first stage in a game of its own and tells how it went.
std::string firstStageOutcome(std::uint64_t seed) {
    // Each call launches a game of its own, so nothing but the seed can make two outcomes differ.
    Playtest game({.seed = seed});
    game.launch();
    skipIntroductions();
    EXPECT_TRUE(enterCopy(game, ConfigManager::sharedInstance()->getCopy(1, 1, 1)));
    Thumbs thumbs(game, Thumbs::kFingers);
    EXPECT_EQ(Fighter(game, thumbs).play().result, Fight::kWon);
    // waveID counts from 1 and ends one past the last wave: a mission with 3 waves ends at 4.
    EXPECT_EQ(battle()->waveID, std::ssize(battle()->mission->waves) + 1);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
    // Time, health, gold and the hero's exact x go into one string, so that a small drift between
    // two runs already shows in the comparison.
    return format("%d s, %d HP, %d gold, at %f", battle()->missionTime, battle()->hero->HP,
                  battle()->battleGold, battle()->hero->x());
}

TEST(FirstStage, IsWonWithTwoFingersAndTheSameSeedGivesTheSameBattle) {
    const std::string outcome = firstStageOutcome(1);
    EXPECT_EQ(firstStageOutcome(1), outcome);
    EXPECT_NE(firstStageOutcome(2), outcome);
}

TEST_F(BattleFlow, AWaveWaitsBehindItsDoorAndThenBoundsTheField) {
    Wave_t& wave = addDistantWave();
    wave.showDoor = 1;
    // The spider is born to the left of where the hero will enter, so the pointer has to turn half
    // round. 180 and -180 are the same direction, hence the absolute value below.
    wave.monsters[0].bornPos.x = 3000;
    wave.waveRect.width = kFarAway + 200;
    enterArena();
    EXPECT_TRUE(battle()->monsters.empty());
    EXPECT_TRUE(shows("door"));
    EXPECT_TRUE(shows("doorPointer"));

    hero()->placeAt({kFarAway - 70, hero()->y()});  // Touches the area only if x is its middle.
    game.wait(2);
    EXPECT_EQ(battle()->monsters.size(), 1u);
    EXPECT_EQ(battle()->getWaveRect(), wave.waveRect);
    EXPECT_FALSE(shows("door"));
    EXPECT_FALSE(shows("doorPointer"));
    ASSERT_TRUE(shows("monsterPointer"));
    EXPECT_NEAR(std::abs(game.find("monsterPointer")->rotation()), 180, 1);
}

TEST_F(BattleFlow, TheLastWavesFollowUpMustBeBeatenToo) {
    Wave_t& wave = addWave(*arena, {kSpider}, kFarAway);
    // With mustDropMonster set, a beaten wave is followed by monsters from the arena's own list.
    // The battle may not end before they are beaten too, even though no wave is left.
    arena->monsters = wave.monsters;
    wave.mustDropMonster = 1;
    enterArena();

    battle()->clearMonster();
    game.wait(3 * kSecond);
    EXPECT_EQ(battle()->battleState, kBattleRunning);
    EXPECT_EQ(battle()->monsters.size(), 1u);
    clearWave();
    EXPECT_EQ(battle()->battleState, kBattleOver);
}

TEST_F(BattleFlow, WavesThatSpawnNothingArePassedOver) {
    Wave_t& unlucky = addWave(*arena, {kSpider}, kFarAway);
    // A spider with a chance of 0 is not born, and the second wave's ID is unknown. Neither wave
    // leaves anything to beat, so the battle must move on by itself, or it would wait forever.
    // Only the unknown ID is a fault.
    unlucky.monsters[0].percent = 0;
    unlucky.mustDropMonster = 1;
    addWave(*arena, {987654}, kFarAway);
    enterArena();
    EXPECT_TRUE(awaits("BattleEndPanel"));
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("987654")));
}

TEST_F(BattleFlow, ABossIsAnnouncedAndItsDeathSlowsEveryHeroForThreeSeconds) {
    addWave(*arena, {kBoss, kSpider}, kFarAway);
    // This second wave keeps the battle going after the boss's death has emptied the first, so
    // that the return to full speed can be watched in a running battle.
    addDistantWave();
    enterArena();
    EXPECT_TRUE(shows("bossCome"));
    game.wait(2 * kSecond);
    EXPECT_FALSE(shows("bossCome"));

    ASSERT_EQ(battle()->monsters.size(), 2u);
    PersonBase* boss = battle()->monsters[0];
    boss->changeHP(-boss->maxHP, false);
    EXPECT_EQ(battle()->timeScale, 0.25f);
    EXPECT_TRUE(battle()->monsters[1]->isDead());
    // The switch happens inside the slow motion, so the end of it has to reach the hidden hero as
    // well as the one on the field.
    game.hit("Tab");
    game.wait(3 * kSecond);
    EXPECT_EQ(battle()->timeScale, 1.0f);
    EXPECT_EQ(battle()->battleState, kBattleRunning);

    // The hero who was switched out during the slow motion strikes at full speed again.
    game.tap("role1/Button");
    game.hit("J");
    ASSERT_EQ(battle()->hero1->actionType, kActionAttack);
    // A hero left at a quarter of the speed would need four times as long for the blow and miss
    // this limit.
    EXPECT_TRUE(game.waitUntil([] { return hero()->actionType == kActionStandy; }, kSecond * 2 / 3));
}

TEST_F(BattleFlow, TheCameraGlidesInsideTheWaveAndTheBackLayersLag) {
    // The view is 1420 wide, so this wave lets the land move by 3420 - 1420 = 2000 at most, while
    // the whole map would allow 5420 - 1420 = 4000.
    addDistantWave().waveRect.width = 3420;
    arena->mapRect.width = 5420;
    arena->mapRect.height = 800;  // Exactly the view's height.
    arena->zhongjinSize = {3420, 900};
    enterArena();
    EXPECT_EQ(battle()->landNode->x(), 0);

    hero()->placeAt({810, hero()->y()});
    std::vector<float> path;
    for (int frame = 0; frame < 8; ++frame) {
        game.wait(1);
        path.push_back(battle()->landNode->x());
    }
    // The hero at 810 is 100 past the view's middle at 710, so the land has to move to -100. It
    // glides 15 a frame: six full steps make 90, the seventh covers the last 10, and then it
    // rests.
    EXPECT_THAT(path, ElementsAre(-15, -30, -45, -60, -75, -90, -100, -100));

    hero()->placeAt({3300, hero()->y()});
    game.wait(3 * kSecond);
    EXPECT_EQ(battle()->landNode->x(), -2000);
    // The layer has 3420 - 1420 = 2000 to travel while the map has 4000, so it moves at half the
    // land's pace: -2000 gives -1000.
    EXPECT_EQ(game.find("zhongjin")->position(), Vec2(-1000, 0));
}

TEST_F(BattleFlow, ShakesAndZoomsThatInterruptEachOtherLeaveTheMapWhereItWas) {
    enterQuietArena();
    const Vec2 rest = hero()->toWindow({});
    for (const float mode : {1, 2, 3, 4}) {
        // Each pass starts a new shake and zoom one frame after the last, while those are still
        // running. If one took the shifted map for its resting place, the offset would remain
        // after the end.
        battle()->cfSceneShake({mode, 2, 10, 2});
        battle()->cfScaleAction(0.1f, 0.1f, 0.1f);
        game.wait(1);
        EXPECT_GT((hero()->toWindow({}) - rest).length(), 4);
    }
    game.wait(kSecond);
    EXPECT_LT((hero()->toWindow({}) - rest).length(), 0.01f);
}

TEST_F(BattleFlow, ASolidTrapBlocksTheWayUntilItIsBrokenAndListedKindsPassABlock) {
    Trap_t& barricade = arena->traps.emplace_back();
    barricade.monsterID = 906;
    barricade.type = barricade.canBeHit = 1;
    barricade.bornPos = {700, arena->rolePos.y};
    // monsterType lists the kinds that may pass, here the hero. D stays down for the whole test:
    // the barricade at 700 stops him, and once it is broken he walks through this block to beyond
    // 1000.
    arena->obstacles.push_back({.rect = {900, 0, 50, 600}, .monsterType = {kUnitHero}, .startPos = {900, 0}});
    enterQuietArena();

    game.press("D");
    game.wait(2 * kSecond);
    EXPECT_LT(hero()->x(), 700);
    battle()->traps[0]->actionDie(kDeathByDamage);
    game.wait(3 * kSecond);
    EXPECT_GT(hero()->x(), 1000);
}

TEST_F(BattleFlow, AnExitDoorLeadsToTheNextMissionAndTheLastOnePaysOnce) {
    addDistantWave();
    addExitDoor(*arena);
    arena->missionGold = 100;
    // The copy plays the same arena twice, so both missions have the exit door. missionIndex
    // counts from 1 and becomes 2 at the first door.
    copy->missionId = {arena->ID, arena->ID};
    ASSERT_TRUE(enterCopy(game, copy));
    const int before = gold();
    battle()->battleGold = 7;

    game.press("D");
    ASSERT_TRUE(game.waitUntil([&] { return copy->missionIndex == 2; }));
    EXPECT_EQ(gold(), before + 7);
    game.release("D");
    ASSERT_TRUE(awaitBattle(game));
    game.press("D");
    ASSERT_TRUE(awaits("BattleEndPanel"));
    game.release("D");

    // Standing in the door, and even dying there, changes nothing any more.
    hero()->changeHP(-hero()->maxHP, false);
    game.wait(8 * kSecond);
    // The first door pays the 7 coins collected, the last one the mission's 100, together 107. The
    // wait leaves time for a second payment to show, and a death after the end must not offer a
    // revive.
    EXPECT_EQ(gold(), before + 107);
    EXPECT_FALSE(shows("fuhuoBtn"));
}

TEST_F(BattleFlow, AnUnknownMissionLeavesTheRunningBattleAsItIs) {
    enterQuietArena();
    BattleLayer* const running = battle();
    for (const KSceneType scene : {kSceneBattle, kScenePrologue}) {
        // Both ways into a battle must reject the unknown ID before they touch the current scene.
        // The same layer is still there afterwards, and its clock has gone on counting.
        GameManager::sharedInstance()->replaceScene(scene, 42);
        EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("MissionID=42,no configData")));
    }
    game.wait(kSecond);
    EXPECT_EQ(battle(), running);
    EXPECT_EQ(textOf("Time"), "00:00:01");
}

/// A base of the fixture, so that the disk is there before the save is opened.
struct WatchedDisk {
    FaultyDisk disk;
};
// Bases are built in the order listed and destroyed in reverse, so WatchedDisk must stay first:
// the disk then also outlives the game that writes to it.
class BattleSaves : protected WatchedDisk, public BattleSceneTest {};

TEST_F(BattleSaves, TheDeathsOfOneBlowShareOneCommit) {
    Wave_t& wave = addWave(*arena, std::vector(10, kSpider), 0);
    for (MonsterBorn_t& born : wave.monsters) {
        born.bornPos.x = arena->rolePos.x + 80;
        born.monsterExp = 1;
    }
    enterQuietArena();
    int before = disk.writes;
    // A single gain of experience measures what one commit costs in writes. Its point is also the
    // one that makes 11 out of the ten spiders' 10.
    UserDBData::sharedInstance()->addExp(1);
    const int writesOfOneCommit = disk.writes - before;

    hero()->ATN = 100'000;
    game.press("J");
    ASSERT_TRUE(game.waitUntil([&] {
        if (battle()->monsters.back()->isDead()) return true;
        // Renewed on every frame in which the last spider still lives, so in the end the
        // difference holds just the writes of the frame in which it died. Ten separate commits
        // would go far beyond the limit of three.
        before = disk.writes;
        return false;
    }));
    EXPECT_EQ(UserDBData::sharedInstance()->userDB->exp, 11);
    EXPECT_LT(disk.writes - before, 3 * writesOfOneCommit);
}

// The limits are 60 seconds and 2 potions. A win is worth one star, and each limit kept adds
// another.
TEST(Stars, BothLimitsAreInclusive) {
    const Mission_t mission{.missionStar = {60, 2}};
    EXPECT_EQ(starsEarned(mission, 60, 2), 3);
    EXPECT_EQ(starsEarned(mission, 61, 2), 2);
    EXPECT_EQ(starsEarned(mission, 60, 3), 2);
    EXPECT_EQ(starsEarned(mission, 61, 3), 1);
}

TEST_F(BattleFlow, TheResultSavesTheRewardsAndKeepsTheBestStars) {
    arena->missionStar = {60, 0};
    arena->missionExp = 5;
    // The arena has no waves, so the battle is over at once and its result is on the way. The
    // numbers have to be set before the panel reads them. A failed ASSERT_TRUE leaves just this
    // lambda, not the test.
    const auto win = [&](int seconds, int potions) {
        game.wait(1);
        battle()->missionTime = seconds;
        battle()->xuePingUseNum = potions;
        ASSERT_TRUE(awaits("BattleEndPanel"));
    };
    enterArena();
    // 3661 seconds are 1 hour, 1 minute and 1 second. That is over the time limit but without a
    // potion, hence two stars.
    win(3661, 0);
    EXPECT_EQ(textOf("timeText"), "01:01:01");
    EXPECT_TRUE(shows("s2") && !shows("s3"));
    EXPECT_FALSE(shows("againBtn") || shows("nextBtn")) << "a first clear in chapter 1 only leads home";
    EXPECT_TRUE(game.logged("a1-1_0_0_0_2"));

    enterArena();
    // Too slow and with a potion, this win earns one star, and the stored two must stand. The 10
    // seconds further down earn three and replace them.
    win(99, 1);
    EXPECT_EQ(storedStars(), 2);
    game.hit("D");  // The joystick lies under a button.
    ASSERT_TRUE(game.tap("againBtn"));
    ASSERT_TRUE(awaitBattle(game));
    win(10, 0);

    const int earned = gold();
    // These coins come in after the panel has opened, so they are paid on leaving it, and they
    // must survive the restart.
    battle()->battleGold = 9;
    game.hit("Return");
    EXPECT_EQ(currentCopy()->ID, 2);

    game.restart();
    // The restart loads the configuration again, so the copy has to be fetched anew.
    copy = ConfigManager::sharedInstance()->getCopy(1, 1, 1);
    EXPECT_EQ(storedStars(), 3);
    EXPECT_EQ(gold(), earned + 9);
    // Three wins at 5 experience each.
    EXPECT_EQ(UserDBData::sharedInstance()->userDB->exp, 15);
}

TEST_F(BattleFlow, TheResultShowsTheFiveBestItems) {
    enterArena();
    // Seven items for five slots, in no order: the two of quality 0 drop out, and slots 1 to 5
    // show the qualities 5 to 1, which is 6 - slot.
    for (const int quality : {1, 0, 4, 2, 0, 5, 3}) {
        RoleDBData::sharedInstance()->getRoleBattleAttr()->battleItems.push_back(
            {.baseID = kItemIdStoneFirst + quality, .type = kGoodsProp, .quality = quality});
    }
    ASSERT_TRUE(awaits("BattleEndPanel"));
    for (int slot = 1; slot <= 5; ++slot) {
        auto* box = dynamic_cast<ItemBox*>(game.find(format("item%d/node", slot))->children().at(0).get());
        EXPECT_EQ(box->getItemDB()->quality, 6 - slot);
    }
}

}  // namespace
