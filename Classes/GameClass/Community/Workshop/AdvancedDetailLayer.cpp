/*
 * Fills a popup that compares two states of one item: init draws each side through showSide, then
 * writes the old main attribute and its gain, and ends by opening as a modal dialog.
 */
#include "GameClass/Community/Workshop/AdvancedDetailLayer.h"

#include "GameClass/Community/Workshop/WorkshopLook.h"
#include "GameClass/Widgets/ItemText.h"
#include "engine/core/Format.h"

using namespace engine;

bool AdvancedDetailLayer::init(const ItemDB& before, const ItemDB& after) {
    if (!ZupLayer::init()) return false;
    showSide("pre", before);
    showSide("next", after);
    const std::optional<AttributeLine> was = mainAttribute(before);
    const std::optional<AttributeLine> now = mainAttribute(after);
    // Without a main attribute on both sides the two labels keep their text. Going from 50 to 56
    // shows +50 beside the name and +6 as the gain.
    if (was && now) {
        rootNode->part<Label>("attrText")->setText(format("%s: +%d", was->name, was->value));
        rootNode->part<Label>("gainText")->setText(format("+%d", now->value - was->value));
    }
    onButton(rootNode->part<Button>("closeButton"), [this] { closeWithSound(); });
    showModal(kDialogTag);
    addDimmer();
    return true;
}

void AdvancedDetailLayer::showSide(const std::string& side, const ItemDB& item) {
    ItemBox* box = addItemBoxAt(rootNode, side + "Node", side + "ItemBox");
    box->setItemDB(&item);
    box->enableEvent(false);  // An item's card would open behind the popup.
    showNameAndQuality(rootNode->part<Label>(side + "Text"), &item);
}
