/*
 * Plays the prologue battle with fingers and again with keys, following it by its prologueStep.
 * The tests wait for a step, act through thumbs and then compare the hint and the controls in
 * sight. Besides the full run to the result, they cover a pause before the first lesson, a death
 * during it and a new start after a death.
 */
#include "GameClass/BattleClass/Modes/BattlePrologue.h"

#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/ItemDBData.h"
#include "engine/core/Settings.h"
#include "tests/support/BattleSceneTest.h"
#include "tools/playtest/bot/Fighter.h"
#include "tools/playtest/bot/Thumbs.h"

namespace {

class Prologue : public BattleSceneTest, public testing::WithParamInterface<Thumbs::Device> {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // Marks the hint as unseen, as for a new player, so that it is not held back by an earlier
        // run.
        engine::settings::setBool(kPotionHintSeen, false);
        copy = ConfigManager::sharedInstance()->getCopy(kPrologueDifficulty, 1, 1);
    }

    // The cast is unchecked, so this may be called only while the battle is a prologue.
    static BattlePrologue::Step step() { return static_cast<BattlePrologue*>(battle())->prologueStep; }
    bool reaches(BattlePrologue::Step wanted) {
        // Gives up after twenty seconds of game time, so a lesson that never comes fails the test
        // instead of hanging it.
        return game.waitUntil([=] { return step() == wanted; }, 20 * kSecond);
    }

    Thumbs thumbs{game, GetParam()};
};

TEST_P(Prologue, TeachesEveryLessonInTurnAndEndsInTheResult) {
    ASSERT_TRUE(enterCopy(game, copy));
    ASSERT_TRUE(reaches(BattlePrologue::kAwaitJoystick));
    EXPECT_EQ(textOf("tipStr"), localized("Prologue1"));
    // The button serves the run with fingers, the key the run with keys. During this lesson
    // neither may open the pause menu.
    thumbs.tap("stopBtn", "Escape");
    EXPECT_EQ(battle()->modalLayer, nullptr);

    const struct {
        BattlePrologue::Step step;
        float line;
        const char* tip;
    } jumps[] = {{BattlePrologue::kAwaitFirstJump, 1695, "Prologue2"},
                 {BattlePrologue::kAwaitSecondJump, 3060, "Prologue3"},
                 {BattlePrologue::kAwaitAirJump, 3380, "Prologue6"}};
    thumbs.steer(1);
    for (const auto& jump : jumps) {
        SCOPED_TRACE(jump.tip);
        ASSERT_TRUE(reaches(jump.step));
        // The steering goes on for this whole second, yet the hero must stand exactly on the line:
        // he is held there until he jumps.
        game.wait(kSecond);
        EXPECT_EQ(hero()->x(), jump.line);
        EXPECT_EQ(textOf("tipStr"), localized(jump.tip));

        // Without the joystick the hint goes back to it, and a jump does not count.
        thumbs.steer(0);
        game.wait(2);
        thumbs.tap("jump", "K");
        EXPECT_EQ(game.find("gesture")->x(), 300);
        thumbs.steer(1);
        // Still the same step, which shows that the jump without the joystick was not counted.
        ASSERT_TRUE(reaches(jump.step));
        thumbs.tap("jump", "K");
        EXPECT_EQ(hero()->actionType, kActionJumpUp);
    }

    ASSERT_TRUE(reaches(BattlePrologue::kAttackLesson));
    EXPECT_EQ(textOf("tipStr"), localized("Prologue4"));
    // Unlike the first lesson, this one can be paused; the menu hides the hint and continuing
    // brings it back.
    thumbs.tap("stopBtn", "Escape");
    ASSERT_TRUE(shows("continueBtn"));
    EXPECT_FALSE(shows("tipStr"));
    EXPECT_FALSE(shows("gesture"));
    thumbs.tap("continueBtn", "Return");
    EXPECT_EQ(textOf("tipStr"), localized("Prologue4"));
    EXPECT_TRUE(shows("gesture"));
    EXPECT_FALSE(shows("gesture/hand"));
    EXPECT_FALSE(shows("skill1"));
    // The skill button stays hidden until the wave is beaten and its lesson begins.
    clearWave();
    EXPECT_EQ(textOf("tipStr"), localized("Prologue5"));
    thumbs.tap("skill1", "U");
    // A running cooldown proves that the skill was really used.
    EXPECT_GT(hero()->skillCDLeft[0], 0);

    // A potion in the bag and half the health gone make a case in which the potion hint could come
    // up.
    ItemDBData::sharedInstance()->addItem(potionStack(kItemIdHpPotion), 1);
    hero()->HP = hero()->maxHP / 2;  // The potion hint would stop the prologue for good.
    ASSERT_EQ(Fighter(game, thumbs).play().result, Fight::kWon);
    for (const char* hidden :
         {"tipStr", "gesture", "xueping", "lanping", "changeRole", "skill2", "againBtn"}) {
        EXPECT_FALSE(shows(hidden)) << hidden;
    }
}

