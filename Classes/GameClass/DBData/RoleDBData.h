/// The three heroes: what they wear and know, the attributes that follow from it, and the current run.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "GameClass/DBData/Store.h"
#include "GameClass/Tools/Storage/ItemDB.h"
#include "GameClass/Tools/Storage/Rows.h"

struct Skill_t;

constexpr int kRoleCount = 3;

/// Where a hero's row keeps the level of that skill; null for an id that is none of the three.
int RoleDB::*skillLevelField(int skillId);

/// A hero's attributes with level, points and everything worn counted in.
struct RoleAttr {
    int roleId = 0;
    int level = 0;
    int HP = 0;
    int MP = 0;
    int ATN = 0;
    int DEF = 0;
    float RS = 0;  ///< critical chance out of 2000
    int mpRegen = 0;
    int hpRegen = 0;
    int tili = 0;
    int liliang = 0;
    int minjie = 0;
    int zhili = 0;
};

/// What lasts from the first mission of a copy to its result panel.
struct RoleBattleAttr {
    // What each hero starts every mission of the run with.
    int HP1 = 0;
    int MP1 = 0;
    int HP2 = 0;
    int MP2 = 0;
    int HP3 = 0;
    int MP3 = 0;

    int xuePingUsed = 0;              ///< health potions drunk
    int lanPingUsed = 0;              ///< mana potions drunk
    std::vector<ItemDB> battleItems;  ///< copies of everything picked up
};

class RoleDBData : public Store<RoleDBData> {
    std::array<RoleDB, kRoleCount> rows_;

public:
    bool getData() override;
    bool update(const RoleDB* role);

    /// Hero 1, 2 or 3; null for any other id.
    RoleDB* getRole(int roleId);

    RoleAttr getRoleAttr(int roleId);
    /// The piece with its quality and enchantments worked into its thirteen attributes.
    static ItemDB getAttrItem(const ItemDB* piece);
    int getRoleFighting(const RoleDB* role);

    RoleBattleAttr* getRoleBattleAttr();
    /// Starts a new run.
    void resetRoleBattleAttr();

    void setNowBattleSelectRole(int roleId);
    /// The hero's skills with `currentLv` filled in; `canRaise` tells whether one can be learned or raised.
    std::vector<Skill_t*> getOlderskillVecByRoleId(int roleId, bool* canRaise = nullptr);

    // Change their fields, then `update`. The addresses hold for the whole run.
    RoleDB* const role1 = &rows_[0];
    RoleDB* const role2 = &rows_[1];
    RoleDB* const role3 = &rows_[2];
    int nowBattleSelectRole = 1;

private:
    bool reread() override;

    std::optional<RoleBattleAttr> roleBattleAttr;
};
