/*
 * Checks how the hub switches panels, counts the gold in its header and sets red dots. Recording
 * panels stand in for real ones and show when a panel hears of its opening or of a hero tab. They
 * have to be installed before the hub is asked to show them, since the hub reaches a panel through
 * its shared panel data. The dot tests write straight into the shared user and config records and
 * then call the refresh functions.
 */
#include <algorithm>

#include "GameClass/Community/Hub/RedDots.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "tests/support/HubTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A panel with the hero tabs and no layout that notes what it is told.
class RecordingPanel : public MainPanelLayer {
public:
    // Stores a copy of the sub-selection per call, so tests can check the number and order of
    // openings as well as their content.
    void showPanel(_PanelData* data) override { openings.push_back(data->subIds); }
    void selectTabarItemCallback(int tag) override { heroes.push_back(tag); }

    std::vector<SubSelection> openings;
    std::vector<int> heroes;
};

class MainSceneTest : public HubTest {
protected:
    // Clears the layout name before the panel is created, then hides the panel and enters it as
    // the layer in the panel data. It starts hidden so that showing it is a real switch.
    RecordingPanel* install(int panelId) {
        ConfigManager::sharedInstance()->getPanelConfig()->panels[panelId].cssFile.clear();
        _PanelData* data = hub()->getPanelDataByPanelId(panelId);
        auto* panel = hub()->add(create<RecordingPanel>(data));
        panel->setVisible(false);
        data->layer = panel;
        return panel;
    }
    static int gold() { return UserDBData::sharedInstance()->userDB->gold; }
    int shownGold() const { return std::stoi(textOf("goldCoinText")); }
    // Counts the dots instead of looking for one, because a second dot on top of the first would
    // otherwise go unnoticed.
    static auto dotsOn(int panelId) {
        const Node* button = hub()->getPanelDataByPanelId(panelId)->menuButton;
        return std::ranges::count(button->children(), "pointSprite", [](Node* node) { return node->name(); });
    }
};

