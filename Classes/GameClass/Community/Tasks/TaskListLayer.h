/// What the pages of daily tasks and of achievements share: a scrolling list of rows that sorts itself.
#pragma once

#include <vector>

#include "GameClass/Community/Tasks/TaskRow.h"
#include "GameClass/Community/Tasks/TaskSubPanelLayer.h"

namespace engine {
class ScrollView;
}

class TaskListLayer : public TaskSubPanelLayer {
public:
    bool init() override;
    void setData(engine::Node* owner) override;

protected:
    using TaskSubPanelLayer::TaskSubPanelLayer;

    /// Shows every row's present state and calls `arrange`.
    virtual void refreshData() = 0;
    /// Pays the row's reward if it has been reached.
    virtual void receiveReward(TaskRow* row) = 0;

    /// Appends a row named `kind` and `key`, as in "daily4".
    void addRow(std::string_view layoutName, std::string_view kind, int key);
    /// Scrolls to the top and moves the rows to their places in that order.
    void arrange(const std::vector<TaskRow*>& order);

    std::vector<TaskRow*> taskRows;

private:
    engine::ScrollView* scrollView = nullptr;
    engine::Node* emptyTipsText = nullptr;
    /// The top left corner of the list. The rows hang from it, so that they stay put when the list shortens.
    engine::Node* listTop_ = nullptr;
};
