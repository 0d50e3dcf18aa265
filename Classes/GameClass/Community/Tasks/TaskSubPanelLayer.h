/// The base of the task panel's three pages.
#pragma once

#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/Widgets/ZupLayer.h"

class TaskSubPanelLayer : public ZupLayer {
public:
    /// Runs whenever the page's tab is chosen.
    void setData(engine::Node* owner) override { ownerPanel = dynamic_cast<MainPanelLayer*>(owner); }
    /// Acts on the page's n-th entry, counted from 1.
    virtual void selectIndex(int /*n*/) {}

protected:
    using ZupLayer::ZupLayer;

    MainPanelLayer* ownerPanel = nullptr;
};
