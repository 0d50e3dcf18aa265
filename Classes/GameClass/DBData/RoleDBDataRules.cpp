// A hero's attributes and fighting power. Which terms are floats and which doubles decides how the results
// truncate, so the mix is deliberate.
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"

namespace {

/// The attributes of everything the hero wears, added up.
ItemDB sumOfWorn(const RoleDB& role) {
    // Each piece is truncated on its own before it is added, so two pieces worth 10.6 each give 20
    // here, not 21.
    ItemDB sum;
    for (const int id : {role.weaponID, role.equipID, role.petID, role.trousersID}) {
        const ItemDB* piece = ItemDBData::sharedInstance()->getItemByID(id);
        // An id for which no piece is found adds nothing.
        if (!piece) continue;
        const ItemDB counted = RoleDBData::getAttrItem(piece);
        for (const auto attribute : kBaseAttributes) sum.*attribute += counted.*attribute;
        for (const auto attribute : kExtraAttributes) sum.*attribute += counted.*attribute;
    }
    return sum;
}

// The level plays no part here; addGrowth brings it in. The four point totals come first because
// the other attributes are derived from them.
RoleAttr fromPointsAndGear(const RoleDB& role) {
    const ItemDB worn = sumOfWorn(role);
    RoleAttr sheet;
    sheet.tili = role.tili + worn.addTL;
    sheet.liliang = role.liliang + worn.addLL;
    sheet.minjie = role.minjie + worn.addMJ;
    sheet.zhili = role.zhili + worn.addZL;
    sheet.HP = worn.HP + worn.addHP + sheet.tili + sheet.liliang;
    sheet.MP = worn.MP + worn.addMP + sheet.zhili;
    sheet.ATN = worn.ATN + worn.addATN + sheet.liliang;
    // Truncated once, after the sum: 10 from gear and 7 tili make 11.4, stored as 11.
    sheet.DEF = static_cast<int>(worn.DEF + worn.addDEF + sheet.tili * 0.2f);
    sheet.RS = static_cast<float>(worn.addRS + sheet.minjie);
    sheet.mpRegen = static_cast<int>(sheet.zhili * 0.1);
    sheet.hpRegen = static_cast<int>(sheet.tili * 0.1);
    return sheet;
}

// Reads `sheet.level`, so that must be set before the call. The level counts in full: a base of
// 100 with a growth of 10 gives 130 at level 3.
void addGrowth(RoleAttr& sheet, const Monster_t& hero) {
    sheet.HP += hero.HP + hero.HP_Add * sheet.level;
    sheet.MP += hero.MP + hero.MP_Add * sheet.level;
    sheet.ATN += hero.ATN + hero.ATN_Add * sheet.level;
    sheet.DEF += hero.DEF + hero.DEF_Add * sheet.level;
    sheet.RS += static_cast<float>(hero.RS + hero.RS_Add * sheet.level);
}

}  // namespace

// Fills in nothing but the attributes. The id, type and quality of the result keep their defaults,
// so it serves for sums and display and not as a record to store.
ItemDB RoleDBData::getAttrItem(const ItemDB* piece) {
    const float factor = piece->quality >= 1 ? ItemDBData::qualityFactor(piece->quality) : 1.0f;
    // The slots' percentages add up and do not compound: 10 and 20 make 130 percent, not 132.
    int percent = 100;
    int flat = 0;
    for (const EnhanceSlot& slot : piece->enhance) {
        percent += slot.percent;
        flat += slot.flat;
    }

    ItemDB counted;
    for (const auto attribute : kBaseAttributes) {
        const int value = piece->*attribute;
        // An attribute the piece lacks gets no flat bonus either. With 50 at factor 1, 130 percent
        // and 5 flat, the result is 65 + 5 = 70.
        if (value > 0) counted.*attribute = static_cast<int>(value * factor * percent / 100.0f + flat);
    }
    // Enchantments do not touch these; only the quality factor does.
    for (const auto attribute : kExtraAttributes)
        counted.*attribute = static_cast<int>(piece->*attribute * factor);
    return counted;
}

// An id that is no hero's starts from a zeroed sheet. The level is the player's, shared by the
// heroes, and has to be in the sheet before addGrowth multiplies by it.
RoleAttr RoleDBData::getRoleAttr(int roleId) {
    const RoleDB* role = getRole(roleId);
    RoleAttr sheet = role ? fromPointsAndGear(*role) : RoleAttr{};
    sheet.roleId = roleId;
    sheet.level = UserDBData::sharedInstance()->userDB->level;
    if (const Monster_t* hero = ConfigManager::sharedInstance()->getMonsterConfigByID(roleId)) {
        addGrowth(sheet, *hero);
    }
    return sheet;
}

// Takes only the id from `role`; the figures come from the row that getRole finds. Points already
// counted in the sheet weigh in again here: 10 more liliang raise attack by 20 and health by 15,
// hence the total by 20 + 15 * 0.2 = 23.
int RoleDBData::getRoleFighting(const RoleDB* role) {
    const RoleAttr sheet = getRoleAttr(role->id);
    const int attack = sheet.ATN + sheet.liliang;
    const int defence = static_cast<int>(sheet.DEF + sheet.tili * 0.2f);
    const int health = static_cast<int>(sheet.HP + sheet.liliang * 0.5f + sheet.tili);
    const int mana = sheet.MP + 2 * sheet.zhili;
    const int critical = static_cast<int>(sheet.RS + sheet.minjie * 0.5f / 1000.0f);
    const int healthRegen = static_cast<int>(sheet.tili * 0.1f);
    const int manaRegen = static_cast<int>(sheet.zhili * 0.1f);
    return static_cast<int>(attack + defence + health * 0.2 + mana * 0.4 + 2 * critical + healthRegen * 0.2 +
                            manaRegen * 0.6 + sheet.minjie * 0.4);
}
