/// The hub's lessons and the steps of each.
#pragma once

#include <map>

#include "GameClass/Config/ConfigTable.h"
#include "GameClass/Config/ItemData.h"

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
    int pointType = 0;  ///< 0 from the centre, 1 from the lower left (both scaled), else unscaled.
};

struct Tutorial_t {
    int id = 0;
    int panelId = 0;  ///< Opened when the lesson starts.
    int subPanelId = 0;
    int curStep = 0;    ///< Not in the file: the step on show.
    int condition = 0;  ///< 2000000 + a cleared stage's uid, or 3000000 + gold held.
    RewardList items;   ///< Handed out when the lesson starts.
    std::map<int, Steps_t> steps;
};

class TutorialConfig : public ConfigTable {
public:
    TutorialConfig() : ConfigTable("config/TutorialConfig.xml") {}

    std::map<int, Tutorial_t> tutorials;

private:
    void readRecord(const Element& element) override;
};
