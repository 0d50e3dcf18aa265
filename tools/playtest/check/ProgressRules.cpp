// How heroes and their gear grow: levels, skills and the workshop.
#include "tools/playtest/check/Subject.h"

namespace check {
namespace {

// The part of a skill id below the thousands, where the hero stands: hero 2 must have skills 2101
// to 2103.
constexpr int kFirstSkill = 101;
constexpr int kLastSkill = 103;
constexpr int kMostLocks = 6;
constexpr int kGrades = 3;

void checkLevels(const Subject& table, const LevelConfig& curve) {
    // The level before the one in hand. Null marks the first round, which has its own rule.
    const Level_t* previous = nullptr;
    for (const Level_t& level : curve.levels) {
        // Experience must strictly rise: 0, 100, 100 is reported at level 3. The 1LL widens the
        // subtraction, so that the lowest int does not overflow.
        const bool follows = previous ? level.lv - 1LL == previous->lv && level.exp > previous->exp
                                      : level.lv == 1 && level.exp == 0;
        table.part("level", level.lv)
            .require(follows, "levels must rise by one from level 1 at 0 experience");
        // Moves on even after a fault, so one jump is reported once: levels 1, 2, 4, 5 give a
        // fault at 4 and none at 5.
        previous = &level;
    }
    // After the loop this is the last level, or null for an empty table, which is reported too.
    // Levels beyond maxLevel are allowed.
    table.require(previous && previous->lv >= curve.maxLevel, "does not reach maxLevel %d", curve.maxLevel);
}

void checkSkills(const Subject& table, const SkillConfig& skills) {
    const std::vector<int> ids = idsOf(skills.skills, &Skill_t::id);
    table.requireDistinct(ids, "skill");
    for (int hero = 1; hero <= kRoleCount; ++hero) {
        table.requireAll(ids, hero * 1000 + kFirstSkill, hero * 1000 + kLastSkill, "skill");
    }
    // Covers the whole table, so skills outside the required ranges need their levels and icon as
    // well.
    for (const Skill_t& skill : skills.skills) {
        const Subject subject = table.part("skill", skill.id);
        subject.requireAll(idsOf(skill.levels, &SkillLevel_t::lv), 1, config().getLevelConfig()->maxLevel,
                           "level");
        // The id is split at the thousands: skill 2101 needs icon_2_101.png.
        subject.requireFile(
            engine::format("BattleUI/skillImage/icon_%d_%d.png", skill.id / 1000, skill.id % 1000));
    }
}

void checkEnchanting(const Subject& table, const StrengtheningConfig& workshop) {
    table.requireAll(keysOf(workshop.strengths), 1, kEnhanceSlotCount, "STStrength");
    table.requireAll(keysOf(workshop.transfers), 1, kEnhanceSlotCount, "STTransfer");
    // Starts at 0, since working with no locks needs a record of its own. That makes seven in all.
    table.requireAll(keysOf(workshop.sophistications), 0, kMostLocks, "STSophistication");

    // Walks the plain numbers between the two types, so each value from kGoodsWeapon to kGoodsPet
    // must have a group.
    table.requireAll(keysOf(workshop.propertyGroups), kGoodsWeapon, kGoodsPet, "itemType");
    for (const auto& [type, grades] : workshop.propertyGroups) {
        table.part("itemType", type).requireAll(keysOf(grades), 1, kGrades, "weigthType");
    }
    for (const auto& [id, property] : workshop.properties) {
        const Subject subject = table.part("STStrProperty", id);
        subject.require(id > 0 && property.weight > 0, "needs an id and a weight");
        // The upper end must lie above the lower one. A range from 5 to 5 counts as empty, and one
        // bad range of the two is enough to report.
        subject.require(
            property.property12 > property.property11 && property.property22 > property.property21,
            "has an empty range");
    }
}

void checkStones(const Subject& table, const StrengtheningConfig& workshop) {
    table.requireAll(keysOf(workshop.advanced), 1, kMaxQuality, "STAdvanced");
    for (const auto& [quality, step] : workshop.advanced) {
        const Subject subject = table.part("STAdvanced", quality);
        const Item_t* stone = subject.requireItem(step.item);
        // A missing stone passes here on purpose, as requireItem has already reported it.
        subject.require(!stone || stone->type == kGoodsProp, "item %d is not a stone", step.item);
        subject.require(step.attrPercent > 0, "has no attrPercent");
    }

    // The first and the last stone need no recipe. Were the stones numbered 10 to 15, recipes for
    // 11 to 14 would be asked for.
    table.requireAll(keysOf(workshop.synthesis), kItemIdStoneFirst + 1, kItemIdStoneLast - 1, "STSynthesis");
    for (const auto& [made, recipe] : workshop.synthesis) {
        // Stone ids must run in order of making: the recipe for 12 has to use 11. The sum is
        // widened so that it cannot overflow.
        table.part("STSynthesis", made)
            .require(recipe.needItemID + 1LL == made && recipe.needNum > 0,
                     "must be made of the stone below");
    }
}

}  // namespace

void checkProgress(Findings& findings) {
    checkLevels(Subject(findings, config().getLevelConfig()), *config().getLevelConfig());
    checkSkills(Subject(findings, config().getSkillConfig()), *config().getSkillConfig());

    const StrengtheningConfig* workshop = config().getStrengtheningConfig();
    checkEnchanting(Subject(findings, workshop), *workshop);
    checkStones(Subject(findings, workshop), *workshop);
}

}  // namespace check
