// The gallery's section for the hub, the stage map and the popups that all panels share.
#include "GameClass/Community/Hub/MainScene.h"
#include "GameClass/Community/Stages/CopyDetailLayer.h"
#include "GameClass/Community/Stages/SpecialCopyLayer.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/Widgets/ItemDetailLayer.h"
#include "GameClass/Widgets/ItemDialogLayer.h"
#include "tools/playtest/Gallery.h"
#include "tools/playtest/Panels.h"

namespace {

void showStageMap(Gallery& gallery) {
    for (int copy = 1; copy <= 3; ++copy) {
        // Stars fall from 3 to 1 over the first three stages (4 - copy). With those won, the
        // fourth stage is open and the fifth still locked, which the two taps below depend on. In
        // the node names, 10105 reads as difficulty 1, chapter 01, stage 05.
        const MissionDB result{.difficultId = 1, .chapterId = 1, .copyId = copy, .star = 4 - copy};
        MissionDBData::sharedInstance()->insertData(&result);
    }
    openPanel(gallery.game, kPanelCopy, 1'01'01);
    gallery.shot("hub_stages");
    gallery.tap("#10105");
    gallery.shot("hub_stage_locked");
    gallery.tap("confirmBtn");
    gallery.tap("#10104");
    gallery.shot("hub_stage_detail");
    gallery.tap("closeButton");
    gallery.tap("chapter7", 60);
    gallery.shot("hub_stages_closing");

    // Builds the detail popup directly instead of going through the map, where the results above
    // do not open chapter 2.
    auto* freeTrial = CopyDetailLayer::create(ConfigManager::sharedInstance()->getCopy(1, 2, 2));
    if (!gallery.require(freeTrial, "the free trial")) return;
    freeTrial->startAction({});
    gallery.game.wait(30);
    gallery.shot("hub_stage_free_trial");
    gallery.tap("closeButton");
}

// The sword is made by hand and never put into the bag. This function owns it, and it outlives the
// cards and the dialog that are given its bare pointer.
void showPopups(Gallery& gallery) {
    const auto sword = ItemDBData::creatItemDB(1106, 30, kMaxQuality);
    sword->id = 1000;
    sword->enhance[0] = {.id = 1, .percent = 10, .flat = 5};
    sword->promoteLV = 1;
    sword->showDetailBtns = true;
    auto* gear = ItemDetailLayer::create(sword.get());
    // The button types are flags, joined so that the card shows both.
    gear->setItemDetailBtnType(kItemDetailBtnSell | kItemDetailBtnEquip);
    gear->setEnableBlackBg();
    gear->setRightPosition();
    // Nothing in this section adds a potion, so the launched game must already own one.
    auto* goods = ItemDetailLayer::create(ItemDBData::sharedInstance()->getItemByBaseID(kItemIdHpPotion));
    goods->setLeftPosition();
    gallery.shot("hub_item_cards");
    // The two cards are removed from code once they have been photographed side by side, so that
    // they do not lie behind the dialog.
    gear->remove();
    goods->remove();

    ItemDialogLayer::create(sword.get());
    gallery.shot("hub_item_dialog");
    gallery.tap("confirmBtn");

    if (gallery.require(SpecialCopyLayer::create(), "the special picker")) gallery.shot("hub_special_picker");
}

}  // namespace

void showHubScreens(Gallery& gallery) {
    showStageMap(gallery);
    showPopups(gallery);
}
