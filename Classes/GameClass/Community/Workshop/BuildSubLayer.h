/// The base of the workshop's four sub-panels.
#pragma once

#include "GameClass/Community/Workshop/Rules/Supplies.h"
#include "GameClass/Widgets/ZupLayer.h"

/// Also the first number of the workshop's sub-selection.
enum KBuildSubPanel {
    kBuildStrength = 1,
    kBuildInherit = 2,
    kBuildAdvanced = 3,
    kBuildCompound = 4,
};

/// The stones that an advance lacks. While one is named, compounding presets it and then leads back.
struct PendingAdvance {
    StoredItem _pendingAdvanceStone;
    int _pendingAdvanceCount = 0;
};

class BuildSubLayer : public ZupLayer {
public:
    using ZupLayer::setData;
    /// The selected item or a copy of it. Null keeps the sub-panel's choice and shows it afresh.
    virtual void setData(const ItemDB* item) = 0;
    /// The sub-panel's main action.
    virtual void equipBuild() = 0;

protected:
    using ZupLayer::ZupLayer;
};
