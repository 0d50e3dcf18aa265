// The gallery's section for the hero panel, its popups and the skill panel.
#include "GameClass/Community/Hub/MainScene.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "tools/playtest/Gallery.h"
#include "tools/playtest/Panels.h"
#include "tools/playtest/Pieces.h"

namespace {

constexpr int kBannerFrames = 240;

// The empty panel has to be photographed before the bag is filled. Later the sale popups are only
// opened and then cancelled or closed, so no piece is sold between the pictures.
void showHeroes(Gallery& gallery) {
    openPanel(gallery.game, kPanelRole, 3);
    gallery.shot("heroes_empty");

    fillBag(23);
    givePiece(4005, 3, 2);
    givePiece(4002, 1, 0);
    // The marks only group digits, so the first value is 4010200. The panel is opened with 1
    // before each of the three.
    for (const int wearFirstItem : {4'01'02'00, 4'01'01'00, 4'01'01'00}) {
        openPanel(gallery.game, kPanelRole, 1);
        openPanel(gallery.game, kPanelRole, wearFirstItem);
    }
    // Gives the banners 240 frames to go away, so that they do not cover the bag.
    gallery.game.wait(kBannerFrames);
    gallery.shot("heroes_bag");
    gallery.tap("bagScrollView/itemBox2");
    gallery.shot("heroes_compare");
    gallery.tap("bagCard/leftButton");
    gallery.shot("heroes_sell");
    gallery.tap("cancelBtn");
    gallery.tap("roleNameText");

    gallery.tap("detailBtn");
    gallery.shot("heroes_details");
    gallery.tap("closeButton");
    gallery.tap("oneKeySellBtn");
    gallery.tap("qualityCheckBox1");
    gallery.tap("qualityCheckBox4");
    gallery.shot("heroes_bulk_sale");
    gallery.tap("closeButton");

    addCommonItem({.itemId = kItemIdRefineStone, .count = 12}, false);
    openPanel(gallery.game, kPanelRole, 3'02);
    gallery.tap("bagScrollView/itemBox1");
    gallery.shot("heroes_goods");
    gallery.tap("roleNameText");
}

void showSkills(Gallery& gallery) {
    // The gold is added before the panel opens, to pay for the skill learned below.
    addGoldToUser(190, false);
    openPanel(gallery.game, kPanelSkill, 1);
    gallery.shot("skills");
    gallery.tap("heroTab2", 60);
    // A short wait, so the picture catches the panel soon after the tap.
    gallery.tap("skillItem2/controlBtn", 24);
    gallery.shot("skills_learned");
}

}  // namespace

void showHeroScreens(Gallery& gallery) {
    // Writes the level straight into the record, before any panel reads it.
    UserDBData::sharedInstance()->userDB->level = 7;
    showHeroes(gallery);
    showSkills(gallery);
}
