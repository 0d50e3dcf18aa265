/*
 * Checks the steering and the boss's health bars in a running arena. Steering is judged by how far
 * the hero moved in his last step, the bars by a text that sums up what is in sight. Each change
 * is followed by a wait, since its effect shows only as frames pass.
 */
#include "GameClass/BattleClass/Field/BossHead.h"
#include "engine/core/Format.h"
#include "engine/ui/Widget.h"
#include "tests/support/ArenaTest.h"

using namespace engine;

namespace {

class Joystick : public ArenaTest {
protected:
    float stride() {
        game.wait(2);
        return hero->x() - hero->oldPos.x;
    }
};

class BossBars : public ArenaTest {
protected:
    /// The counter, then the bars in sight as colour:percent, from the back to the front.
    std::string shown() {
        std::string text = game.find("countLabel")->caption();
        for (Node* node : game.find("hpNode")->children()) {
            if (!node->isVisible()) continue;
            // Relies on each bar being a LoadingBar whose name has five characters before its
            // colour.
            text += format(" %s:%.0f", node->name().substr(5), static_cast<LoadingBar*>(node)->percent());
        }
        return text;
    }
};

}  // namespace

TEST_F(Joystick, FollowsAFingerThatBeganInsideUntilItEndsOrIsCancelled) {
    start();
    // This touch begins outside the joystick, so moving it to 300, where a touch may begin, steers
    // nothing.
    game.down(0, {401, 100});
    game.move(0, {300, 100});
    EXPECT_EQ(stride(), 0);
    game.up(0);

    game.down(0, {201, 100});
    EXPECT_EQ(stride(), 5);
    game.move(0, {150, 500});
    EXPECT_EQ(stride(), -5);
    game.up(0);
    EXPECT_EQ(stride(), 0);

    game.down(0, {300, 100});
    EXPECT_EQ(stride(), 5);
    input().cancelAll();
    EXPECT_EQ(stride(), 0);
}

TEST_F(Joystick, TheLastKeyPressedWins) {
    start();
    game.press("Right");
    EXPECT_EQ(stride(), 5);
    game.press("A");
    EXPECT_EQ(stride(), -5);
    game.release("A");
    EXPECT_EQ(stride(), 5);
}

TEST_F(BossBars, DrainAHundredthAFrameThroughTheColoursAndLeaveWithTheBoss) {
    start();
    constexpr int kBar = 100'000'000;
    Weak<BossHead> head = battle->uiRoot->add(BossHead::create(8 * kBar, 8, "Boss", "BattleUI/bossTou.png"));
    EXPECT_EQ(shown(), "8 0:100 1:100");

    head->setNowHP(6 * kBar + kBar / 2);
    // One and a half bars are lost, but 30 frames drain only 30 hundredths: 100 becomes 70. The
    // remaining 120 fit into the next 200 frames.
    game.wait(30);
    EXPECT_EQ(shown(), "8 0:100 1:70");
    game.wait(200);
    EXPECT_EQ(shown(), "7 6:100 0:50");

    // Six and a half bars need 650 frames. A single point left still shows as one percent.
    head->setNowHP(1);
    game.wait(700);
    EXPECT_EQ(shown(), "1 1:1");

    head->setNowHP(0);
    game.wait(55);
    EXPECT_EQ(shown(), "0");
    game.wait(10);
    EXPECT_FALSE(head);
}
