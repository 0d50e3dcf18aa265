/// The hub's task panel: sign-in, daily tasks and achievements, each on a page that is made when first shown.
/// Its sub-selection is the tab (0 keeps it) and then an entry of that page to act on.
#pragma once

#include <vector>

#include "GameClass/Community/Tasks/TaskSubPanelLayer.h"

enum KTaskTab { kTaskTabSignIn = 1, kTaskTabDaily = 2, kTaskTabAchieve = 3 };

class TaskPanelLayer : public MainPanelLayer {
public:
    static TaskPanelLayer* create(_PanelData* data) { return engine::create<TaskPanelLayer>(data); }
    bool init(_PanelData* data) override;
    void showPanel(_PanelData* data) override;
    void selectTabarItemCallback(int tab) override;
    void updateNeedDeal() override;

private:
    TaskSubPanelLayer* pageOf(int tab);

    std::vector<engine::Button*> tabButtons;
    engine::Node* contentNode = nullptr;
    TaskSubPanelLayer* signInLayer = nullptr;
    TaskSubPanelLayer* dailyTaskLayer = nullptr;
    TaskSubPanelLayer* achieveLayer = nullptr;
    TaskSubPanelLayer* curSubLayer = nullptr;
};
