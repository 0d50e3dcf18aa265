/*
 * Checks what the player's saved progress looks like after play, restarts and changes of date.
 * Most tests change a store, restart on the same or another day, and compare the loaded fields or
 * the packed text columns with what was left behind. The stores read the game clock, so the date
 * given to a restart decides whether daily tasks, sign-ins and special entries carry on or begin
 * again. The later tests do the same for story results, counters and opened boxes.
 */
#include "GameClass/DBData/BoxDBData.h"
#include "tests/support/SaveTest.h"

using namespace testing;

namespace {

using UserStore = SaveTest;
using ResultStores = SaveTest;

TEST_F(UserStore, FirstStartReachesLevelOneAndIsRememberedOnce) {
    const int firstRun = user()->userDB->firstRunTime;
    EXPECT_EQ(firstRun, engine::now());
    EXPECT_TRUE(game.logged("event 5 1_1"));

    // A later day, so a first run time written again on each start would differ from firstRun.
    restartOn({2026, 4, 1, 12});
    const UserDB& row = *user()->userDB;
    EXPECT_THAT((std::array{row.level, row.gold, row.bagCount, row.backVolume, row.firstRunTime}),
                ElementsAre(1, 0, 60, 100, firstRun));
    EXPECT_EQ(row.achievement, "<11,0,1>");
    EXPECT_EQ(records()->getRecordDBByType(kRecordMaxLevel)->num, 1);
}

TEST_F(UserStore, ExperienceRaisesTheLevelAndFillsTheBarAtTheTop) {
    // Counting does not create a task, so the entry has to exist before the level rises.
    user()->dailyRecords[kDailyLevelUp].id = kDailyLevelUp;
    EXPECT_FALSE(user()->addExp(99));
    EXPECT_TRUE(user()->addExp(51));
    // Level 2 begins at 100 and is 200 long: 150 gives 50 / 200 = 25 percent, and 200 gives 50.
    EXPECT_FLOAT_EQ(user()->expPercent, 25);
    EXPECT_FALSE(user()->addExp(50));
    restart();
    EXPECT_FLOAT_EQ(user()->expPercent, 50);
    EXPECT_EQ(user()->userDB->daily, "20260310:<5,1>");

    // The sum would overflow an int, so experience stops at INT_MAX. Level 3 is the top here, and
    // its bar stays full.
    EXPECT_TRUE(user()->addExp(INT_MAX));
    EXPECT_EQ(user()->userDB->exp, INT_MAX);
    EXPECT_FLOAT_EQ(user()->expPercent, 100);
    EXPECT_EQ(records()->getRecordDBByType(kRecordMaxLevel)->num, 3);
}

TEST_F(UserStore, PlayClockRestocksAfterAnHourWithoutTouchingTheLevelAchievement) {
    user()->addExp(100);
    items()->isShopRefreshed = false;
    const int oldGood = items()->shopItems[1][0]->id;
    // One second short of an hour. The first wait brings the clock to 3600, which is not yet
    // enough; the second brings 3601 and restocks.
    user()->userDB->runTime = 3599;
    game.wait(61);
    EXPECT_FALSE(items()->isShopRefreshed);
    game.wait(60);
    EXPECT_TRUE(items()->isShopRefreshed);
    game.wait(60);

    restart();
    // The restock time is the play time at which it happened, while runTime went on for one more
    // second.
    EXPECT_EQ(user()->userDB->shopTime, 3601);
    EXPECT_EQ(user()->userDB->runTime, 3602);
    // Restocked goods are new rows with higher ids, not the old rows refilled.
    EXPECT_GT(items()->shopItems[1].at(0)->id, oldGood);
    EXPECT_EQ(user()->achievementRecords[kAchieveLevel].paramY, 2);
}

TEST_F(UserStore, SignInFollowsTheDayAndTheMonth) {
    restartOn({2026, 12, 20, 12});
    user()->signCount = 5;
    user()->storeSignInRecord();
    const auto state = [] { return std::tuple(user()->signCount, user()->signNext, user()->signedToday); };

    restart();
    // Month, number of sign-ins and day of the last one. On the same day signNext stays at 5; a
    // day later it is 6.
    EXPECT_EQ(user()->userDB->signIn, "12:5,20,");
    EXPECT_EQ(state(), std::tuple(5, 5, true));
    restartOn({2026, 12, 21, 12});
    EXPECT_EQ(state(), std::tuple(5, 6, false));
    // The same day number in another month: the count starts again and the stored text is emptied.
    restartOn({2027, 1, 20, 12});
    EXPECT_EQ(state(), std::tuple(0, 1, false));
    EXPECT_EQ(DataUtil::getDataCount("select * from user where signIn=''"), 1);
}

TEST_F(UserStore, DailyTasksCountByTheirRulesAndLastOneDay) {
    // Each entry holds the task's id, its progress and, for some, the parameter it was given with.
    sql("update user set daily='20260310:<1,0,7><3,-1><4,2><5,0>'");
    restart();
    config()->getGambleConfig()->dailies[5].fromLv = 2;
    for (const int id : {1, 3, 4, 5}) user()->addDailyTaskRecord(id, 1);
    // Only task 4 advances. Task 1 was given with parameter 7, which the config does not have yet,
    // task 3 is at -1 and stays there, and task 5 needs level 2.
    EXPECT_EQ(user()->userDB->daily, "20260310:<1,0,7><3,-1><4,3><5,0>");
    config()->getGambleConfig()->dailies[1].paramX = 7;
    user()->addDailyTaskRecord(1, 1);

    // A clock set back before the saved day is reported, but the day's progress is kept.
    restartOn({2026, 3, 9, 12});
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("changed your phone times")));
    EXPECT_EQ(user()->dailyRecords[1].paramY, 1);

    restartOn({2026, 3, 11, 12});
    // The new day has emptied the list, and counting a task that is not in it adds nothing.
    user()->addDailyTaskRecord(4, 1);
    EXPECT_THAT(user()->dailyRecords, IsEmpty());
    EXPECT_EQ(DataUtil::getDataCount("select * from user where daily=''"), 1);
}

