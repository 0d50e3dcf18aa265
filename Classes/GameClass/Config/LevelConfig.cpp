/*
 * Keeps the level records in file order and converts between experience and level by walking them
 * from the front.
 */
#include "GameClass/Config/LevelConfig.h"

#include <algorithm>

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

const Fields<Level_t> kLevelFields{
    {"lv", num(&Level_t::lv)},
    {"exp", num(&Level_t::exp)},
};

const Fields<LevelConfig> kLevelConfigFields{
    {"maxLevel", num(&LevelConfig::maxLevel)},
};

}  // namespace

void LevelConfig::readRecord(const Element& element) {
    levels.push_back(read(element, kLevelFields));
    // `maxLevel` is read from the level records themselves, not from the root; the last record
    // that has it wins.
    readInto(element, kLevelConfigFields, *this);
}

// Relies on ascending records. With levels 1, 2 and 3 at 0, 100 and 300, 150 stops at level 3 and
// returns 2, while exactly 100 already counts as level 2. Experience below the first record still
// gives that record's level.
int LevelConfig::getLevelByExp(int exp) const {
    int reached = levels.empty() ? 0 : levels.front().lv;
    for (const Level_t& level : levels) {
        if (level.exp > exp) return reached;
        reached = level.lv;
        if (reached >= maxLevel) return maxLevel;
    }
    return 0;
}

int LevelConfig::getExpByLV(int level) const {
    const auto found = std::ranges::find(levels, level, &Level_t::lv);
    return found == levels.end() ? 0 : found->exp;
}
