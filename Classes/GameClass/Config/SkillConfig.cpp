#include "GameClass/Config/SkillConfig.h"

#include <algorithm>

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

constexpr int kSkillIdsPerRole = 1000;

const Fields<Skill_t> kSkillFields{
    {"id", num(&Skill_t::id)},
    {"openLv", num(&Skill_t::openLv)},
    {"skillName", text(&Skill_t::skillName)},
    {"skillDesc", text(&Skill_t::skillDesc)},
};

const Fields<SkillLevel_t> kSkillLevelFields{
    {"lv", num(&SkillLevel_t::lv)},
    {"CD", real(&SkillLevel_t::CD)},
    {"Lan", num(&SkillLevel_t::Lan)},
    {"percent", real(&SkillLevel_t::percent)},
    {"needGold", num(&SkillLevel_t::needGold)},
};

}  // namespace

void SkillConfig::readRecord(const Element& element) {
    Skill_t& skill = skills.emplace_back(read(element, kSkillFields));
    readChildren(element, kSkillLevelFields, skill.levels);
}

const SkillLevel_t* SkillConfig::findLevel(int skillId, int level) const {
    for (const Skill_t& skill : skills) {
        if (skill.id != skillId) continue;
        const auto found = std::ranges::find(skill.levels, level, &SkillLevel_t::lv);
        if (found != skill.levels.end()) return &*found;
    }
    return nullptr;
}

std::vector<Skill_t*> SkillConfig::skillsOf(int roleId) {
    std::vector<Skill_t*> owned;
    for (Skill_t& skill : skills) {
        if (skill.id / kSkillIdsPerRole == roleId) owned.push_back(&skill);
    }
    return owned;
}
