// The heroes' rows, their skills and the battle run.
#include "GameClass/DBData/RoleDBData.h"

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Storage/Tables.h"
#include "engine/core/Settings.h"

namespace {

constexpr const char* kChosenHeroKey = "nowBattleSelectRole";

int skillLevel(const RoleDB& role, int skillId) {
    const auto level = skillLevelField(skillId);
    return level ? role.*level : 0;
}

}  // namespace

int RoleDB::*skillLevelField(int skillId) {
    // Only the last two digits count: 203 leads to `skill3`, while 204 has no field and
    // `skillLevel` reports 0 for it.
    switch (skillId % 100) {
        case 1: return &RoleDB::skill1;
        case 2: return &RoleDB::skill2;
        case 3: return &RoleDB::skill3;
        default: return nullptr;
    }
}

bool RoleDBData::getData() {
    if (!roleTable().create() || !reread()) return false;
    for (int id = 1; id <= kRoleCount; ++id) {
        RoleDB* role = getRole(id);
        // After `reread` a hero without a row does not carry its own id, so a mismatch means that
        // the row must be created. Skill 1 starts at level 1.
        if (role->id == id) continue;
        role->skill1 = 1;
        if (!roleTable().insert(*role, id)) return false;
    }

    nowBattleSelectRole = engine::settings::getInt(kChosenHeroKey, 0);
    // A missing choice reads as 0, which is no hero, so it becomes hero 1 and is saved as such.
    if (!getRole(nowBattleSelectRole)) setNowBattleSelectRole(1);
    return true;
}

bool RoleDBData::reread() {
    const auto rows = roleTable().readAll();
    if (!rows) return false;
    // Reset first, so that a hero whose row is gone does not keep its old values. A failed read
    // returns before this.
    rows_ = {};
    for (RoleDB row : *rows) {
        // Raises the level in memory only; the row changes when the hero is next saved.
        if (row.skill1 == 0) row.skill1 = 1;
        if (RoleDB* role = getRole(row.id)) *role = row;
    }
    return true;
}

bool RoleDBData::update(const RoleDB* role) {
    return roleTable().update(*role);
}

RoleDB* RoleDBData::getRole(int roleId) {
    // Hero ids start at 1 and the array at 0. Other ids give null, which `reread` relies on to
    // skip foreign rows.
    return roleId >= 1 && roleId <= kRoleCount ? &rows_[roleId - 1] : nullptr;
}

RoleBattleAttr* RoleDBData::getRoleBattleAttr() {
    // Filled at first use; later calls return the same values, with the changes made to them,
    // until the next reset.
    if (!roleBattleAttr) resetRoleBattleAttr();
    return &*roleBattleAttr;
}

void RoleDBData::resetRoleBattleAttr() {
    const RoleAttr first = getRoleAttr(1);
    const RoleAttr second = getRoleAttr(2);
    const RoleAttr third = getRoleAttr(3);
    roleBattleAttr = RoleBattleAttr{first.HP, first.MP, second.HP, second.MP, third.HP, third.MP};
}

void RoleDBData::setNowBattleSelectRole(int roleId) {
    nowBattleSelectRole = roleId;
    engine::settings::setInt(kChosenHeroKey, roleId);
}

std::vector<Skill_t*> RoleDBData::getOlderskillVecByRoleId(int roleId, bool* canRaise) {
    const RoleDB* role = getRole(roleId);
    const int level = UserDBData::sharedInstance()->userDB->level;
    std::vector<Skill_t*> skills = ConfigManager::sharedInstance()->getSkillConfigByRoleID(roleId);

    bool raisable = false;
    for (Skill_t* skill : skills) {
        // An unknown hero id is shown with the first hero's levels.
        skill->currentLv = skillLevel(role ? *role : *role1, skill->id);
        // A skill can be raised once the player has reached its opening level and while it is
        // below the player's level. At player level 10, a skill that opens at 5 counts at level 9
        // but not at 10.
        raisable = raisable || (level >= skill->openLv && skill->currentLv < level);
    }
    if (canRaise) *canRaise = raisable;
    return skills;
}
