/*
 * Plays the sign-in calendar, the daily tasks and the achievements through the task panel, and
 * checks what each claim pays, marks and saves. Tests move the clock or add progress to the user's
 * records, open or reopen the panel so that its pages follow, then touch rows by name. Gold, dots
 * on the tabs and the saved sign-in text show whether a reward was paid once, and to which day it
 * was counted.
 */
#include "GameClass/Community/Tasks/SignInLayer.h"
#include "GameClass/Community/Tasks/TaskPanelLayer.h"
#include "GameManager.h"
#include "engine/ui/Widget.h"
#include "tests/support/TradeTest.h"

using namespace engine;

namespace {

class TasksTest : public TradeTest {
protected:
    static GambleConfig* goals() { return config()->getGambleConfig(); }
    bool hasDot(const std::string& tab) const { return game.find(tab + "/pointSprite"); }
    static bool menuHasDot() {
        return hub()->getPanelDataByPanelId(kPanelTask)->menuButton->child("pointSprite");
    }
    bool isAbove(std::string_view upper, std::string_view lower) const {
        return game.find(upper)->y() > game.find(lower)->y();
    }
    /// Finishes and claims the market's daily task, which pays 300 gold.
    void claimFreshStock() {
        // The progress has to be there before the panel opens, since the touch below claims only a
        // finished task.
        user()->addDailyTaskRecord(kDailyMarketRefresh, 1);
        openPanel(game, kPanelTask, kTaskTabDaily);
        touch("daily4");
    }
};

TEST(Calendar, KnowsTheLengthOfAMonth) {
    // The cases cover the century rule, by which 2000 is a leap year and 1900 is not, and months
    // outside 1 to 12, which have 0 days.
    const int cases[][3] = {{2000, 2, 29}, {1900, 2, 28},  {2024, 2, 29}, {2023, 2, 28},
                            {2023, 4, 30}, {2023, 12, 31}, {2023, 13, 0}, {2023, 0, 0}};
    for (const auto& [year, month, days] : cases)
        EXPECT_EQ(getDaysPerMonth(year, month), days) << year << "-" << month;
}

// The first gift is 500 gold. Touching day 20 and then day 2 must pay it once and stamp day 1,
// because the gift follows the number of sign-ins and not the cell touched.
TEST_F(TasksTest, AnyCellSignsInOnceADayAndPaysTheNextGift) {
    touch("#5");
    EXPECT_TRUE(game.find("day1/effectSprite"));
    EXPECT_TRUE(hasDot("signInTab") && menuHasDot());
    touch("day20");
    touch("day2");
    EXPECT_EQ(gold(), 500);
    EXPECT_FALSE(game.find("day1/effectSprite") || hasDot("signInTab") || menuHasDot());

    reopen(kPanelTask);
    touch("day2");
    EXPECT_TRUE(game.find("day1/tempSprite"));
    EXPECT_FALSE(game.find("day2/tempSprite"));

    setClock({2026, 3, 20, 9});
    reopen(kPanelTask, kTaskTabDaily);
    const int potions = countOf(kItemIdHpPotion);
    // The daily page is on top here, so this touch must not reach the calendar behind it and sign
    // the user in.
    game.tap(Vec2{400, 420});
    EXPECT_EQ(user()->signCount, 1) << "the hidden calendar took a touch";
    touch("signInTab");
    touch("day1");
    EXPECT_EQ(countOf(kItemIdHpPotion), potions + 3);
    // The text holds the month, the number of sign-ins in it and the day of the last one: March,
    // two, the 20th.
    EXPECT_EQ(user()->userDB->signIn, "3:2,20,");

    // February 2027 has 28 days, so there is no 29th cell, and the new month starts without
    // stamps.
    setClock({2027, 2, 1, 9});
    reopen(kPanelTask);
    EXPECT_TRUE(game.find("day28") && game.find("day1/effectSprite"));
    EXPECT_FALSE(game.find("day29") || game.find("tempSprite"));
}

TEST_F(TasksTest, ADailyTaskIsFollowedDoneAndClaimedOnce) {
    goals()->dailies[kDailyLevelUp].fromLv = 2;
    openPanel(game, kPanelTask, kTaskTabDaily);
    EXPECT_FALSE(game.find("daily5") || hasDot("dailyTab"));
    touch("daily4");
    EXPECT_EQ(gold(), 0);

    // The refresh uses up exactly these 300 gold: the purse holds 300 again after the claim below,
    // which itself pays 300.
    addGoldToUser(300, false);
    touch("daily4/receiveBtn");
    touch("refreshBtn");
    touch("#5");
    EXPECT_EQ(textOf("daily4/countText"), "(1/1)");
    EXPECT_TRUE(hasDot("dailyTab") && isAbove("daily4", "daily1") && isAbove("daily1", "daily3"));

    // Two taps on the finished row must pay once.
    game.tap("daily4");
    touch("daily4");
    EXPECT_EQ(gold(), 300);
    EXPECT_FALSE(game.find("daily4") || hasDot("dailyTab"));

    reopen(kPanelTask, kTaskTabDaily);
    EXPECT_FALSE(game.find("daily4"));
    setClock({2026, 3, 11, 9});
    reopen(kPanelTask, kTaskTabDaily);
    EXPECT_EQ(textOf("daily4/countText"), "(0/1)");
}

TEST_F(TasksTest, ClaimingTheLastRowLeavesTheNote) {
    // With a single task left, claiming it empties the list, which is when the note appears.
    std::erase_if(goals()->dailies, [](const auto& entry) { return entry.first != kDailyMarketRefresh; });
    openPanel(game, kPanelTask, kTaskTabDaily);
    EXPECT_FALSE(game.find("emptyTipsText"));
    claimFreshStock();
    EXPECT_TRUE(game.find("emptyTipsText"));
}

// The day changes when the panel is reopened, not when the clock passes midnight. The first
// claims, made at 0:10, therefore still count for 31 March and pay 300 + 500 = 800, and reopening
// starts 1 April, which pays another 800.
TEST_F(TasksTest, PlayingPastMidnightPaysEachDayExactlyOnce) {
    setClock({2026, 3, 31, 23, 50});
    reopen(kPanelTask, kTaskTabDaily);
    setClock({2026, 4, 1, 0, 10});
    claimFreshStock();
    touch("signInTab");
    touch("day1");
    EXPECT_EQ(gold(), 800);

    // A rollback reads the records again, and the next hub builds new pages; neither starts a new day.
    runExchange([] {
        addGoldToUser(1, false);
        return false;
    });
    GameManager::sharedInstance()->replaceScene(kSceneMain, 0);
    game.wait(70);
    touch("day2");
    touch("dailyTab");
    EXPECT_FALSE(game.find("daily4"));
    EXPECT_EQ(user()->signCount, 1);

    reopen(kPanelTask, kTaskTabDaily);
    claimFreshStock();
    touch("signInTab");
    touch("day1");
    EXPECT_EQ(gold(), 1600);
    EXPECT_EQ(user()->userDB->signIn, "4:1,1,");
}

TEST_F(TasksTest, AnAchievementClimbsItsTiersAndEndsComplete) {
    user()->addAchievementRecord(kAchieveHeroDie, 1);
    openPanel(game, kPanelTask, kTaskTabAchieve);
    EXPECT_TRUE(hasDot("achieveTab") && isAbove("achievement5", "achievement1"));
    EXPECT_GT(user()->achievementRecords[kAchieveFighting].paramY, 0);
    touch("achievement5");
    EXPECT_EQ(textOf("achievement5/countText"), "(1/10)");
    EXPECT_FALSE(game.find("achievement5/receiveBtn") || hasDot("achieveTab"));
    EXPECT_TRUE(game.logged("cj_5"));

    // Forty refreshes are enough for all three tiers, yet each claim pays a single tier.
    user()->addAchievementRecord(kAchieveMarketRefresh, 40);
    reopen(kPanelTask, kTaskTabAchieve);
    EXPECT_FALSE(game.find("achievement3/#2001"));
    touch("achievement3");
    EXPECT_TRUE(game.find("achievement3/#2001"));
    // The touch above has claimed the first tier, so two passes pay the others and the third finds
    // nothing left to pay.
    for (int claims = 0; claims < 3; ++claims) openPanel(game, kPanelTask, 1'00 + kTaskTabAchieve);
    EXPECT_EQ(gold(), 300 + 2000 + 8000);
    EXPECT_EQ(textOf("achievement3/dailyTaskName"), "Haggler III");
    EXPECT_FALSE(game.find("achievement3/countText"));
    EXPECT_TRUE(isAbove("achievement13", "achievement3"));
}

TEST_F(TasksTest, ARewardWhoseMarkCannotBeSavedIsNotPaid) {
    user()->addAchievementRecord(kAchieveMarketRefresh, 1);
    for (const int tab : {kTaskTabAchieve, kTaskTabDaily}) openPanel(game, kPanelTask, tab);
    user()->addDailyTaskRecord(kDailyMarketRefresh, 1);
    // The operator joins the three columns into one text, so a change to one of them is enough to
    // be refused, while an update of the gold alone would pass. A reward paid apart from its mark
    // would show up as gold.
    refuse(
        "update on user when new.signIn||new.daily||new.achievement != "
        "old.signIn||old.daily||old.achievement");

    const std::pair<const char*, const char*> claims[] = {
        {"signInTab", "day1"}, {"dailyTab", "daily4"}, {"achieveTab", "achievement3"}};
    const auto claimAll = [&] {
        for (const auto& [tab, entry] : claims) {
            touch(tab);
            touch(entry);
        }
    };
    claimAll();
    EXPECT_EQ(gold(), 0);
    ASSERT_TRUE(DataUtil::updateData("drop trigger refusal"));
    // The refused claims must not count as made, so the same touches now pay the sign-in's 500 and
    // 300 each for the task and the achievement.
    claimAll();
    EXPECT_EQ(gold(), 500 + 300 + 300);
}

}  // namespace
