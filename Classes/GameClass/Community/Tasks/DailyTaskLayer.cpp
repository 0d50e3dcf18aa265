/*
 * Builds a row for each daily task whose level range includes the player. `init` fills in missing
 * records and adds the rows, `refreshData` shows progress and sorts, and `receiveReward` pays a
 * task and drops its row. The record's `paramY` carries both the progress and the claimed mark.
 */
#include "GameClass/Community/Tasks/DailyTaskLayer.h"

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "engine/core/Log.h"

namespace {

// Stored over the progress once a task is paid. Being negative, it fails the `>= 0` test in
// `init`, so the task gets no row when the page is next built.
constexpr int kClaimed = -1;

const std::map<int, Daily_t>& dailies() {
    return ConfigManager::sharedInstance()->getGambleConfig()->dailies;
}

int progressOf(int taskId) {
    const Daily_t* record = findRecord(UserDBData::sharedInstance()->dailyRecords, taskId);
    return record ? record->paramY : 0;
}

void setDialyTaskItemData(TaskRow* row, const Daily_t& task) {
    engine::expect(row->show(task, progressOf(task.id)), "DailyTaskLayer::setDialyTaskItemData");
}

}  // namespace

bool DailyTaskLayer::init() {
    if (!TaskListLayer::init()) return false;
    UserDBData* user = UserDBData::sharedInstance();
    const std::size_t known = user->dailyRecords.size();
    for (const auto& [id, task] : dailies()) {
        if (user->userDB->level < task.fromLv || user->userDB->level > task.toLv) continue;
        if (!user->dailyRecords.contains(id)) {
            Daily_t& record = user->dailyRecords[id];
            record.id = id;
            record.paramX = task.paramX;
        }
        if (progressOf(id) >= 0) addRow("DailyTaskItem", "daily", id);
    }
    if (user->dailyRecords.size() > known) user->storeLoadDailyTaskRecord();
    return true;
}

void DailyTaskLayer::refreshData() {
    std::vector<TaskRow*> order;
    for (TaskRow* row : taskRows) {
        setDialyTaskItemData(row, dailies().at(row->tag()));
        // Reached rows enter at the front, so their own order is reversed: A, B, C with A and C
        // reached become C, A, B.
        order.insert(row->state() == TaskRow::State::Reached ? order.begin() : order.end(), row);
    }
    arrange(order);
}

void DailyTaskLayer::receiveReward(TaskRow* row) {
    const Daily_t& task = dailies().at(row->tag());
    if (progressOf(task.id) < task.paramY) return;

    UserDBData* user = UserDBData::sharedInstance();
    const bool paid = runExchange([&] {
        if (!addCommonItemsWithEffect(task.items, row->rewardOrigin())) return false;
        user->dailyRecords[task.id].paramY = kClaimed;
        return user->storeLoadDailyTaskRecord();
    });
    if (!paid) return;

    // It must leave `taskRows` before the refresh, or `arrange` would stop its falling action and
    // keep a pointer to a row about to remove itself.
    std::erase(taskRows, row);
    row->leave();
    refreshData();
    ownerPanel->updateNeedDeal();
}
