/*
 * Fills a popup with the name, icon and quality colour of an item, and closes it by its button or
 * by a touch outside. The item is read only during `init`, so it need not outlive the call.
 */
#include "GameClass/Widgets/ItemDialogLayer.h"

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/Storage/ItemDB.h"
#include "GameClass/Widgets/Gestures.h"
#include "engine/core/Log.h"

using namespace engine;

bool ItemDialogLayer::init(const ItemDB* item) {
    if (!item) return false;
    const Item_t* config = ConfigManager::sharedInstance()->getItemConfigByID(item->baseID);
    // The table is asked first, so an unknown item fails before any layout is loaded.
    if (!expect(config, "ItemDialogLayer::init no item Data") || !ZupLayer::init()) return false;

    rootNode->part<Label>("titleText")->setText(localized("Congratulation"));
    rootNode->part<Sprite>("iconSprite")->setPicture(config->icon);
    auto* name = rootNode->part<Label>("nameText");
    name->setText(config->name);
    name->setColor(qualityColor(item->quality));
    onButton(rootNode->part<Button>("confirmBtn"), [this] { remove(); });
    showModal(kDialogTag);
    addDimmer();
    return true;
}

void ItemDialogLayer::onTouchEnded(const Touch& touch) {
    // Half sizes, so the area that keeps it open is 460 by 320.
    if (isOutside(touch, 230, 160)) closeWithSound();
}
