/*
 * Checks who may enter a daily trial, how entries are counted and when a pass is spent. Every test
 * starts on the special panel at level 3. The label reads entries used over entries allowed: a
 * fight raises the left number, a bought entry the right one. Some tests use up the day by writing
 * its counter instead of fighting.
 */
#include "GameClass/DBData/MissionDBData.h"
#include "tests/support/TradeTest.h"
#include "tools/playtest/Battles.h"

using namespace engine;

namespace {

/// The first trial opens at level 3 and allows two entries a day; one more costs one pass.
class SpecialPanelTest : public TradeTest {
protected:
    // The base has to run first, because the level and the panel need the running game it sets up.
    void SetUp() override {
        TradeTest::SetUp();
        reachLevel(3);
        openPanel(game, kPanelSpecial);
    }

    static Copy_t* trial() { return config()->getCopy(kSpecialDifficulty, 1, 1); }
    static void grantPasses(int count) { addCommonItem({.itemId = kItemIdCoupon, .count = count}, false); }
    static void useUpToday() {
        // Sets the entries used to the daily limit, so the next attempt leads to the pass dialog.
        MissionDBData::sharedInstance()->setTodaysCounter(trial(), trial()->dailyCount);
    }
    std::string tries() const { return textOf("trial1/timesText"); }
    void fightAndComeBack() {
        game.tap("figthButton");
        // The assertion ends this helper and not the calling test, so after a failure the test
        // continues without having returned to the panel.
        ASSERT_TRUE(awaitBattle(game));
        openPanel(game, kPanelSpecial);
    }
};

TEST_F(SpecialPanelTest, ATrialAboveThePlayersLevelStaysShut) {
    touch("trial2/enterButton");
    EXPECT_TRUE(shows("Opens at level 6"));
    EXPECT_FALSE(game.find("figthButton"));
}

TEST_F(SpecialPanelTest, TheLimitAndABoughtEntryHoldAcrossARestartAndEndWithTheDay) {
    for (int entry = 0; entry < 2; ++entry) {
        touch("trial1/enterButton");
        fightAndComeBack();
    }
    reopen(kPanelSpecial);
    EXPECT_EQ(tries(), "2/2");
    touch("trial1/enterButton");
    touch("ensureButton");
    EXPECT_TRUE(shows("Not enough Trial Passes. The market sells them."));
    touch("cancelButton");
    EXPECT_FALSE(game.find("ensureButton") || game.find("figthButton"));

    grantPasses(3);
    touch("trial1/enterButton");
    EXPECT_EQ(textOf("countText"), "3");
    touch("ensureButton");
    EXPECT_TRUE(game.find("figthButton"));
    // The bought entry raises the limit from 2 to 3 and is not used yet. It has to survive the
    // reopening below, where entering asks for no second pass: 3 - 1 = 2 remain.
    EXPECT_EQ(tries(), "2/3");

    reopen(kPanelSpecial);
    touch("trial1/enterButton");
    fightAndComeBack();
    EXPECT_EQ(tries(), "3/3");
    EXPECT_EQ(countOf(kItemIdCoupon), 2);

    // On the next day both the used entries and the bought one are gone, so the label falls back
    // to 0/2.
    setClock({2026, 3, 11, 9});
    reopen(kPanelSpecial);
    EXPECT_EQ(tries(), "0/2");
}

TEST_F(SpecialPanelTest, ACancelledDialogSellsNothingWhileItCloses) {
    useUpToday();
    grantPasses(1);
    touch("trial1/enterButton");
    // Leaves the dialog in the middle of closing. The assertion after it makes sure that the
    // button is still there to be pressed.
    game.tap("cancelButton");
    ASSERT_TRUE(game.find("ensureButton"));
    touch("ensureButton");
    EXPECT_EQ(countOf(kItemIdCoupon), 1);
    EXPECT_FALSE(game.find("figthButton"));
}

TEST_F(SpecialPanelTest, MidnightInFrontOfTheDialogCostsNoPass) {
    grantPasses(1);
    useUpToday();
    touch("trial1/enterButton");
    // The dialog was opened with the old day used up. By the time it is confirmed the free entries
    // are back, so the fight counts as 1/2 and the pass is kept.
    setClock({2026, 3, 11, 0, 1});
    touch("ensureButton");
    fightAndComeBack();
    EXPECT_EQ(countOf(kItemIdCoupon), 1);
    EXPECT_EQ(tries(), "1/2");
}

TEST_F(SpecialPanelTest, ATrialWithoutFreeEntriesCountsABoughtOneAsUnused) {
    trial()->dailyCount = 0;
    grantPasses(2);
    // The bought entry is left unused on the 10th and does not carry over: the 11th needs a second
    // pass and reads 0/1 again.
    for (const int day : {10, 11}) {
        setClock({2026, 3, day, 13});
        touch("trial1/enterButton");
        touch("ensureButton");
        EXPECT_EQ(tries(), "0/1") << "day " << day;
        touch("closeButton");
    }
    EXPECT_EQ(countOf(kItemIdCoupon), 0);
}

TEST_F(SpecialPanelTest, AnEntryThatCannotBeSavedCostsNoPass) {
    grantPasses(1);
    useUpToday();
    // Set after the counter was written, so that the refusal meets the purchase and not the
    // preparation.
    refuse("update on mission");
    touch("trial1/enterButton");
    touch("ensureButton");
    EXPECT_FALSE(game.find("figthButton"));
    EXPECT_EQ(countOf(kItemIdCoupon), 1);
}

}  // namespace
