/*
 * Checks when actions, timers and scene changes take effect. Callbacks write what happened and at
 * which step into a shared list, and each test compares that list, or a node's final state, with
 * steps worked out by hand. Game waits count frames while actions and timers count seconds, at 60
 * steps a second, so half a second ends on step 30. Scene changes and the deletion of removed
 * nodes are held back until the frame ends, and several tests look on both sides of that moment.
 */
#include "engine/core/Format.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class RunningTest : public SceneTest {
protected:
    Action note(const std::string& what) {
        // The step is read when the action runs, not when it is made, so one note can be reused
        // and still give the right time.
        return call([this, what] { notes.push_back(format("%s@%d", what, stepCount())); });
    }

    std::vector<std::string> notes;
};

TEST_F(RunningTest, ACallbackMayRemoveItsOwnNodeWhichLivesUntilTheFrameEnds) {
    const Weak<Node> node = scene->add(Node::create());
    bool aliveAfterRemoval = false;
    // Removal must stop the rest of this sequence, the other action and the timer within the same
    // step, yet leave the node alive while its own callback is running.
    const auto removeAndLook = [&] {
        node->remove();
        aliveAfterRemoval = node != nullptr;
    };
    node->run(sequence(call(removeAndLook), note("later in the sequence")));
    node->run(note("another action"));
    node->timers().every("tick", 0, [&] { notes.emplace_back("timer"); });
    game.wait(1);
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_EQ(node.get(), nullptr);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(RunningTest, TheSceneChangesAtTheEndOfTheFrameAndTheOldOneActsNoMore) {
    const Weak<Scene> old = scene;
    Scene* next = nullptr;
    scene->run(call([&] {
        next = make<Scene>();
        next->run(note("new"));
        // The change waits for the end of the frame, so the old scene is still the running one on
        // the next line.
        director().replaceScene(next, 0.3f);
        EXPECT_EQ(director().runningScene(), scene);
    }));
    scene->timers().every("tick", 0, [&] { notes.emplace_back("old"); });
    game.wait(2);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_EQ(old.get(), nullptr);
    // The new scene takes its first step in frame 2, and the old timer does not fire even in the
    // frame that asked for the change.
    EXPECT_THAT(notes, ElementsAre("new@2"));
}

TEST_F(RunningTest, APushedSceneHoldsTheOneBelow) {
    scene->run(sequence(wait(1), note("below")));
    game.wait(30);
    director().pushScene(make<Scene>());
    game.wait(100);
    director().popScene();
    // Popping also waits for the end of a frame, so one is ended by hand and the full 30 steps
    // below go to the old scene. It needs 60 of its own: 30 before, 100 held, 30 after, which is
    // step 160.
    director().endFrame();
    game.wait(30);
    EXPECT_THAT(notes, ElementsAre("below@160"));
}

TEST_F(RunningTest, PausingDescendantsSparesTheNodeItselfAndLaterChildren) {
    Node* deep = scene->add(Node::create())->add(Node::create());
    deep->run(sequence(wait(0.5f), note("deep")));
    scene->run(sequence(wait(0.5f), note("scene")));
    // Pausing reaches the descendants present now. The scene itself goes on, and so does the child
    // added on the next line.
    scene->setDescendantsPaused(true);
    scene->add(Node::create())->run(note("added"));
    game.wait(60);
    scene->setDescendantsPaused(false);
    game.wait(60);
    // The deep node stood still for 60 steps and then needed its 30, hence 90.
    EXPECT_THAT(notes, ElementsAre("added@1", "scene@30", "deep@90"));
}

TEST_F(RunningTest, DetachingKeepsActionsAndRemovingEndsThem) {
    const Strong<Node> kept = scene->add(Node::create());
    const Strong<Node> ended = scene->add(Node::create());
    // One action runs on two nodes, so progress must be kept per run and not in the action. It
    // moves one unit a step.
    const Action shared = moveBy(1, {60, 0});
    kept->run(shared);
    ended->run(shared);
    game.wait(20);
    kept->detach();
    ended->remove();
    game.wait(20);
    // Off the tree no time passes: x stays at 20, and the remaining 40 follow once the node is
    // back.
    EXPECT_FLOAT_EQ(kept->x(), 20);
    scene->add(kept.get());
    scene->add(ended.get());
    game.wait(60);
    EXPECT_FLOAT_EQ(kept->x(), 60);
    EXPECT_FLOAT_EQ(ended->x(), 20);
}

TEST_F(RunningTest, ActionsKeepExactTimeHoweverTheyAreNested) {
    // The repeat must carry on without losing a step: 6 and 12 for the beats, 9 for the 0.15
    // second note, and the end on the same step as the last beat.
    const Action beat = sequence(wait(0.1f), note("beat"));
    scene->run(sequence(together(repeat(beat, 2), sequence(wait(0.15f), note("mid"))), note("end")));
    scene->run(forever(sequence(wait(100), note("slow"))), 7);
    // A loop of no length uses up no time, so it has to yield each step or the wait below would
    // not return.
    scene->run(forever(call([] {})));
    game.wait(12000);
    scene->stopAction(7);
    game.wait(6000);
    // Exactly 6000 steps apart, so rounding has not built up over 100 seconds; stopping number 7
    // prevents a third at 18000.
    EXPECT_THAT(notes, ElementsAre("beat@6", "mid@9", "beat@12", "end@12", "slow@6000", "slow@12000"));
}

TEST_F(RunningTest, GradualActionsEndExactlyOnTheirTargets) {
    Node* node = scene->add(Node::create());
    node->setRotation(350);
    // The times end on different steps, and 0.33 seconds on none (19.8 steps), yet each value must
    // land exactly on its target.
    node->run(together(bounceOut(scaleTo(0.33f, 2)), rotateTo(0.2f, 10), fadeOut(0.1f), blink(0.3f, 3),
                       moveAlong(0.4f, {{0, 0}, {10, 50}, {100, 20}}, 0.1f)));
    game.wait(6);
    // From 350 to 10 is 20 degrees forward, so halfway is a full turn, read as 0. The long way
    // would be near 180.
    EXPECT_NEAR(node->rotation(), 0, 0.01) << "the short way round";
    game.wait(6);
    EXPECT_LT((node->position() - Vec2{10, 50}).length(), 0.01);
    game.wait(12);
    EXPECT_EQ(node->position(), Vec2(100, 20));
    EXPECT_EQ(node->scaleX(), 2);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(node->hasActions());
}

TEST_F(RunningTest, AKeyNamesOneTimer) {
    const auto noting = [this](const char* what) {
        return [this, what] { notes.push_back(format("%s@%d", what, stepCount())); };
    };
    Timers& timers = scene->timers();
    timers.every("clock", 1, noting("first"));
    // The timer replaces itself from inside its own callback: 30 steps, then 15 more, gives 45.
    timers.after("once", 0.5f, [&] { timers.after("once", 0.25f, noting("again")); });
    game.wait(90);
    // Setting a running key again swaps the callback but keeps the time already counted, so the
    // next call comes at 120 and not at 150.
    timers.every("clock", 1, noting("second"));
    game.wait(90);
    timers.stop("clock");
    game.wait(90);
    EXPECT_THAT(notes, ElementsAre("again@45", "first@60", "second@120", "second@180"));
    EXPECT_FALSE(timers.has("once"));
}

}  // namespace
