/// Today's tasks that are still unclaimed. Building the page also starts the day's progress records.
#pragma once

#include "GameClass/Community/Tasks/TaskListLayer.h"

class DailyTaskLayer : public TaskListLayer {
public:
    DailyTaskLayer() : TaskListLayer("DailyTaskLayer") {}
    static DailyTaskLayer* create() { return engine::create<DailyTaskLayer>(); }
    bool init() override;

private:
    void refreshData() override;
    void receiveReward(TaskRow* row) override;
};
