/*
 * Keeps the rows under one node pinned to the top of the scrolled area. A derived page adds rows
 * in its `init`; `setData` then has it refresh, and the refresh ends in `arrange`.
 */
#include "GameClass/Community/Tasks/TaskListLayer.h"

#include "engine/core/Format.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// Rows are anchored at mid-height, hence the half: with a height of 130, row 0 sits at -65 and row
// 1 at -195.
Vec2 placeOfRow(std::size_t index) {
    return {0, -TaskRow::kSize.height * (static_cast<float>(index) + 0.5f)};
}

}  // namespace

bool TaskListLayer::init() {
    if (!ZupLayer::init()) return false;
    scrollView = rootNode->part<ScrollView>("scrollView");
    emptyTipsText = rootNode->part("emptyTipsText");
    listTop_ = scrollView->inner()->add(Node::create());
    return true;
}

void TaskListLayer::setData(Node* owner) {
    TaskSubPanelLayer::setData(owner);
    refreshData();
}

void TaskListLayer::addRow(std::string_view layoutName, std::string_view kind, int key) {
    TaskRow* row = listTop_->add(TaskRow::create(layoutName, key));
    row->setName(format("%s%d", kind, key));
    row->setPosition(placeOfRow(taskRows.size()));
    row->onClaim = [this, row] { receiveReward(row); };
    taskRows.push_back(row);
}

void TaskListLayer::arrange(const std::vector<TaskRow*>& order) {
    scrollView->setInnerSize(
        {TaskRow::kSize.width, TaskRow::kSize.height * static_cast<float>(order.size())});
    listTop_->setY(scrollView->inner()->height());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Stops a move left from an earlier sort, which would otherwise pull the row towards its
        // old place as well.
        order[i]->stopActions();
        order[i]->run(moveTo(0.5f, placeOfRow(i)));
    }
    emptyTipsText->setVisible(order.empty());
}
