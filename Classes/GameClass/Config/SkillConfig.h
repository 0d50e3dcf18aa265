/// The heroes' skills and their levels.
#pragma once

#include <string>
#include <vector>

#include "GameClass/Config/ConfigTable.h"

struct SkillLevel_t {
    int lv = 1;
    float CD = 0;       ///< Cooldown in seconds.
    int Lan = 0;        ///< Mana cost.
    float percent = 1;  ///< Damage factor.
    int needGold = 0;   ///< Price of reaching this level.
};

struct Skill_t {
    int id = 1;         ///< Hero id * 1000 + attack id (101 to 103).
    int currentLv = 0;  ///< Not in the file: written by the hero store; 0 = not opened.
    int openLv = 1;
    std::string skillName;
    std::string skillDesc;
    std::vector<SkillLevel_t> levels;
};

class SkillConfig : public ConfigTable {
public:
    SkillConfig() : ConfigTable("config/SkillConfig.xml") {}

    const SkillLevel_t* findLevel(int skillId, int level) const;
    std::vector<Skill_t*> skillsOf(int roleId);

    std::vector<Skill_t> skills;

private:
    void readRecord(const Element& element) override;
};
