/*
 * Lets the player choose a source and a target, pick gold or stones as payment, and pass the runes
 * on. Items arrive through setData, which offers them for the free side; tapping a side's box
 * empties it again. Every change of the pair ends in updateItem, which redraws both sides, the
 * price and the chance, and marks the pair in the bag. The button leads through buttonClick to
 * equipBuild, which checks the payment before inheritRunes does the exchange.
 */
#include "GameClass/Community/Workshop/InheritLayer.h"

#include "GameClass/Community/Workshop/EquipBuildBagLayer.h"
#include "GameClass/Community/Workshop/InheritDialogLayer.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/TipsDialogLayer.h"

using namespace engine;

bool InheritLayer::init(EquipBuildBagLayer* bag) {
    if (!ZupLayer::init()) return false;
    bagLayer = bag;
    preItemBox = addPairBox("pre", preItemDB);
    nextItemBox = addPairBox("next", nextItemDB);
    stoneNode = rootNode->part("stoneNode");
    coinNode = rootNode->part("coinNode");
    showStoneIcon(stoneNode->part<Sprite>("stoneSprite"), kItemIdInheritStone);

    goinCoinCheckBox = rootNode->part<CheckBox>("goinCoinCheckBox");
    stoneCheckBox = rootNode->part<CheckBox>("stoneCheckBox");
    for (CheckBox* box : {goinCoinCheckBox, stoneCheckBox}) {
        // Both boxes share this handler: a change of either one flips the payment, and
        // setInheritType then sets both, so that exactly one is selected.
        box->onChange([this](CheckBox*) {
            setInheritType(inheritType == kInheritByGold ? kInheritByStones : kInheritByGold);
        });
    }
    auto* strengthBtn = rootNode->part<Button>("strengthBtn");
    onButton(strengthBtn, [this] { buttonClick(); });
    outlineTexts(strengthBtn, {"buttonText"});
    return true;
}

// The handler keeps a reference to `chosen` beyond this call, so it must be a field of this layer
// and not a local variable.
ItemBox* InheritLayer::addPairBox(const std::string& side, StoredItem& chosen) {
    ItemBox* box = addItemBoxAt(rootNode, side + "Node", side + "ItemBox");
    box->callback = [this, &chosen](ItemBox*, ItemDB*) {
        chosen = {};
        updateItem();
    };
    return box;
}

void InheritLayer::setData(const ItemDB* item) {
    // The item handed in can be a box's copy. It is exchanged for the stored one first, because
    // offer compares addresses and keeps the pointer.
    if (const ItemDB* stored = StoredItem(item)) offer(*stored);
    updateItem();
}

// Fills the source first and then the target; if the source alone was emptied, the next item
// becomes the source again. The order of the checks matters: an item already chosen is ignored
// silently, even when both sides are taken. A source must have at least one rune, while a target
// may have none.
void InheritLayer::offer(const ItemDB& item) {
    if (&item == preItemDB || &item == nextItemDB) return;
    if (preItemDB && nextItemDB) return pushText("It is full,can not push in.", kColorPlain);
    const ItemDB* other = preItemDB ? preItemDB : nextItemDB;
    if (other && other->type != item.type)
        return pushText("Only same type equip can be inherited", kColorPlain);
    if (!preItemDB && item.promoteLV == 0) return pushText("Not level,not be inherited", kColorPlain);
    (preItemDB ? nextItemDB : preItemDB) = &item;
}

const STTransfer* InheritLayer::transferData() const {
    return preItemDB ? transferFor(*preItemDB) : nullptr;
}

void InheritLayer::updateItem() {
    showSide("pre", preItemBox, preItemDB);
    showSide("next", nextItemBox, nextItemDB);

    // Without a source, or with one that has no runes left, there is no record, and the empty one
    // shows a price of zero.
    const STTransfer price = transferData() ? *transferData() : STTransfer{};
    const int held = preItemDB ? stonesHeld(kItemIdInheritStone) : 0;
    showGoldPrice(coinNode->part<Label>("costGoldText"), price.cost);
    showStonePrice(stoneNode, held, price.stoneCount);
    // The chance depends on the source as well as on the payment, so it has to be worked out again
    // even though the type stays the same.
    setInheritType(inheritType);
    bagLayer->setMaskItemBox({preItemDB, nextItemDB});
}

void InheritLayer::showSide(const std::string& side, ItemBox* box, const ItemDB* item) {
    box->setItemDB(item);
    showItemName(rootNode->part<Label>(side + "NameText"), item);
    rootNode->part<Label>(side + "StrLvText")
        ->setText(item ? localized("Strength Level:%d/12", item->promoteLV) : "");
    rootNode->part(side + "HintText")->setVisible(!item);
}

void InheritLayer::setInheritType(KInheritType type) {
    inheritType = type;
    const bool byGold = type == kInheritByGold;
    goinCoinCheckBox->setSelected(byGold);
    stoneCheckBox->setSelected(!byGold);
    coinNode->setVisible(byGold);
    stoneNode->setVisible(!byGold);
    const STTransfer* transfer = transferData();
    rootNode->part<Label>("rateText")->setText(format("%d%%", transfer ? inheritChance(*transfer, type) : 0));
}

// With both sides empty, the message is the one for the missing source.
bool InheritLayer::checkPairChosen() const {
    if (preItemDB && nextItemDB) return true;
    pushText(preItemDB ? "Specify inherite" : "Specify inherited", kColorPlain);
    return false;
}

void InheritLayer::buttonClick() {
    if (!checkPairChosen()) return;
    // The move overwrites the target's runes, so a target with more of them needs the player's
    // consent: a +3 source asks before replacing a +5 target, but +5 on +5 goes ahead.
    if (preItemDB->promoteLV >= nextItemDB->promoteLV) return equipBuild();
    TipsDialogLayer::ask(localized("Tips"), localized("Ensure high-level equip inherite low-level equip"),
                         [this] { equipBuild(); });
}

void InheritLayer::equipBuild() {
    // This can run later, from the confirmation's callback, or be called directly, so it does not
    // rely on the check in buttonClick.
    if (!checkPairChosen()) return;
    const STTransfer* transfer = transferData();
    if (!transfer) return pushText("Not level,not be inherited", kColorPlain);
    if (inheritType == kInheritByGold && !checkUserEnoughGold(transfer->cost)) return;
    if (inheritType == kInheritByStones && stonesHeld(kItemIdInheritStone) < transfer->stoneCount) {
        return pushText("Stone no enough,inherite failed.", kColorWarning);
    }

    // A failed roll also gives a result, and its losses are shown. Only an exchange that did not
    // go through gives none, and then the display stays as it is.
    if (const auto result = inheritRunes(*preItemDB, *nextItemDB, *transfer, inheritType)) {
        InheritDialogLayer::create(*nextItemDB, *result);
        // The source has no runes now, so its level, the price and the chance all drop to zero.
        updateItem();
    }
}
