// Pause, death, the revive and the ways out of a lost battle.
#include "GameClass/Community/Hub/MainScene.h"
#include "GameClass/Tools/Storage/ItemDB.h"
#include "tests/support/BattleSceneTest.h"

namespace {

using BattleMenus = BattleSceneTest;

TEST_F(BattleMenus, PausingInTheFadeInDoesNotWinTheMission) {
    addDistantWave();
    useArena();
    // startCopy is used instead of enterArena because the test needs the fade-in, before the
    // battle is running.
    startCopy(copy);
    ASSERT_TRUE(awaits("stopBtn"));
    game.hit("Escape");
    game.wait(2 * kSecond);
    ASSERT_TRUE(game.tap("continueBtn"));
    // Resuming has to restore the state from before the pause. Were the battle set running here,
    // with no wave out yet, it could count as won.
    EXPECT_EQ(battle()->battleState, kBattleNone);
    game.wait(8 * kSecond);
    EXPECT_EQ(battle()->battleState, kBattleRunning);
    EXPECT_EQ(battle()->waveID, 1);
}

TEST_F(BattleMenus, PausingAfterTheLastWavePaysOnce) {
    const int before = gold();
    enterArena();
    // Without waves the battle is over on entry, and the pause falls between that and the result.
    // It must hold the panel back, and resuming must leave the state at over, or the mission would
    // be won and paid again.
    ASSERT_EQ(battle()->battleState, kBattleOver);
    game.hit("Escape");
    game.wait(8 * kSecond);
    EXPECT_FALSE(shows("BattleEndPanel"));
    game.hit("Return");
    EXPECT_EQ(battle()->battleState, kBattleOver);
    game.wait(12 * kSecond);
    EXPECT_EQ(gold(), before + arena->missionGold);
}

TEST_F(BattleMenus, APauseFreezesTheFightAndLetsGoOfTheControls) {
    enterQuietArena();
    game.down(0, {300, 100});
    game.hit("K");
    game.hit("Escape");
    const engine::Vec2 inMidAir = hero()->position();
    game.wait(kSecond);
    // The finger is lifted during the pause, when the battle does not follow it. Unless the pause
    // itself lets go of the controls, the hero would run on afterwards; instead he lands straight
    // below the point where he hung.
    game.up(0);
    EXPECT_EQ(hero()->position(), inMidAir);
    game.hit("Return");
    game.wait(2 * kSecond);
    EXPECT_EQ(hero()->position(), engine::Vec2(inMidAir.x, arena->rolePos.y));
}

TEST_F(BattleMenus, EveryDeathOffersAReviveWhichRefillsTheHeroAndThrowsTheMonstersBack) {
    addWave(*arena, {kSpider}, kFarAway);
    enterArena();
    const PersonBase* spider = battle()->monsters[0];
    const int potions = potionStack(kItemIdHpPotion)->count;

    for (const int death : {1, 2}) {
        hero()->MP = 0;
        killHero();
        if (death == 2) game.tap("closeBtn");  // The defeat layer revives just the same.
        revive();
        EXPECT_EQ(hero()->HP, hero()->maxHP);
        EXPECT_EQ(hero()->MP, hero()->maxMP);
        // Being thrown back costs the spider one health point per revive. Each revive also adds
        // two healing potions, and each death counts towards the achievement.
        EXPECT_EQ(spider->HP, spider->maxHP - death);
        EXPECT_EQ(potionStack(kItemIdHpPotion)->count, potions + 2 * death);
        EXPECT_EQ(UserDBData::sharedInstance()->achievementRecords[kAchieveHeroDie].paramY, death);
        EXPECT_EQ(battle()->battleState, kBattleRunning);
    }
}

TEST_F(BattleMenus, TryingAgainForfeitsTheGoldAndLeavingPaysIt) {
    addDistantWave();
    copy->missionId = {arena->ID, arena->ID};
    ASSERT_TRUE(enterCopy(game, copy));
    // Moves on to the copy's second mission, so that trying again can be seen to lead back to the
    // first.
    battle()->battleOut();
    ASSERT_TRUE(awaitBattle(game));
    const int before = gold();

    battle()->battleGold = 50;
    killHero();
    // Escape declines the revive, and Return on the defeat layer starts the copy again. The 50
    // coins are lost, while leaving through the pause below pays them.
    game.hit("Escape");
    game.hit("Return");
    ASSERT_TRUE(awaitBattle(game));
    EXPECT_EQ(copy->missionIndex, 1);
    EXPECT_EQ(gold(), before);

    battle()->battleGold = 50;
    game.hit("Escape");
    game.tap("returnBtn");
    EXPECT_EQ(battle(), nullptr);
    EXPECT_NE(GameManager::sharedInstance()->currentMainScene, nullptr);
    EXPECT_EQ(gold(), before + 50);
}

TEST_F(BattleMenus, TheDefeatLayersAdviceOpensItsPanelInTheHub) {
    addDistantWave();
    for (const auto& [button, panelId] : {std::pair{"qianghuaBtn", 4}, {"skillUPBtn", 3}, {"jinjieBtn", 4}}) {
        enterArena();
        killHero();
        game.tap("closeBtn");
        game.tap(button);
        game.wait(kSecond);
        ASSERT_NE(MainScene::_mainScene, nullptr);
        EXPECT_EQ(MainScene::currentPanelId, panelId) << button;
    }
}

}  // namespace
