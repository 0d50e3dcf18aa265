/// The hub's lessons and the steps of each.
#pragma once

#include <map>
#include <string>

#include "GameClass/Config/ConfigTable.h"
#include "GameClass/Config/ItemData.h"

/// Where a step's area counts from. Both are in layout units; any other value means unscaled from the centre.
enum KPointType { kPointFromCentre = 0, kPointFromCorner = 1 };

/// What a lesson waits for. Any other kind waits for nothing.
enum KTutorialCondition { kTutorialCondNone = 1, kTutorialCondCopy = 2, kTutorialCondGold = 3 };

/// One highlighted area.
struct Steps_t {
    int id = 0;
    int pointX = 0;
    int pointY = 0;
    int width = 0;
    int height = 0;
    int panelId = 0;  ///< Opened when the area is touched.
    int subPanelId = 0;
    int isAutoSteps = 0;
    int pointType = kPointFromCentre;
    std::string text;  ///< Shown beside the area.
    std::string
        follows;  ///< The path in the hub of a control without a fixed place; its box is then the area.
};

struct Tutorial_t {
    static constexpr int kConditionKindUnit = 1000000;

    int id = 0;
    int panelId = 0;  ///< Opened when the lesson starts.
    int subPanelId = 0;
    int curStep = 0;    ///< Not in the file: the step on show.
    int condition = 0;  ///< 2000000 + a cleared stage's uid, or 3000000 + gold held.
    RewardList items;   ///< Handed out when the lesson starts.
    std::map<int, Steps_t> steps;

    int conditionKind() const { return condition / kConditionKindUnit; }
    int conditionValue() const { return condition % kConditionKindUnit; }
};

class TutorialConfig : public ConfigTable {
public:
    TutorialConfig() : ConfigTable("config/TutorialConfig.xml") {}

    std::map<int, Tutorial_t> tutorials;

private:
    void readRecord(const Element& element) override;
};
