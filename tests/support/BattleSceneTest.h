/// A fixture for whole battles: the launched game, and a bare arena that a test fills and then enters.
#pragma once

#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/UserDBData.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/Battles.h"

class BattleSceneTest : public EngineTest {
protected:
    static constexpr int kSecond = 60;
    static constexpr int kSpider = 101;
    static constexpr int kBoss = 103;
    static constexpr int kGoldBag = 910;
    /// So far from the hero's start that nothing placed there joins the fight.
    static constexpr float kFarAway = 6000;

    void SetUp() override {
        game.launch();
        skipIntroductions();
        arena = &addArena();
        copy = ConfigManager::sharedInstance()->getCopy(1, 1, 1);
    }

    /// Makes the arena the copy's only mission.
    void useArena() { copy->missionId = {arena->ID}; }
    void enterArena() {
        useArena();
        ASSERT_TRUE(enterCopy(game, copy));
        game.wait(2);
    }
    /// A wave that waits far away, so that the battle neither starts a fight nor ends.
    Wave_t& addDistantWave() {
        Wave_t& wave = addWave(*arena, {kSpider}, kFarAway);
        wave.startRect = {kFarAway, arena->rolePos.y, 100, 300};
        return wave;
    }
    void enterQuietArena() {
        addDistantWave();
        enterArena();
    }

    bool shows(std::string_view name) const { return game.find(name) != nullptr; }
    bool awaits(std::string_view name, int frames = 10 * kSecond) {
        return game.waitUntil([&] { return shows(name); }, frames);
    }
    std::string textOf(std::string_view name) const {
        return shows(name) ? game.find(name)->caption() : "(not shown)";
    }
    void killHero() {
        hero()->changeHP(-hero()->maxHP, false);
        ASSERT_TRUE(awaits("fuhuoBtn"));
    }
    void revive() {
        ASSERT_TRUE(game.tap("fuhuoBtn"));
        ASSERT_TRUE(game.waitUntil([] { return !hero()->isDead(); }));
    }
    /// Kills what is on the field and waits until the next wave has come or none is left.
    void clearWave() {
        const int wave = battle()->waveID;
        battle()->clearMonster();
        ASSERT_TRUE(
            game.waitUntil([&] { return battle()->waveID != wave || battle()->battleState == kBattleOver; }));
    }

    static HeroSprite* hero() { return battle()->hero; }
    static int gold() { return UserDBData::sharedInstance()->userDB->gold; }

    Mission_t* arena = nullptr;
    Copy_t* copy = nullptr;
};
