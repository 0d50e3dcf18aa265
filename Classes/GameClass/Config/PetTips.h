/// What a pet says during a battle.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameClass/Config/ConfigTable.h"
#include "engine/core/Geometry.h"

struct PetTips_t {
    int id = 0;
    engine::Rect rect;  ///< Where the hero must be for a mission's tip to show.
    std::string tipString;
};

/// The tips of one mission, shown in order, each once.
struct PetMission_t {
    int id = 0;
    int missionID = 0;
    int showTime = 2;
    std::vector<PetTips_t> tips;
};

/// The tips of missions that have none of their own.
struct PetRandom_t {
    int delayTime = 10;
    int showTime = 2;
    std::vector<PetTips_t> tips;
};

class PetTips : public ConfigTable {
public:
    PetTips() : ConfigTable("config/PetTips.xml") {}

    std::map<int, PetMission_t> missions;  ///< By `missionID`.
    PetRandom_t random;

private:
    void readRecord(const Element& element) override;
};
