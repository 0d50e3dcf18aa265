/// One row for each kind of achievement, at the first of its tiers that is still unclaimed.
#pragma once

#include "GameClass/Community/Tasks/TaskListLayer.h"

class AchieveLayer : public TaskListLayer {
public:
    AchieveLayer() : TaskListLayer("AchieveLayer") {}
    static AchieveLayer* create() { return engine::create<AchieveLayer>(); }
    bool init() override;
    /// Claims the n-th row from the top.
    void selectIndex(int n) override;

private:
    void refreshData() override;
    void receiveReward(TaskRow* row) override;
};
