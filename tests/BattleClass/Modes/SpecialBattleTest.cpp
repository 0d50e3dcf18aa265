// Each special mode, won and lost.
#include "GameClass/BattleClass/Modes/SpecialBattle2.h"
#include "GameClass/DBData/MissionDBData.h"
#include "tests/support/BattleSceneTest.h"

using testing::ElementsAre;

namespace {

class SpecialModes : public BattleSceneTest {
protected:
    // The mode goes into the arena before enterArena, because the battle started there is set up
    // from it. A second call starts a fresh battle, so one test can run through several modes.
    void enterMode(KSpecialType type, float number, int variant = 0) {
        arena->specialType = type;
        arena->specialNum = number;
        arena->isSpecial = variant;
        copy->difficultId = kSpecialDifficulty;
        enterArena();
    }

    // The verdict is read off the display: the result panel means a win, and skillUPBtn, a button
    // of the defeat layer, means a loss. Both are false while the battle runs.
    bool isWon() const { return shows("BattleEndPanel"); }
    bool isLost() const { return shows("skillUPBtn"); }
};

struct TimedMode {
    KSpecialType type;
    int variant;
    bool timeOutWins;
};

TEST_F(SpecialModes, ATimeOutWinsOrLosesByTheMode) {
    addDistantWave();
    for (const TimedMode mode : {TimedMode{kSpecialGoldRush, 0, true},
                                 {kSpecialCountdown, SpecialBattle2::kEndless, true},
                                 {kSpecialCountdown, SpecialBattle2::kTimeOutLoses, false},
                                 {kSpecialCountdown, 3, true},
                                 {kSpecialTimeLimit, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode.type << ", variant " << mode.variant);
        // The fraction of 62.9 must not reach the clock: once the label turns to 0:59, exactly 59
        // seconds are left. All but the last frame of them decide nothing, and that one frame ends
        // the battle.
        enterMode(mode.type, 62.9f, mode.variant);
        ASSERT_TRUE(awaits("=TIME: 0:59"));
        game.wait(59 * kSecond - 1);
        EXPECT_FALSE(isWon() || isLost());
        game.wait(1);
        EXPECT_EQ(isWon(), mode.timeOutWins);
        EXPECT_EQ(isLost(), !mode.timeOutWins);
        EXPECT_FALSE(shows("continueBtn") || shows("againBtn") || shows("nextBtn"));
    }
    EXPECT_EQ(MissionDBData::sharedInstance()->getMissionDBByCopyData(copy), nullptr);
}

TEST_F(SpecialModes, EveryModeIsWonByClearingItsWavesAndLostByAnUnrevivedDeath) {
    addWave(*arena, {kSpider}, 1000);
    for (const KSpecialType type :
         {kSpecialGoldRush, kSpecialCountdown, kSpecialWaves, kSpecialAutoScroll, kSpecialTimeLimit}) {
        SCOPED_TRACE(type);
        const float number = type == kSpecialAutoScroll ? 0 : 60;
        enterMode(type, number, SpecialBattle2::kTimeOutLoses);
        clearWave();
        EXPECT_EQ(isWon(), type == kSpecialAutoScroll) << "only the chase skips the slow motion";
        EXPECT_TRUE(awaits("BattleEndPanel"));

        // The first battle is over, so the loss needs a new one. Closing the revive offer is what
        // turns the death into a defeat.
        enterMode(type, number, SpecialBattle2::kTimeOutLoses);
        killHero();
        game.tap("closeBtn");
        EXPECT_TRUE(isLost());
    }
}

TEST_F(SpecialModes, TheGoldRushCountsTheCoinsBeatenOutOfTheBag) {
    addWave(*arena, {kGoldBag}, arena->rolePos.x + 90);
    enterMode(kSpecialGoldRush, 60);
    game.press("J");
    game.wait(8 * kSecond);
    EXPECT_GT(battle()->battleGold, 0);
    EXPECT_EQ(textOf("goldLabel"), std::to_string(battle()->battleGold));
}

TEST_F(SpecialModes, EndlessWavesComeRoundUntilTheTimeIsUp) {
    addWave(*arena, {kSpider}, kFarAway);
    addWave(*arena, {kSpider, kSpider}, kFarAway);
    enterMode(kSpecialCountdown, 10, SpecialBattle2::kEndless);
    std::vector<std::size_t> sizes;
    // The size is read before the wave is cleared, so clearWave has to return with the next wave
    // already in the field. After the second wave the first comes back: 1, 2, 1, 2, 1. All five
    // must fit into the 10 seconds.
    for (int wave = 0; wave < 5; ++wave) {
        sizes.push_back(battle()->monsters.size());
        clearWave();
    }
    EXPECT_THAT(sizes, ElementsAre(1, 2, 1, 2, 1));
    EXPECT_TRUE(awaits("BattleEndPanel"));
}

// An ordinary arena without waves is over as soon as it is entered. Here the battle must keep
// running until its 3 seconds are up, and is then won.
TEST_F(SpecialModes, EndlessWithoutWavesJustRunsItsClock) {
    enterMode(kSpecialCountdown, 3, SpecialBattle2::kEndless);
    EXPECT_TRUE(game.logged("no waves"));
    EXPECT_EQ(battle()->battleState, kBattleRunning);
    EXPECT_TRUE(awaits("BattleEndPanel", 3 * kSecond));
}

TEST_F(SpecialModes, TheGauntletCountsWavesAndABossTakesNobodyWithIt) {
    addWave(*arena, {kBoss, kSpider}, kFarAway);
    addWave(*arena, {kSpider}, kFarAway);
    enterMode(kSpecialWaves, 0);
    ASSERT_EQ(battle()->monsters.size(), 2u);
    PersonBase* boss = battle()->monsters[0];
    // In an ordinary battle a boss's death slows the time and kills the other monsters. Here
    // neither may happen: two seconds later the boss has left the list and the spider is still
    // there.
    boss->changeHP(-boss->maxHP, false);
    EXPECT_EQ(battle()->timeScale, 1.0f);
    game.wait(2 * kSecond);
    EXPECT_EQ(battle()->monsters.size(), 1u);
    EXPECT_EQ(textOf("Time"), "WAVE:1/2");
    clearWave();
    EXPECT_EQ(textOf("Time"), "WAVE:2/2");
}

TEST_F(SpecialModes, TheChaseTakesAHeroWhoFallsBehindAndWaitsForTheRevive) {
    addDistantWave();
    arena->rolePos.x = 1000;
    enterMode(kSpecialAutoScroll, 3);
    ASSERT_TRUE(game.waitUntil([] { return hero()->isDead(); }));
    EXPECT_NEAR(hero()->toWindow({}).x, 200, 3);
    ASSERT_TRUE(awaits("fuhuoBtn"));
    revive();
    // Death came at about 200 in the window, so the revive has to set the hero down well clear of
    // that, beyond 400.
    EXPECT_GT(hero()->toWindow({}).x, 400);

    game.press("D");
    EXPECT_TRUE(game.waitUntil([] { return !battle()->monsters.empty(); }, 40 * kSecond));
    EXPECT_FALSE(hero()->isDead());
}

TEST_F(SpecialModes, AReviveAfterTheTimeOutPlaysOnWithTheLabelAtZero) {
    addWave(*arena, {kSpider}, kFarAway);
    enterMode(kSpecialTimeLimit, 2);
    game.press("J");  // The time runs out in mid-blow.
    ASSERT_TRUE(awaits("skillUPBtn"));
    // Released before the revive, since a held J would start a new blow and curAttack would not
    // stay null.
    game.release("J");
    revive();
    game.wait(3 * kSecond);
    EXPECT_EQ(battle()->battleState, kBattleRunning);
    EXPECT_EQ(hero()->curAttack, nullptr);
    // Each number is padded to two places with a space, so zero reads " 0" where 59 fills both
    // places.
    EXPECT_EQ(textOf("Time"), "TIME: 0: 0");

    clearWave();
    ASSERT_TRUE(awaits("BattleEndPanel"));
    EXPECT_EQ(textOf("timeText"), "00:00:00");
}

}  // namespace
