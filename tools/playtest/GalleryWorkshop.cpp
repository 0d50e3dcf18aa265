// The gallery's section for the workshop's four sub-panels and their popups.
#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/Community/Workshop/AdvancedDetailLayer.h"
#include "GameClass/Community/Workshop/BuildSubLayer.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/Economy/Economy.h"
#include "tools/playtest/Gallery.h"
#include "tools/playtest/Panels.h"
#include "tools/playtest/Pieces.h"

namespace {

constexpr int kToastFrames = 150;
constexpr const char* kWornWeapon = "equipScrollView/itemBox1";
constexpr const char* kWornArmour = "equipScrollView/itemBox2";

/// Gold, stones, a dressed swordsman and a few spare pieces.
void stockUp() {
    RewardList supplies;
    // Each pair is an item id and a count: (53,500) is 500 of item 53.
    splitString("(1,60000)(52,2)(53,500)(54,4)", supplies);
    addCommonItems(supplies, false);
    RoleDB* role = RoleDBData::sharedInstance()->role1;
    role->weaponID = givePiece(1103, 1, 2)->id;
    role->equipID = givePiece(1202, 1, kMaxQuality)->id;
    role->trousersID = givePiece(1301, 1, 0)->id;
    // Comes after all three ids have been set, so that the update covers the whole outfit.
    RoleDBData::sharedInstance()->update(role);
    for (int tier = 1; tier <= 5; ++tier) {
        // The remainders vary the quality from tier to tier: 1, 2, 0, 1, 2 here and 1, 2, 3, 0, 1
        // in the next line.
        givePiece(1100 + tier, 1, tier % 3);
        givePiece(1200 + tier, 1, tier % 4);
    }
}

void showEnchanting(Gallery& gallery) {
    openPanel(gallery.game, kPanelBuild, kBuildStrength);
    // Ten rounds are given 70 frames each to finish. The eleventh is photographed after only 18,
    // while its flash is still on screen.
    for (int rune = 0; rune < 10; ++rune) gallery.tap("strengthBtn", 70);
    gallery.tap("strengthBtn", 18);
    gallery.shot("workshop_enchant_flash");
    gallery.tap("rune2");
    gallery.tap("rune7", 60);
    gallery.shot("workshop_enchant");
}

// Works in the panel that `showEnchanting` left open, and `source` must be the worn weapon that is
// tapped here.
void showInheriting(Gallery& gallery, const ItemDB* source) {
    gallery.tap("inheritTab");
    gallery.tap(kWornWeapon);
    gallery.shot("workshop_inherit_source");
    gallery.tap("bagScrollView/itemBox1");
    gallery.tap("stoneCheckBox");
    gallery.shot("workshop_inherit");
    gallery.tap("goinCoinCheckBox");
    // A failure has the most to show.
    ConfigManager::sharedInstance()->getStrengtheningConfig()->transfers[source->promoteLV].percent1 = 0;
    gallery.tap("strengthBtn");
    gallery.shot("workshop_inherit_failed");
    gallery.tap("confirmBtn");
}

// The armour comes first because `stockUp` gave it the highest quality and it shows the panel at
// its limit. The weapon then goes through the whole course: buying stones, compounding them and
// advancing.
void showAdvancing(Gallery& gallery, const ItemDB* item) {
    gallery.tap("advanceTab");
    gallery.tap(kWornArmour);
    gallery.shot("workshop_advance_top");
    gallery.tap(kWornWeapon);
    gallery.shot("workshop_advance");
    gallery.tap("addBtn");
    gallery.shot("workshop_stone_shop");
    gallery.tap("buyBtn");

    gallery.tap("strengthBtn");
    gallery.tap("confirmBtn");
    gallery.shot("workshop_compound");
    gallery.tap("strengthBtn", 9);
    gallery.shot("workshop_compound_run");
    gallery.game.wait(kToastFrames);

    // A copy, because `item` points to the live record, which the advance changes. The detail
    // popup below needs both states.
    const ItemDB before = *item;
    gallery.tap("strengthBtn", 12);
    gallery.shot("workshop_advance_flash");
    gallery.game.wait(2 * kToastFrames);
    AdvancedDetailLayer::create(before, *item);
    gallery.shot("workshop_advance_detail");
    gallery.tap("closeButton");
}

}  // namespace

void showWorkshopScreens(Gallery& gallery) {
    // Visits the sub-panels by counting up, which relies on their constants being consecutive. It
    // has to run before `stockUp`, while there is nothing to show in them.
    for (int subPanel = kBuildStrength; subPanel <= kBuildCompound; ++subPanel) {
        openPanel(gallery.game, kPanelBuild, subPanel);
        gallery.shot("workshop_empty_" + std::to_string(subPanel));
    }
    stockUp();

    const RoleDB* role = RoleDBData::sharedInstance()->role1;
    // Looked up only now, since `stockUp` is what gives the swordsman this weapon.
    const ItemDB* weapon = ItemDBData::sharedInstance()->getItemByID(role->weaponID);
    showEnchanting(gallery);
    showInheriting(gallery, weapon);
    showAdvancing(gallery, weapon);
}
