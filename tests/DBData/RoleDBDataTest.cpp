/*
 * Checks how the role store turns saved rows into working numbers: it mends rows on loading, adds
 * level, points and gear into a role's sheet, and works out fighting power, battle state and
 * whether a skill can be raised. The tests edit records through the pointers the store hands out
 * and then call it again, so they rely on those pointers staying valid.
 */
#include "engine/core/Settings.h"
#include "tests/support/SaveTest.h"

using namespace testing;

namespace {

using RoleStore = SaveTest;

TEST_F(RoleStore, RowsAreMendedOnLoadingAndKeepTheirAddresses) {
    RoleDB* archer = roles()->role2;
    *archer = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 13, 14};
    ASSERT_TRUE(roles()->update(archer));
    sql("delete from role where id=1");
    engine::settings::setInt("nowBattleSelectRole", 4);
    // Changed in memory and not saved, so getData must put the saved value back, and through the
    // same pointer.
    archer->tili = 0;

    ASSERT_TRUE(roles()->getData());
    // Only the eleventh value differs from the saved row: 0 becomes 1 on loading.
    EXPECT_EQ(*archer, (RoleDB{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 13, 14}));
    EXPECT_EQ(*roles()->role1, (RoleDB{.id = 1, .skill1 = 1}));
    EXPECT_EQ(DataUtil::getDataCount("select * from role"), 3);
    EXPECT_EQ(engine::settings::getInt("nowBattleSelectRole"), 1);
}

TEST_F(RoleStore, PieceCountsWithItsQualityAndEnchantments) {
    ItemDB piece{.HP = 100, .addTL = 11};
    piece.enhance[0] = {1, 15, 2};
    piece.enhance[11] = {0, 5, 3};
    const auto counted = [&] {
        const ItemDB item = RoleDBData::getAttrItem(&piece);
        return std::array{item.HP, item.ATN, item.addTL};
    };
    EXPECT_THAT(counted(), ElementsAre(125, 0, 11));
    // Quality adds 60 to HP and 5 to addTL here, while an attribute at zero stays at zero.
    piece.quality = 2;
    EXPECT_THAT(counted(), ElementsAre(185, 0, 16));
}

TEST_F(RoleStore, SheetAndFightingPowerJoinLevelPointsAndGear) {
    config()->getMonsterConfig()->monsters = {{.ID = 1,
                                               .HP = 100,
                                               .MP = 50,
                                               .ATN = 10,
                                               .DEF = 5,
                                               .RS = 20,
                                               .HP_Add = 10,
                                               .ATN_Add = 2,
                                               .RS_Add = 1}};
    // 100 experience is just enough for level 2, which the sheet below includes.
    user()->addExp(100);
    RoleDB* hero = roles()->role1;
    hero->tili = 20;
    hero->zhili = 10;
    // No item with this id is created here; the slot must simply add nothing.
    hero->equipID = 999;
    hero->weaponID = own({.ATN = 30, .addLL = 7, .addMJ = 6})->id;
    hero->petID = own({.HP = 40, .addDEF = 3, .addRS = 4, .addTL = 5})->id;

    const RoleAttr sheet = roles()->getRoleAttr(1);
    EXPECT_THAT((std::array{sheet.HP, sheet.MP, sheet.ATN, sheet.DEF, sheet.hpRegen, sheet.mpRegen}),
                ElementsAre(192, 60, 51, 13, 2, 1));
    // 20 from the config, 1 for each of 2 levels, 4 from the pet's addRS and 6 from the weapon's
    // addMJ.
    EXPECT_FLOAT_EQ(sheet.RS, 32);
    // 58 + 18 + 220 * 0.2 + 80 * 0.4 + 2 * 32 + 2 * 0.2 + 1 * 0.6 + 6 * 0.4
    EXPECT_EQ(roles()->getRoleFighting(hero), 219);
    EXPECT_EQ(roles()->getRoleAttr(9).HP, 0);

    RoleBattleAttr* run = roles()->getRoleBattleAttr();
    EXPECT_EQ(run->HP1, 192);
    run->xuePingUsed = 2;
    run->battleItems.resize(3);
    hero->petID = 0;
    roles()->resetRoleBattleAttr();
    // 45 less than before: the pet's 40 HP and its 5 addTL. The reset refills the same object, so
    // run stays usable.
    EXPECT_EQ(run->HP1, 147);
    EXPECT_EQ(run->xuePingUsed, 0);
    EXPECT_THAT(run->battleItems, IsEmpty());
}

TEST_F(RoleStore, SkillCanBeRaisedUpToThePlayersLevelOnceItIsOpen) {
    config()->getSkillConfig()->skills = {{.id = 2101, .openLv = 1}, {.id = 2102, .openLv = 2}};
    bool canRaise = true;
    const auto skills = roles()->getOlderskillVecByRoleId(2, &canRaise);
    EXPECT_THAT(skills, ElementsAre(Field(&Skill_t::currentLv, 1), Field(&Skill_t::currentLv, 0)));
    EXPECT_FALSE(canRaise);

    user()->addExp(100);
    // Puts the first skill at the level 2 cap, so only the newly opened second one can make
    // canRaise true.
    roles()->role2->skill1 = 2;
    roles()->getOlderskillVecByRoleId(2, &canRaise);
    EXPECT_TRUE(canRaise);
}

}  // namespace