TEST_F(MainSceneTest, APanelSlidesInFromItsSideAndThenHearsItsSubSelection) {
    auto* heroes = install(kPanelRole);
    auto* tasks = install(kPanelTask);
    // The sub-selection is packed in decimal pairs, lowest first: 4030201 splits into 01, 02, 03
    // and 04 and arrives as {1, 2, 3, 4}.
    hub()->showPanel(kPanelTask, 4030201);
    // At the start of the slide the panel stands one window width to the right, input is off and
    // the panel has heard nothing. The sub-selection arrives once the slide is over.
    EXPECT_EQ(tasks->x(), windowSize().width);
    EXPECT_FALSE(input().isEnabled());
    EXPECT_TRUE(tasks->openings.empty());
    game.wait(15);
    EXPECT_THAT(tasks->openings, ElementsAre(SubSelection{1, 2, 3, 4}));
    EXPECT_FALSE(game.find("stageList"));

    game.tap("heroesButton");
    EXPECT_LT(heroes->x(), 0);
    game.wait(15);
    EXPECT_EQ(heroes->x(), 0);
    EXPECT_FALSE(tasks->isVisible());

    // The panel on screen hears at once, and its own button is dead.
    game.tap("heroesButton");
    hub()->showPanel(kPanelRole, 7);
    EXPECT_THAT(heroes->openings, ElementsAre(SubSelection{}, SubSelection{7}));
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(MainSceneTest, OfTwoQuickSwitchesOnlyTheSecondIsShown) {
    auto* first = install(kPanelRole);
    auto* second = install(kPanelTask);
    hub()->showPanel(kPanelRole, 0);
    game.wait(2);
    // Comes two frames into the first slide. The first panel must then never hear of its opening,
    // and input must not stay off.
    hub()->showPanel(kPanelTask, 0);
    game.wait(20);
    EXPECT_TRUE(first->openings.empty());
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(second->openings.size(), 1u);
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(MainSceneTest, AnUnknownPanelChangesNothing) {
    hub()->showPanel(9, 0);
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("panelId=9")));
    EXPECT_EQ(MainScene::currentPanelId, kPanelCopy);
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(MainSceneTest, TheChosenHeroTabTakesNoSecondTap) {
    auto* panel = install(kPanelRole);
    openPanel(game, kPanelRole);
    // Tab 1 is already chosen when the panel opens, so its first tap is ignored. Then 3 counts,
    // the repeated 3 does not, and 1 counts again, which leaves {3, 1}.
    for (const char* tab : {"heroTab1", "heroTab3", "heroTab3", "heroTab1"}) game.tap(tab);
    EXPECT_THAT(panel->heroes, ElementsAre(3, 1));
}

TEST_F(MainSceneTest, TheGoldCountsToItsNewValueInThirtyFrames) {
    const int start = gold();
    addGoldToUser(3000, false);
    EXPECT_TRUE(game.find("=+3000"));
    // Ten of the thirty frames at an even pace show a third of the gain: 3000 * 10 / 30 = 1000.
    game.wait(10);
    EXPECT_EQ(shownGold(), start + 1000);

    // Turns the count round while it is still under way. From start + 1000 it has to settle at
    // start + 3000 - 2995 = start + 5, with the label white again.
    removeGoldFromUser(2995);
    game.wait(35);
    EXPECT_EQ(shownGold(), start + 5);
    EXPECT_EQ(static_cast<Label*>(game.find("goldCoinText"))->color(), kWhite);
}

TEST_F(MainSceneTest, TheHeaderEndsOnTheTrueGoldWhateverHappensWhileCoinsFly) {
    const int start = gold();
    // Straight above the header's coin, where a parabola has no value.
    const Vec2 above{game.find("goldCoinSprite")->toWindow({0, 0}).x + 25, 600};
    addGoldToUserWithEffect(500, above);
    game.wait(10);
    EXPECT_EQ(shownGold(), start);
    // The coins must fall in a straight line here. A not-a-number x would fail this check too,
    // because no comparison with it holds.
    EXPECT_NEAR(game.find("flyingGain")->x(), above.x, 0.01);

    // Spends gold while the gain is still in the air. The header must end at 500 - 200 = 300 above
    // the start, whichever change reaches it first.
    removeGoldFromUser(200);
    game.wait(180);
    EXPECT_EQ(shownGold(), start + 300);
    EXPECT_FALSE(hub()->child("flyingGain"));
}

TEST_F(MainSceneTest, ComingBackFromTheSettingsLeavesOneRedDot) {
    ASSERT_EQ(dotsOn(kPanelTask), 1);
    game.tap("settingButton");
    ASSERT_TRUE(game.tap("closeBtn"));
    // Waits until the hub is the running scene again, since the dots are worth counting only after
    // the return.
    ASSERT_TRUE(game.waitUntil([] { return director().runningScene() == hub(); }));
    EXPECT_EQ(dotsOn(kPanelTask), 1);
    EXPECT_EQ(dotsOn(kPanelShop), 0);
}

TEST_F(MainSceneTest, AHubThatReplacesAHubStaysTheLiveOne) {
    GameManager::sharedInstance()->replaceScene(kSceneMain, 0);
    // Gives the change of scene time to finish. The old hub's departure must not take the new
    // one's place as the live hub.
    game.wait(2);
    EXPECT_EQ(hub(), director().runningScene());
}

TEST_F(MainSceneTest, TaskDotsNeedAReachedTargetThatIsNotYetTaken) {
    auto* user = UserDBData::sharedInstance();
    auto* goals = ConfigManager::sharedInstance()->getGambleConfig();
    // Signing in and clearing the achievements removes other grounds for a task flag, so the
    // result hangs on the daily task set up below.
    user->signedToday = true;
    user->achievementRecords.clear();
    goals->dailies[1].paramY = 3;

    // The target is 3. Progress 2 falls short, 3 reaches it, a task from level 2 is not open yet,
    // and -1 stands for a reward already taken.
    const struct {
        int progress;
        int fromLv;
        bool dot;
    } dailies[]{{2, 1, false}, {3, 1, true}, {3, 2, false}, {-1, 1, false}};
    for (const auto& one : dailies) {
        user->dailyRecords[1].paramY = one.progress;
        goals->dailies[1].fromLv = one.fromLv;
        EXPECT_EQ(refreshTaskFlags(), one.dot);
        EXPECT_EQ(user->needDealFlags[kDealDailyTask], one.dot);
    }

    const auto& tiers = goals->achievements[kAchieveCopyClear];
    // The record's id counts the tiers already taken. At 0 the progress meets the first tier; at 1
    // the same progress is measured against the second and falls short; at tiers.size() no tier is
    // left, even with progress enough for the last.
    Achievement_t& record = user->achievementRecords[kAchieveCopyClear];
    record.paramY = tiers[0].paramY;
    EXPECT_TRUE(refreshTaskFlags());
    record.id = 1;
    EXPECT_FALSE(refreshTaskFlags());
    record.id = static_cast<int>(tiers.size());
    record.paramY = tiers.back().paramY;
    EXPECT_FALSE(refreshTaskFlags());
}

TEST_F(MainSceneTest, ABetterPieceMarksOnlyItsOwnersBag) {
    ASSERT_FALSE(refreshBagFlags());
    const ItemDB bow{.baseID = 2101, .type = kGoodsWeapon, .LV = 1, .ATN = 9999, .owner = 2};
    addItemToBag(&bow, 1, false);
    EXPECT_TRUE(refreshBagFlags());
    const auto& flags = UserDBData::sharedInstance()->needDealFlags;
    // The parentheses choose the constructor that copies a range; braces would make a list of two
    // pointers. The range stops before index 9, so flags 3 to 8 are compared and 5 alone may be
    // set.
    EXPECT_THAT(std::vector(&flags[3], &flags[9]), ElementsAre(false, false, true, false, false, false));
}

}  // namespace
