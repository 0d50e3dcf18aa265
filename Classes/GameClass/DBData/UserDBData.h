/// The player's progress: gold, level, the play clock, sign-ins, daily tasks and achievements.
#pragma once

#include <array>
#include <map>
#include <string>

#include "GameClass/Config/GambleConfig.h"
#include "GameClass/DBData/Store.h"
#include "GameClass/Tools/Storage/Rows.h"
#include "engine/core/Clock.h"

enum kDailyTaskId {
    kDailyCopyClear = 1,
    kDailyEquipAdvance = 3,
    kDailyMarketRefresh = 4,
    kDailyLevelUp = 5,
};

enum kAchievementType {
    kAchieveCopyClear = 1,
    kAchieveMarketRefresh = 3,
    kAchieveXuePingUse = 4,
    kAchieveHeroDie = 5,
    kAchieveEquipAdvance = 6,
    kAchieveWeapon = 7,
    kAchieveArmour = 8,
    kAchievePet = 9,
    kAchieveMonsterKill = 10,
    kAchieveLevel = 11,
    kAchieveFighting = 12,
    kAchieveRevive = 13,
};

/// Seconds of play between two restocks of the black market.
constexpr int kRestockSeconds = 3600;

class UserDBData : public Store<UserDBData> {
public:
    ~UserDBData() override;

    /// Also opens the save and starts the play clock.
    bool getData() override;
    /// Writes the whole row.
    bool update();
    /// The play clock's tick.
    void updateShopTime(float dt);
    /// True when the level rose.
    bool addExp(int amount);

    /// The day to which this run's sign-in and daily tasks belong: the day it started. What is earned after
    /// midnight is booked to it too, so the next start finds the new day's rewards untouched.
    const engine::DateTime& rewardDay() const { return rewardDay_; }

    void loadSignInRecord();
    bool storeSignInRecord();

    /// Counts only once the task panel has made today's record for the task.
    void addDailyTaskRecord(int taskId, int amount);
    void loadDailyTaskRecord();
    bool storeLoadDailyTaskRecord();

    /// Level and fighting power take `value`; every other type adds it.
    void addAchievementRecord(int type, int value);
    void loadAchievementRecord();
    bool storeAchievementRecord();

    /// Change its fields, then `update`. Gold changes through the economy's functions only.
    UserDB* const userDB = &row_;
    float expPercent = 0;

    int signCount = 0;  ///< sign-ins this month
    int signNext = 1;   ///< the cell today's sign-in takes or took
    bool signedToday = false;

    // A rollback rebuilds both maps, so keep a record's key rather than its address.
    /// By task id: `id`, `paramX`, and the progress in `paramY` (-1 once the reward is taken).
    std::map<int, Daily_t> dailyRecords;
    /// By type: the type in `content`, tiers claimed in `id`, the progress in `paramY`.
    std::map<int, Achievement_t> achievementRecords;

    /// The hub's red dots; never saved.
    std::array<bool, 13> needDealFlags{false, false, false, false, false, false, false,
                                       false, false, false, false, false, true};

private:
    bool reread() override;
    bool open();
    void reportLevelRise();
    void showExperience();
    void readSignIn();
    void readDailyRecords();

    UserDB row_;
    engine::DateTime rewardDay_ = engine::localTime();
};
