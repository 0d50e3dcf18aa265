/*
 * Lets the player tick item kinds and qualities, previews the matching items with their total
 * price, and sells them after a confirmation. The two masks are the only selection state: a tick
 * flips one bit and rebuilds the preview, which also records the row ids that a confirmed sale
 * will use. The result of the sales is kept until the popup closes and is then handed to the
 * callback.
 */
#include "GameClass/Community/Heroes/OneKeySellLayer.h"

#include <algorithm>

#include "GameClass/Config/ItemConfig.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Tools/Saturate.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ItemBoxLayer.h"
#include "GameClass/Widgets/TipsDialogLayer.h"

using namespace engine;

namespace {

enum class RowPart { CheckBox = 1, Count = 3 };

// Quality 0 gives the tags 10001 and 10003, quality 1 gives 20001 and 20003.
constexpr int rowTag(int quality, RowPart part) {
    return (quality + 1) * 10000 + static_cast<int>(part);
}

}  // namespace

bool OneKeySellLayer::init() {
    if (!ZupLayer::init()) return false;
    showModal(kBulkSellTag);
    addDimmer(-100, kDeepDimmerColor);

    Node* view = rootNode->part("scrollView");
    itemBoxLayer = view->add(ItemBoxLayer::create());
    itemBoxLayer->setMaxColumn(7);
    itemBoxLayer->setViewSizeAndItemSize(view->size(), {100, 100});
    itemBoxLayer->setMinRow(3);

    onButton(rootNode->part<Button>("closeButton"), [this] { closeLayer(); });
    outlineTexts(rootNode, {"oneKeySellBtn/buttonText"});
    onButton(rootNode->part<Button>("oneKeySellBtn"), [this] { onSellAllClick(); });
    bindToggle(rootNode->part<CheckBox>("equipCheckBox"), kindMask, kSellEquipment);
    bindToggle(rootNode->part<CheckBox>("petCheckBox"), kindMask, kSellPets);
    // The layout decides how many qualities are offered. The loop stops at the first missing tag,
    // so the tags must run on without a gap.
    for (int quality = 0; auto* box = rootNode->child<CheckBox>(rowTag(quality, RowPart::CheckBox));
         ++quality) {
        bindToggle(box, qualityMask, qualityBit(quality));
    }
    refreshItems();
    return true;
}

void OneKeySellLayer::bindToggle(CheckBox* box, int& mask, int bit) {
    // The box must start in step with the mask, because the handler below flips the bit without
    // asking for the box's state.
    box->setSelected(mask & bit);
    // The handler keeps a reference to the mask, so callers must pass one that lives as long as
    // the box, such as a member.
    box->onChange([this, &mask, bit](CheckBox*) {
        mask ^= bit;
        refreshItems();
    });
}

void OneKeySellLayer::refreshItems() {
    const std::vector<ItemDB*> items = itemsForSale(kindMask, qualityMask);
    itemBoxLayer->addItemBoxs(items);

    // Row ids are kept instead of pointers, because the sale looks each item up again.
    sellItemIds_.clear();
    int totalSellGold = 0;
    for (const ItemDB* item : items) {
        sellItemIds_.push_back(item->id);
        totalSellGold = addSaturating(totalSellGold, ItemDBData::getSellPrite(item));
    }
    rootNode->part<Label>("totalGoldText")->setText(std::to_string(totalSellGold));

    const auto petCount = std::ranges::count(items, kGoodsPet, &ItemDB::type);
    // Whatever is not a pet counts as armour here: nine items with two pets show 7 and 2.
    rootNode->part<Label>("equipText")->setText(localized("Armor %d", std::ssize(items) - petCount));
    rootNode->part<Label>("petText")->setText(localized("pet %d", petCount));
    for (int quality = 0; auto* count = rootNode->child<Label>(rowTag(quality, RowPart::Count)); ++quality) {
        count->setText(std::to_string(std::ranges::count(items, quality, &ItemDB::quality)));
    }
}

void OneKeySellLayer::onSellAllClick() {
    if (sellItemIds_.empty()) {
        return LogManager::getInstance()->pushLog(localized("Please choose goods you want to sell"),
                                                  kColorWarning);
    }
    // A second finger can close the popup under the dialog.
    const auto confirmed = [self = Weak(this)] {
        if (self) self->onSellConfirmed();
    };
    TipsDialogLayer::ask(localized("Re-confirm"), localized("Do you want to sell all goods?"), confirmed)
        ->startAction(winSize.center());
}

void OneKeySellLayer::onSellConfirmed() {
    // Once a sale has succeeded the flag stays set, even if a later one fails.
    isSold |= sellItems(sellItemIds_, winSize.center());
    refreshItems();
}

void OneKeySellLayer::closeLayer() {
    // Runs before the closing starts, as the callback is handed this layer.
    if (callback) callback(this, isSold);
    closeWithSound();
}

void OneKeySellLayer::onTouchEnded(const Touch& touch) {
    // Goes through `closeLayer` so that a touch outside also reports the sales.
    if (!rootNode->part("bgImageView")->covers(touch.location)) closeLayer();
}
