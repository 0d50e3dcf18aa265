/// The experience at which each player level begins.
#pragma once

#include <vector>

#include "GameClass/Config/ConfigTable.h"

struct Level_t {
    int lv = 1;
    int exp = 0;  ///< Cumulative.
};

class LevelConfig : public ConfigTable {
public:
    LevelConfig() : ConfigTable("config/LevelConfig.xml") {}

    /// 0 past the end of a table that never reaches `maxLevel`.
    int getLevelByExp(int exp) const;
    /// 0 for a level without a record.
    int getExpByLV(int level) const;

    std::vector<Level_t> levels;  ///< Ascending.
    int maxLevel = 100;

private:
    void readRecord(const Element& element) override;
};