TEST_F(UserStore, AchievementsAddUpOrAreReplaced) {
    // The second value is the lower one, which tells the two rules apart: a sum gives 1700, a
    // replacement gives 800 and not the larger 900.
    for (const int value : {900, 800}) {
        user()->addAchievementRecord(kAchieveFighting, value);
        user()->addAchievementRecord(kAchieveMonsterKill, value);
    }
    user()->addAchievementRecord(2, 1);
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("can't find data by type=2")));
    restart();
    EXPECT_EQ(user()->userDB->achievement, "<10,0,1700><11,0,1><12,0,800>");
}

TEST_F(UserStore, SurvivesAnEditedSave) {
    // The quote would end a text literal if the value were pasted into the statement. Written back
    // by update as plain data, it leaves gold alone.
    const std::string hostile = "3:2,x', gold=999 --";
    DataUtil::updateData("update user set gold=7.9, exp=null, signIn=?, achievement=?, daily='20260310:'",
                         {hostile, "><4,1,5,6,7>junk<<5,-3><6,99999999999,2><7,1"});
    // A second user row must not take the place of the first, whose gold is 7.
    sql("insert into user(gold) values(500)");
    restart();
    EXPECT_TRUE(user()->update());
    restart();

    EXPECT_EQ(gold(), 7);
    EXPECT_EQ(user()->userDB->signIn, hostile);
    EXPECT_EQ(user()->signCount, 2);
    EXPECT_THAT(user()->dailyRecords, IsEmpty());
    user()->storeAchievementRecord();
    // Surplus values are dropped, a negative or overflowing number becomes 0, and the last entry
    // is lost because it is never closed.
    EXPECT_EQ(user()->userDB->achievement, "<4,1,5><5,0,0><6,0,2>");
}

TEST_F(ResultStores, StoryResultsKeepTheirStarsAndTheFurthestIsFound) {
    EXPECT_EQ(missions()->getEasyMaxMissionDB(), nullptr);
    // Inserted out of order: chapter 2 copy 3 is further than chapter 1 copy 5, and the result of
    // difficulty 2 must not count as easy.
    for (const auto& [difficulty, chapter, copy] : {std::array{1, 2, 3}, {1, 1, 5}, {2, 6, 6}}) {
        const MissionDB result{.difficultId = difficulty, .chapterId = chapter, .copyId = copy, .star = 2};
        missions()->insertData(&result);
    }
    MissionDB* furthest = missions()->getEasyMaxMissionDB();
    furthest->star = 3;
    missions()->update(furthest);

    restartOn({2026, 3, 11, 12});
    EXPECT_EQ(missions()->getMissionDB(1, 2, 3)->star, 3);
    EXPECT_EQ(missions()->getMissionDB(1, 1, 5)->star, 2);
    EXPECT_EQ(missions()->getMissionDB(1, 1, 1), nullptr);
}

TEST_F(ResultStores, SpecialEntriesCountForOneDay) {
    const MissionDB first{.difficultId = 4, .chapterId = 1, .copyId = 2};
    missions()->insertData(&first);
    // For difficulty 4, star holds entry counts, apparently one in each 16-bit half, so 0x10001
    // raises both.
    const auto enter = [](int change) {
        MissionDB* entries = missions()->getMissionDB(4, 1, 2);
        entries->star += change;
        missions()->update(entries);
        return entries->star;
    };
    // The insertion itself already counted as one entry, hence 0x10002.
    EXPECT_EQ(enter(0x10001), 0x10002);
    restart();
    EXPECT_EQ(enter(1), 0x10003);
    // The day changes while the game is running: the old counts are gone and this entry is the
    // first. After a restart on a later day there is no record at all.
    engine::setClock({2026, 3, 11, 12});
    EXPECT_EQ(enter(1), 1);
    restartOn({2026, 3, 12, 12});
    EXPECT_EQ(missions()->getMissionDB(4, 1, 2), nullptr);
}

TEST_F(ResultStores, CountersAndOpenedBoxesSurviveARestart) {
    records()->updataRecordDBByType(kRecordXuePingUse);
    records()->updataRecordDBByType(kRecordXuePingUse);
    {
        // Leaves its scope without a commit, so box 8 is rolled back and must not be remembered
        // either.
        DataUtil::Transaction undone;
        BoxDBData::sharedInstance()->insertData(8);
    }
    EXPECT_TRUE(BoxDBData::sharedInstance()->insertData(7));

    restart();
    EXPECT_EQ(records()->getRecordDBByType(kRecordXuePingUse)->num, 2);
    EXPECT_EQ(records()->getRecordDBByType(kRecordLanPingUse), nullptr);
    EXPECT_TRUE(BoxDBData::sharedInstance()->isBoxIDSaved(7));
    EXPECT_FALSE(BoxDBData::sharedInstance()->isBoxIDSaved(8));
}

}  // namespace