TEST_P(Prologue, APauseInTheFadeInHoldsTheFirstLessonBack) {
    startCopy(copy, kScenePrologue);
    // Waits only for the pause button, not for a lesson, so that the pause falls before the first
    // one.
    ASSERT_TRUE(awaits("stopBtn"));
    thumbs.tap("stopBtn", "Escape");
    game.wait(2 * kSecond);
    EXPECT_FALSE(shows("tipStr"));
    thumbs.tap("continueBtn", "Return");
    EXPECT_TRUE(reaches(BattlePrologue::kAwaitJoystick));
}

TEST_P(Prologue, TheMenusAfterADeathHideTheLessonUntilTheRevive) {
    ASSERT_TRUE(enterCopy(game, copy));
    ASSERT_TRUE(reaches(BattlePrologue::kAwaitJoystick));
    const char* const lesson[] = {"tipStr", "gesture/hand", "shade"};
    for (const char* part : lesson) EXPECT_TRUE(shows(part)) << part;

    killHero();
    for (const char* part : lesson) EXPECT_FALSE(shows(part)) << part;
    // Closing the first menu leads to a second one with the continue button, and the lesson must
    // stay hidden there too.
    ASSERT_TRUE(game.tap("closeBtn"));
    ASSERT_TRUE(shows("continueBtn"));
    for (const char* part : lesson) EXPECT_FALSE(shows(part)) << part;

    revive();
    for (const char* part : lesson) EXPECT_TRUE(shows(part)) << part;
    EXPECT_EQ(textOf("tipStr"), localized("Prologue1"));
    EXPECT_EQ(game.find("gesture")->x(), 300);
    // The lesson must not only look right again but also still answer to the joystick.
    thumbs.steer(1);
    EXPECT_TRUE(reaches(BattlePrologue::kAwaitFirstJump));
}

TEST_P(Prologue, TryingAgainAfterADeathStartsThePrologueOver) {
    ASSERT_TRUE(enterCopy(game, copy));
    ASSERT_TRUE(reaches(BattlePrologue::kAwaitJoystick));
    // Goes one lesson further before the death, so that finding the first lesson again proves a
    // new start.
    thumbs.steer(1);
    ASSERT_TRUE(reaches(BattlePrologue::kAwaitFirstJump));
    // Lets go of the joystick, or the steering would still be held when the new prologue begins.
    thumbs.steer(0);

    killHero();
    ASSERT_TRUE(game.tap("closeBtn"));
    ASSERT_TRUE(game.tap("continueBtn"));
    ASSERT_TRUE(awaitBattle(game));
    // Checked before reaches, whose cast takes the type for granted.
    ASSERT_NE(dynamic_cast<BattlePrologue*>(battle()), nullptr);
    ASSERT_TRUE(reaches(BattlePrologue::kAwaitJoystick));
    EXPECT_EQ(textOf("tipStr"), localized("Prologue1"));
    // Short of the first jump's line, so the hero is back before the place where he died.
    EXPECT_LT(hero()->x(), 1695);
    for (const char* hidden : {"jump", "attack", "skill1", "xueping"}) EXPECT_FALSE(shows(hidden)) << hidden;
}

INSTANTIATE_TEST_SUITE_P(ByFingersAndKeys, Prologue, testing::Values(Thumbs::kFingers, Thumbs::kKeys));

}  // namespace
