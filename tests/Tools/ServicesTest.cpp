/*
 * Checks the small services around the game: sound, sprite effects, the message queue, the power
 * banner, event reports and the desktop's sound switch. Most run on the game's steps of a sixtieth
 * of a second, so the tests wait a counted number of steps and then look at the scene. The asset
 * tests write their own files into a temporary folder that serves as the game's asset folder.
 */
#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/EffectManager.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Tools/SDKManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "engine/render/Bitmap.h"
#include "platform/desktop/DesktopBridge.h"
#include "tests/support/SceneTest.h"
#include "tools/playtest/TempFolder.h"

using namespace engine;
using namespace testing;

namespace {

using ServicesTest = SceneTest;

class OwnAssetsTest : public Test {
protected:
    // Declared before game, which needs the path when it is built and is destroyed first.
    TempFolder assets;
    Playtest game{{.assetFolder = assets.path()}};
};

TEST_F(OwnAssetsTest, MusicAskedForWhileOffIsForgottenAndAMissingFileIsSkipped) {
    assets.write("a.mp3", "");
    assets.write("b.mp3", "");
    AudioResource* sound = AudioResource::shareAudioResource();
    sound->playBgSound("a");
    sound->setIsBgMusicOpen(false);
    // Not remembered: when music is switched on again, "a" is resumed and not "b".
    EXPECT_EQ(sound->playBgSound("b"), 0);
    EXPECT_EQ(audio::currentMusic(), "");
    sound->setIsBgMusicOpen(true);
    EXPECT_EQ(sound->playBgSound("missing"), 1);
    EXPECT_EQ(audio::currentMusic(), "a.mp3");

    EXPECT_EQ(sound->playEffect("missing"), -1);
    EXPECT_NE(sound->playEffect("b"), -1);
    sound->setIsSoundEffectOpen(false);
    EXPECT_EQ(sound->playEffect("a"), -1);
    EXPECT_THAT(audio::recentEffects(), ElementsAre("b.mp3"));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(OwnAssetsTest, AnEffectPlaysItsFramesUpToTheFirstGap) {
    // There is no pop_03, so the effect has two frames and pop_04 is never reached. The sizes
    // differ so that the width tells which frame is showing.
    assets.write("effect/pop.plist", R"(<Sheet picture="pop.png"><Frame name="pop_01.png" rect="0,0,1,1"/>
        <Frame name="pop_02.png" rect="0,0,2,2"/><Frame name="pop_04.png" rect="0,0,4,4"/></Sheet>)");
    savePng({4, 4}, assets.path() + "/effect/pop.png");
    auto* scene = make<Scene>();
    director().replaceScene(scene);
    director().endFrame();

    int passes = 0;
    // Held weakly, because the effect removes itself after its only pass.
    const Weak<Sprite> once = scene->add(EffectManager::sharedInstance()->creatEffect("pop", true, 0.1f));
    scene->add(EffectManager::sharedInstance()->creatEffect("pop", false, 0.1f, call([&] { ++passes; })));
    // Two frames of 0.1 s take 12 steps: after 11 the second is still showing, and one more ends
    // the pass.
    game.wait(11);
    EXPECT_EQ(once->width(), 2);
    game.wait(1);
    EXPECT_EQ(once.get(), nullptr);
    game.wait(24);
    // 11 + 1 + 24 = 36 steps, three passes of 12.
    EXPECT_EQ(passes, 3);
}

TEST_F(ServicesTest, MessagesComeOldestFirstAndFasterWhenMoreAreWaiting) {
    for (const char* text : {"one", "two", "three"}) LogManager::getInstance()->pushLog(text, 9);
    std::vector<int> shownAt;
    for (const char* text : {"=one", "=two", "=three"}) {
        ASSERT_TRUE(game.waitUntil([&] { return game.find(text) != nullptr; }));
        shownAt.push_back(static_cast<int>(stepCount()));
    }
    // 340 ms is 20.4 steps and 370 ms is 22.2, so each wait is rounded up to the next step.
    EXPECT_THAT(shownAt, ElementsAre(1, 1 + 21, 1 + 21 + 23)) << "340 and 370 ms apart";
    game.wait(100);
    EXPECT_THAT(scene->children(), IsEmpty());
    EXPECT_FALSE(director().timers().has("LogManager"));
}

TEST_F(ServicesTest, ThePowerBannerCountsToItsTargetAndGoes) {
    // No change in power, so no banner.
    showFightingChangeEffect(5, 5);
    EXPECT_THAT(scene->children(), IsEmpty());
    showFightingChangeEffect(200, 100);
    game.wait(21);
    // The difference stands still while the number runs from the old value, 200, towards the new
    // one.
    EXPECT_TRUE(game.find("=-100") && game.find("=195"));
    game.wait(57);
    EXPECT_TRUE(game.find("=100"));
    game.wait(3);
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(ServicesTest, EventsCarryTheDayAndTheLevel) {
    SDKManager* sdk = SDKManager::getInstance();
    // The last second of the day before yesterday. Days are counted by date, which makes today the
    // third, even if less than 48 hours have passed.
    sdk->setPlayer(now() / 86400 * 86400 - 86401, [] { return 12; });
    sdk->staticsEvent(kStaticsCopyStart, "a2-5");
    sdk->staticsEvent(kStaticsAction, "");
    // An empty label also leaves out its separator.
    EXPECT_THAT(game.log(), ElementsAre("event 1 3_12_a2-5", "event 5 3_12"));
}

TEST_F(ServicesTest, TheDesktopStartsSilentOnlyWhenBothSwitchesWereOff) {
    const auto mask = [] { return DesktopBridge().callInt({"", "getSoundMask", "()I"}); };
    settings::setBool(bgMusicKey, false);
    EXPECT_EQ(mask(), 1);
    settings::setBool(effectMusicKey, false);
    EXPECT_EQ(mask(), 0);
}

}  // namespace
