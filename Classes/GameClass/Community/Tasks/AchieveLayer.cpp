/*
 * Runs the list of achievements and pays out their rewards. Each type has a ladder of tiers in the
 * configuration and one saved record, where id counts the claimed tiers and paramY holds the
 * progress. refreshData fills the rows from both and sorts them; receiveReward claims the current
 * tier, raises id and refreshes, which moves the row on to the next tier.
 */
#include "GameClass/Community/Tasks/AchieveLayer.h"

#include <algorithm>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/SDKManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

const std::map<int, std::vector<Achievement_t>>& ladders() {
    return ConfigManager::sharedInstance()->getGambleConfig()->achievements;
}

Achievement_t& recordOf(int type) {
    Achievement_t& record = UserDBData::sharedInstance()->achievementRecords[type];
    record.content = type;
    return record;
}

/// The tier being worked on; once all are claimed, the last one marked `allDone`.
Achievement_t currentTier(int type) {
    const auto& tiers = ladders().at(type);
    const auto claimed = static_cast<std::size_t>(recordOf(type).id);
    // With 3 tiers and 2 claimed this is the last tier, at index 2; with 3 claimed the index stays
    // 2 and allDone is set. The ladder must have at least one tier.
    Achievement_t tier = tiers[std::min(claimed, tiers.size() - 1)];
    tier.allDone = claimed >= tiers.size();
    return tier;
}

void setAchieveItemData(TaskRow* row, const Achievement_t& tier) {
    engine::expect(row->show(tier, recordOf(row->tag()).paramY, tier.allDone),
                   "AchieveLayer::setAchieveItemData");
}

int bestFighting() {
    RoleDBData* roles = RoleDBData::sharedInstance();
    int best = 0;
    for (int roleId = 1; roleId <= kRoleCount; ++roleId) {
        best = std::max(best, roles->getRoleFighting(roles->getRole(roleId)));
    }
    return best;
}

}  // namespace

bool AchieveLayer::init() {
    if (!TaskListLayer::init()) return false;
    UserDBData* user = UserDBData::sharedInstance();
    // recordOf adds a record for a type the save lacks, so a grown count means there is something
    // to store.
    const std::size_t known = user->achievementRecords.size();
    for (const auto& [type, tiers] : ladders()) addRow("AchieveItem", "achievement", recordOf(type).content);
    if (user->achievementRecords.size() > known) user->storeAchievementRecord();
    return true;
}

void AchieveLayer::refreshData() {
    UserDBData::sharedInstance()->addAchievementRecord(kAchieveFighting, bestFighting());
    for (TaskRow* row : taskRows) setAchieveItemData(row, currentTier(row->tag()));
    // Sorting waits until the rows are filled, and the tag settles ties between equal states.
    // selectIndex counts in this order.
    std::ranges::sort(taskRows, {}, [](const TaskRow* row) { return std::pair(row->state(), row->tag()); });
    arrange(taskRows);
}

void AchieveLayer::selectIndex(int n) {
    if (n >= 1 && n <= std::ssize(taskRows)) receiveReward(taskRows[n - 1]);
}

void AchieveLayer::receiveReward(TaskRow* row) {
    const int type = row->tag();
    const Achievement_t tier = currentTier(type);
    if (tier.allDone || recordOf(type).paramY < tier.paramY) return;

    const bool paid = runExchange([&] {
        if (!addCommonItemsWithEffect(tier.items, row->rewardOrigin())) return false;
        // Reached only if the items were added, so a failed payout does not count the tier as
        // claimed.
        ++recordOf(type).id;
        return UserDBData::sharedInstance()->storeAchievementRecord();
    });
    if (!paid) return;

    refreshData();
    ownerPanel->updateNeedDeal();
    SDKManager::getInstance()->staticsEvent(kStaticsAction, engine::format("cj_%d", type));
}
