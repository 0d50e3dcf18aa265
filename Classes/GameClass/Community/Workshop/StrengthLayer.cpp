/*
 * Shows the selected item with the sum of its runes, and enchants it for gold. The item is kept as
 * a StoredItem, so each use reads the current record. Selecting an item and finishing an enchant
 * both lead to updateItem, which rebuilds the rune list and then refreshes the texts, the price
 * and the refine part from it.
 */
#include "GameClass/Community/Workshop/StrengthLayer.h"

#include "GameClass/Config/Localized.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/ItemText.h"
#include "GameClass/Widgets/UpgradeEffect.h"

using namespace engine;

bool StrengthLayer::init() {
    if (!ZupLayer::init()) return false;
    strengthNode = rootNode->part("strengthNode");
    itemBox = addItemBoxAt(strengthNode, "preNode", "itemBox");
    strengthBtn = strengthNode->part<Button>("strengthBtn");
    initButton(strengthBtn, [this] { equipBuild(); });
    initSophistication();
    return true;
}

// The action runs on release only; the other phases just change how the button looks.
void StrengthLayer::initButton(Button* button, std::function<void()> action) {
    outlineChildTexts(button);
    button->onTouch([action = std::move(action)](Widget* sender, TouchPhase phase) {
        showButtonPress(sender, phase);
        if (phase == TouchPhase::Ended) action();
    });
}

void StrengthLayer::setData(const ItemDB* item) {
    // Both sides are compared as stored records, so a copy of the selected item counts as the same
    // item and keeps its locks. Null does not clear the selection, it only refreshes the panel.
    if (item && StoredItem(item) != itemDB) {
        lockMap.clear();
        itemDB = item;
    }
    updateItem();
}

// The order matters: propertyDatas must be filled before showAttributes sums it, and
// showAttributes sets attrName, which the cards made by updateSophistication print.
void StrengthLayer::updateItem() {
    const ItemDB* item = itemDB;
    propertyDatas = item ? runesOf(*item) : std::vector<_StrPropertyData>{};
    itemBox->setItemDB(item);
    showItemName(strengthNode->part<Label>("nameText"), item);
    showAttributes(item);

    const bool completed = propertyDatas.size() == kEnhanceSlotCount;
    strengthBtn->setEnabled(!completed);
    strengthBtn->part<Label>("buttonText")->setText(localized(completed ? "Completed" : "Enchant"));
    const STStrength* nextStrength = item ? nextEnchant(*item) : nullptr;
    showGoldPrice(strengthNode->part<Label>("costGoldText"), nextStrength ? nextStrength->cost : 0);
    updateSophistication();
}

void StrengthLayer::showAttributes(const ItemDB* item) {
    int base = 0;
    if (item) {
        attrName = runeAttributeName(*item);
        if (const auto lines = baseAttributes(*item); !lines.empty()) base = lines.front().value;
    }
    // Percentages and flat values are summed separately. Runes of 5% and 10 points, and of 3% and
    // 20 points, show as +8% and +30.
    int percent = 0;
    int flat = 0;
    for (const _StrPropertyData& rune : propertyDatas) {
        percent += rune.percent;
        flat += rune.addValue;
    }

    const std::pair<const char*, std::string> texts[] = {
        {"strengthLvText", localized("Strength Level:%d/12", propertyDatas.size())},
        {"baseText", format("%s%s:%d", attrName, localized("Base"), base)},
        {"proPercentText", format("%s+%d%%", attrName, percent)},
        {"proAddText", format("%s+%d", attrName, flat)},
    };
    for (const auto& [name, text] : texts) strengthNode->part<Label>(name)->setText(item ? text : "");
    strengthNode->part("emptyText")->setVisible(!item);
}

// Checks the item and the next step itself and does not rely on the button being disabled. The
// effect and the refresh follow only when enchantItem succeeds, so a refused enchant leaves the
// panel as it was.
void StrengthLayer::equipBuild() {
    ItemDB* item = itemDB;
    if (!item) return pushText("Specify the item", kColorWarning);
    const STStrength* nextStrength = nextEnchant(*item);
    if (!nextStrength) return pushText("Completed Enchant", kColorWarning);
    if (!checkUserEnoughGold(nextStrength->cost) || !enchantItem(*item, *nextStrength)) return;
    showStrengthEffect();
    updateItem();
}

void StrengthLayer::showStrengthEffect() {
    showUpgradeEffect(strengthNode, itemBox->position(), "res/Panel/MainPanel/effect_strength.png");
    AudioResource::shareAudioResource()->playEffect("mp3/build_sound");
}
