/*
 * Plays the tutorial lessons by following their highlights from one hub visit to the next, as a
 * player would. A shared loop wins stage after stage and hands each highlight to the test, which
 * taps it, empties the purse or restarts the game. Some tests edit the lesson configuration before
 * the hub is reached, and the finished lessons are read back as a set of bits.
 */
#include <set>

#include "GameClass/Community/Tutorial/TutorialManager.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Lessons.h"

using namespace engine;
using namespace testing;

namespace {

/// How much two rectangles coincide, 0 to 1.
float overlap(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    const float shared = both.width * both.height;
    // The shared area is counted once in the divisor. Two 10 by 10 squares shifted by 5 share 50,
    // which gives 50 / (200 - 50), about 0.33.
    return shared / (a.width * a.height + b.width * b.height - shared);
}

/// The best match for the highlight among the hub's own shown nodes.
float bestOverlap(const Node& node, const Rect& highlight) {
    // The node that carries the highlight is skipped with all its children, or the highlight would
    // match itself perfectly. Hidden nodes hide their children too.
    if (!node.isVisible() || node.child("lessonHighlight")) return 0;
    float best = overlap(node.boxInWindow(), highlight);
    for (const Node* child : node.children()) best = std::max(best, bestOverlap(*child, highlight));
    return best;
}

/// Wins stage after stage, and lets `answer` deal with each highlight that comes of it.
void playThrough(Playtest& game, const std::function<void(const Rect&)>& answer) {
    // Counting from 0 visits the hub once before the first win. The inner loop ends only when no
    // highlight comes, so an answer has to move the lesson on.
    for (int wins = 0; wins <= kWinsForAllLessons; ++wins) {
        returnToHub(game, wins);
        while (const auto highlight = awaitHighlight(game)) answer(*highlight);
        EXPECT_EQ(lessonOnShow(), 0);
        EXPECT_TRUE(input().isEnabled());
    }
    EXPECT_EQ(finishedLessons(), kAllLessons);
}

// The parameter is the window's width; the height stays 640.
class LessonsAtWidth : public TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Windows, LessonsAtWidth, Values(960, 1136, 1400));

TEST_P(LessonsAtWidth, AllNinePointAtTheirControlsAndDoWhatTheySay) {
    Playtest game({.size = {GetParam(), 640}});
    game.launch();
    std::vector<int> order;
    playThrough(game, [&](const Rect& highlight) {
        const int lesson = lessonOnShow();
        const int step = TutorialManager::getInstance()->curTutorial->curStep;
        SCOPED_TRACE(format("lesson %d, step %d", lesson, step));
        // A lesson of several steps is noted once, as long as its steps follow each other.
        if (order.empty() || order.back() != lesson) order.push_back(lesson);
        EXPECT_GT(bestOverlap(*director().runningScene(), highlight), 0.7f);
        // The part inside the window lies wholly within the highlight, so this overlap is simply
        // the share of the highlight that is on screen.
        EXPECT_GT(overlap(highlight, highlight.intersection({Vec2{}, windowSize()})), 0.95f);

        game.tap(Vec2{1, 1});
        EXPECT_EQ(TutorialManager::getInstance()->curTutorial->curStep, step)
            << "a touch elsewhere does nothing";
        game.tap(highlight.center());
        // Once lesson 1 has ended, its last tap must have led into a battle.
        if (lesson == 1 && !lessonOnShow()) {
            EXPECT_TRUE(awaitBattle(game));
        }
    });
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 8, 5, 6, 7, 9));

    const RoleDB* swordsman = RoleDBData::sharedInstance()->role1;
    const ItemDB* weapon = ItemDBData::sharedInstance()->getItemByID(swordsman->weaponID);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(swordsman->skill1, 2);
    EXPECT_EQ(weapon->promoteLV, 1);
    EXPECT_EQ(weapon->quality, 1);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

class TutorialTest : public EngineTest {
protected:
    TutorialTest() { game.launch(); }

    // Hands out the shared configuration itself, so a change made through it is what the game then
    // plays. An unknown id throws.
    static Tutorial_t& lesson(int id) {
        return ConfigManager::sharedInstance()->getTutorialConfig()->tutorials.at(id);
    }
};

TEST_F(TutorialTest, APlayerWithNothingToPayWithIsNeverStuck) {
    for (int id = 1; id < kTutorialNone; ++id) lesson(id).items.clear();
    playThrough(game, [&](const Rect& highlight) {
        // The purse is emptied before each tap, so gold gained on the way cannot help either.
        removeGoldFromUser(UserDBData::sharedInstance()->userDB->gold);
        game.tap(highlight.center());
    });
}

TEST_F(TutorialTest, ClosingTheGameAtAnyStepOffersThatLessonAgain) {
    std::set<std::pair<int, int>> closedAt;
    for (int wins = 0; wins <= kWinsForAllLessons; ++wins) {
        returnToHub(game, wins);
        while (const auto highlight = awaitHighlight(game)) {
            const int id = lessonOnShow();
            // Lesson 8 is outside the chain: it waits for the next gain instead.
            if (id == kTutorialOnGain || !closedAt.emplace(id, lesson(id).curStep).second) {
                game.tap(highlight->center());
                continue;
            }
            game.restart();
            game.launch();
            returnToHub(game, wins);
            ASSERT_TRUE(awaitHighlight(game));
            // Only the lesson has to be the same after the restart; the step may differ.
            ASSERT_EQ(lessonOnShow(), id);
        }
    }
    EXPECT_EQ(finishedLessons(), kAllLessons);
}

TEST_F(TutorialTest, ALessonWaitsForItsGoldAndOneWithoutStepsCountsAsDone) {
    lesson(1).steps.clear();
    lesson(2).condition = 3000500;
    // With this condition 499 gold leaves lesson 2 waiting, and the 1 gold added later makes 500
    // and lets it run.
    addGoldToUser(499, false);
    returnToHub(game, 0);
    EXPECT_FALSE(awaitHighlight(game));
    EXPECT_TRUE(game.logged("Lesson 1 has no step 1"));
    // Each finished lesson sets the bit of its own number, so lesson 1 alone gives 2.
    EXPECT_EQ(finishedLessons(), 1 << 1);

    addGoldToUser(1, false);
    EXPECT_TRUE(TutorialManager::getInstance()->runTuturial(kTutorialNext));
    EXPECT_EQ(lessonOnShow(), 2);
}

TEST_F(TutorialTest, ALessonThatEndsByItselfGivesInputBack) {
    lesson(1).steps = {{1, lesson(1).steps.at(1)}};
    returnToHub(game, 0);
    // Nothing is tapped here: the lesson's only step has to run out during the wait.
    game.wait(120);
    EXPECT_EQ(finishedLessons(), 1 << 1);
    EXPECT_TRUE(input().isEnabled());
}

}  // namespace
