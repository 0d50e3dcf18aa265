/// The column of hero tabs at the left edge of a panel. A tab's tag is its hero's id.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Button;
}

struct TabItem_t;

class TabarLayerDelegate {
public:
    virtual ~TabarLayerDelegate() = default;
    /// The player has tapped a tab, which is already shown as chosen.
    virtual void selectTabarItemCallback(int /*tag*/) {}
};

class TabarLayer : public engine::Node {
public:
    static TabarLayer* create() { return engine::make<TabarLayer>(); }

    void appendTabItem(const TabItem_t* tab);
    /// Shows that tab as chosen, without telling the delegate.
    void updateItemToggle(int tag);
    void refresh() { updateItemToggle(currentTag); }
    /// `tag` if a tab has it, else that of the chosen tab.
    int tagOrCurrent(int tag) const { return tag >= 1 && tag <= std::ssize(items) ? tag : currentTag; }
    /// Puts or removes the red dot of a hero's tab.
    void setNeedDeal(int tag, bool needDeal);

    int currentTag = 1;
    std::vector<engine::Button*> items;
    TabarLayerDelegate* delegate = nullptr;

private:
    void menuCallback(int tag);
};
