/*
 * Works out which red dots are due by comparing the player's records with the configured goals,
 * and by asking the item and role stores whether something can be improved. Results go into one
 * shared flag table, where each kind of flag has its own slots.
 */
#include "GameClass/Community/Hub/RedDots.h"

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"

namespace {

bool hasDailyReward(const UserDBData& user, const GambleConfig& goals) {
    const int level = user.userDB->level;
    for (const auto& [id, task] : goals.dailies) {
        const Daily_t* record = findRecord(user.dailyRecords, id);
        if (!record || level < task.fromLv || level > task.toLv) continue;
        // A negative `paramY` in the record never counts as a reward, whatever the goal is.
        if (record->paramY >= 0 && record->paramY >= task.paramY) return true;
    }
    return false;
}

bool hasAchievementReward(const UserDBData& user, const GambleConfig& goals) {
    for (const auto& [type, tiers] : goals.achievements) {
        const Achievement_t* record = findRecord(user.achievementRecords, type);
        if (!record) return false;
        const auto tier = static_cast<std::size_t>(record->id);
        // The record's `id` is the index of the tier to test. With three tiers, 3 is past the end
        // and gives nothing; a negative id turns into a huge number and fails the same test.
        if (tier < tiers.size() && record->paramY >= tiers[tier].paramY) return true;
    }
    return false;
}

}  // namespace

bool refreshTaskFlags() {
    UserDBData& user = *UserDBData::sharedInstance();
    const GambleConfig& goals = *ConfigManager::sharedInstance()->getGambleConfig();
    auto& flags = user.needDealFlags;
    flags[kDealSignIn] = !user.signedToday;
    flags[kDealDailyTask] = hasDailyReward(user, goals);
    flags[kDealAchieve] = hasAchievementReward(user, goals);
    return flags[kDealSignIn] || flags[kDealDailyTask] || flags[kDealAchieve];
}

bool refreshBagFlags() {
    bool any = false;
    for (int roleId = 1; roleId <= kRoleCount; ++roleId) {
        for (const int bagType : {kBagEquip, kBagPet}) {
            bool better = false;
            ItemDBData::sharedInstance()->getOrderItemDBsByRoleId(roleId, bagType, &better);
            // The pets of hero 2, for example, use slot 6: (2 - 1) * 2 + 2 + 2.
            UserDBData::sharedInstance()->needDealFlags[bagDealFlag(roleId, bagType)] = better;
            // The loops run on after a hit, because every hero's flag has to be written, not just
            // the first one set.
            any |= better;
        }
    }
    return any;
}

bool refreshSkillFlags() {
    bool any = false;
    for (int roleId = 1; roleId <= kRoleCount; ++roleId) {
        bool canRaise = false;
        RoleDBData::sharedInstance()->getOlderskillVecByRoleId(roleId, &canRaise);
        UserDBData::sharedInstance()->needDealFlags[skillDealFlag(roleId)] = canRaise;
        any |= canRaise;
    }
    return any;
}
