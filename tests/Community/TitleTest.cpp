/*
 * Drives the title screen from launch into the prologue, the hub or the settings, and checks which
 * scene runs afterwards. The fixture launches the game in its constructor, so each test begins on
 * the title and moves on by waiting and tapping.
 */
#include "GameClass/BattleClass/Modes/BattlePrologue.h"
#include "GameClass/Community/Title/SettingScene.h"
#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/SettingKeys.h"
#include "GameManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

class TitleTest : public EngineTest {
protected:
    TitleTest() { game.launch(); }

    GameManager* switcher = GameManager::sharedInstance();
};

TEST_F(TitleTest, ANewPlayerEntersThePrologueOnceThePanelIsFullyShown) {
    EXPECT_EQ(audio::currentMusic(), "mp3/main_background.mp3");
    game.wait(90);
    game.tap("moreGamesBtn");
    EXPECT_TRUE(game.logged("viewMoreGames"));
    game.wait(140);
    // The waits add up to 230 here, too early for the button to work, and to 235 at the key press,
    // which must enter.
    game.tap("enterBtn");
    EXPECT_EQ(switcher->currentBattle, nullptr);
    game.wait(5);
    game.hit("Return");
    EXPECT_NE(dynamic_cast<BattlePrologue*>(director().runningScene()), nullptr);
}

TEST_F(TitleTest, AReturningPlayerEntersTheHub) {
    settings::setBool(kPrologueSeen, true);
    game.wait(245);
    game.tap("enterBtn");
    EXPECT_NE(switcher->currentMainScene, nullptr);
}

TEST_F(TitleTest, AnUnknownMissionLeavesTheSceneAsItIs) {
    for (const KSceneType type : {kSceneBattle, kScenePrologue}) {
        switcher->replaceScene(type, -7);
        game.wait(2);
        // Taking the faults empties the list, so each scene type must report exactly one of its
        // own.
        EXPECT_THAT(game.takeFaults(), ElementsAre("Bad Tips: MissionID=-7,no configData"));
        EXPECT_NE(game.find("logo"), nullptr);
    }
}

TEST_F(TitleTest, TheSettingsSwitchSoundAndCloseOnceHoweverOftenTapped) {
    const Scene* title = director().runningScene();
    director().pushScene(SettingScene::create());
    game.wait(1);
    game.tap("bgCheckBox");
    EXPECT_EQ(audio::currentMusic(), "");
    EXPECT_FALSE(settings::getBool(bgMusicKey, true));
    EXPECT_TRUE(AudioResource::shareAudioResource()->getIsSoundEffectOpen());
    // No wait separates the two taps. If both closed a scene, the title below the settings would
    // go as well.
    game.tap("closeBtn");
    game.tap("closeBtn");
    game.wait(60);
    EXPECT_EQ(director().runningScene(), title);
}

}  // namespace
