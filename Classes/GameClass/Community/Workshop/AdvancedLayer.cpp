/*
 * Shows the chosen item beside a preview one quality higher, with the stones and gold that step
 * costs, and carries the step out. updateItem redraws everything from itemDB and runs after a new
 * choice, an advance or a visit to the stone shop. When stones are lacking, equipBuild turns to
 * offerCompounding, which writes the errand into the PendingAdvance shared with the workshop panel
 * and opens compounding. After a successful advance the main attribute counts up from its old
 * value to the new one on a timer.
 */
#include "GameClass/Community/Workshop/AdvancedLayer.h"

#include <algorithm>

#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/Community/Workshop/Rules/Advancing.h"
#include "GameClass/Community/Workshop/Rules/BagOrder.h"
#include "GameClass/Community/Workshop/Rules/Compounding.h"
#include "GameClass/Community/Workshop/StoneShopDialogLayer.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/HubView.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Widgets/ItemText.h"
#include "GameClass/Widgets/TipsDialogLayer.h"
#include "GameClass/Widgets/UpgradeEffect.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr const char* kCountTimer = "AdvancedLayer12";
constexpr Color kAffordableColor{97, 134, 93};
constexpr Color kMainLineColor{181, 209, 230};
constexpr Color kGainColor{127, 151, 63};

/// The fighting power of the hero who wears the item; 0 when nobody does.
int wearerPower(const ItemDB* item) {
    // Gives the power of the first hero found wearing the item. The 0 for an unworn item makes
    // equipBuild skip the power effect.
    RoleDBData* roles = RoleDBData::sharedInstance();
    for (const RoleDB* role : {roles->role1, roles->role2, roles->role3}) {
        if (std::ranges::count(wornItems(*role), item) > 0) return roles->getRoleFighting(role);
    }
    return 0;
}

}  // namespace

bool AdvancedLayer::init(PendingAdvance* pending) {
    if (!ZupLayer::init()) return false;
    pending_ = pending;
    outlineChildTexts(rootNode);
    preItemBox = addItemBoxAt(rootNode, "preNode", "preItemBox");
    nextItemBox = addItemBoxAt(rootNode, "nextNode", "nextItemBox");
    // The right box takes no events because it shows a preview put together in updateItem, not an
    // item the player owns.
    nextItemBox->enableEvent(false);
    preLabelNode = rootNode->part("preLabelNode");
    nextLabelNode = rootNode->part("nextLabelNode");
    preLabel = rootNode->part<Label>("preLabel");

    strengthBtn = rootNode->part<Button>("strengthBtn");
    onButton(strengthBtn, [this] { equipBuild(); });
    outlineTexts(strengthBtn, {"buttonText"});
    onButton(rootNode->part<Button>("addBtn"), [this] { openStoneShop(); });
    return true;
}

void AdvancedLayer::setData(const ItemDB* item) {
    // While an errand names a stone, the item chosen before it wins over the one passed in, so the
    // player returns to the advance that lacked stones. With no earlier item the passed one is
    // taken even then.
    const bool returning = pending_->_pendingAdvanceStone && itemDB;
    if (item && !returning) itemDB = item;
    updateItem();
}

const STAdvanced_t* AdvancedLayer::shownRecord() const {
    if (!itemDB) return nullptr;
    const STAdvanced_t* nextAdvanced = nextAdvance(*itemDB);
    return nextAdvanced ? nextAdvanced : findRecord(workshopTable().advanced, itemDB->quality);
}

void AdvancedLayer::updateItem() {
    const ItemDB* item = itemDB;
    if (item && !expect(ConfigManager::sharedInstance()->getItemConfigByID(item->baseID),
                        "AdvancedLayer::updateItem no item Data")) {
        return;
    }
    // No next record means the top quality. The preview then stays equal to the item, so the gain
    // reads +0. Otherwise it is a copy with only the quality raised, and the real item is
    // untouched.
    const bool isMaxQuality = item && !nextAdvance(*item);
    ItemDB preview = item ? *item : ItemDB{};
    if (!isMaxQuality) ++preview.quality;

    preItemBox->setItemDB(item);
    nextItemBox->setItemDB(item ? &preview : nullptr);
    showNameAndQuality(rootNode->part<Label>("preText"), item);
    showNameAndQuality(rootNode->part<Label>("nextText"), item ? &preview : nullptr);
    showAttributes(item ? *item : ItemDB{}, preview);
    showPrice();

    strengthBtn->setEnabled(!isMaxQuality);
    strengthBtn->setHighlighted(isMaxQuality);
    strengthBtn->setGrey(isMaxQuality);
    rootNode->part("emptyText")->setVisible(!item);
    rootNode->part("tipsText")->setVisible(item && !isMaxQuality);
    rootNode->part("tipsText2")->setVisible(isMaxQuality);
}

void AdvancedLayer::showPrice() {
    // With no record to show, the price falls back to the first stone, so the icon and labels
    // still have something to draw.
    const STAdvanced_t record = shownRecord() ? *shownRecord() : STAdvanced_t{.item = kItemIdStoneFirst};
    showStoneIcon(rootNode->part<Sprite>("stoneSprite"), record.item);
    showStonePrice(rootNode, stonesHeld(record.item), record.stoneCount, kAffordableColor);
    showGoldPrice(rootNode->part<Label>("costGoldText"), record.price, kAffordableColor);
    if (itemDB && nextAdvance(*itemDB)) return;

    // Nothing is due, so nothing is lacking.
    for (const char* name : {"stoneCurrentText", "costGoldText"}) {
        rootNode->part<Label>(name)->setColor(kAffordableColor);
    }
}

void AdvancedLayer::showAttributes(const ItemDB& item, const ItemDB& preview) {
    // A count-up from an earlier advance may still be running. Left alone, it would go on
    // rewriting the label for the new item, and its enlarged, coloured look would stay, so the
    // timer, actions, scale and colour are all reset first.
    timers().stop(kCountTimer);
    preLabel->stopActions();
    preLabel->setScale(1);
    preLabel->setColor(kMainLineColor);
    preLabelNode->removeChildren();
    nextLabelNode->removeChildren();
    createPropertyLabels(preLabelNode, item);

    const std::optional<AttributeLine> main = mainAttribute(item);
    preLabel->setVisible(main.has_value());
    countTarget = main ? main->value : 0;
    showMainLine(countTarget);
    if (!main) return;
    const int gain = mainAttribute(preview)->value - main->value;
    addText(nextLabelNode, format("+%d", gain), {40, 10}, {.size = 22, .color = kGainColor, .outline = 3})
        ->setName("gainText");
}

void AdvancedLayer::showMainLine(int value) {
    countValue = value;
    const std::optional<AttributeLine> main = itemDB ? mainAttribute(*itemDB) : std::nullopt;
    if (main) preLabel->setText(format("%s: +%d", main->name, value));
}

void AdvancedLayer::createPropertyLabels(Node* node, const ItemDB& item) {
    Vec2 position{-35, -28};
    for (const AttributeLine& line : extraAttributes(item)) {
        addText(node, line.text(), position, {.outline = 3, .anchor = {0, 0.5f}});
        position.y -= 24;
    }
}

void AdvancedLayer::equipBuild() {
    ItemDB* item = itemDB;
    const STAdvanced_t* nextAdvanced = item ? nextAdvance(*item) : nullptr;
    if (!nextAdvanced) return;
    if (missingStones(*nextAdvanced) > 0) return offerCompounding(*nextAdvanced);

    // The power and the shown value are read before advanceItem changes the item; afterwards there
    // would be nothing to compare with. Gold is checked first in the condition below, so a player
    // who is short of it keeps the item as it was.
    const int oldPower = wearerPower(item);
    const int oldValue = countTarget;
    if (!checkUserEnoughGold(nextAdvanced->price) || !advanceItem(*item, *nextAdvanced)) return;
    if (oldPower > 0) showFightingChangeEffect(oldPower, wearerPower(item));
    updateItem();
    // This has to follow updateItem, which sets countTarget to the new value and stops the timer.
    // The effect then puts the old value back on the label and starts counting.
    showAdvancedEffect(oldValue);
    if (callback) callback(true);
}

void AdvancedLayer::offerCompounding(const STAdvanced_t& step) {
    const PendingAdvance errand{ItemDBData::sharedInstance()->getItemByBaseID(step.item),
                                missingStones(step)};
    if (!errand._pendingAdvanceStone) return;
    const std::string stone = itemName(step.item);
    // With 3 stones missing and only 2 makeable, compounding could not finish the errand, so the
    // shortage is just logged. With 3 or more makeable the player is asked.
    if (makeableStones(step.item) < errand._pendingAdvanceCount) {
        return LogManager::getInstance()->pushLog(localized("Advanced failed,No enough %s", stone),
                                                  kColorWarning);
    }
    TipsDialogLayer::ask(localized("Tips"), localized("No enough %s,Need to synthesis it?", stone),
                         [this, errand] {
                             // The errand is stored only on consent and only when there is a hub
                             // to show the panel. It must be in place before showPanel, because
                             // the compounding sub-panel reads it as it opens.
                             HubView* hub = HubView::running();
                             if (!hub) return;
                             *pending_ = errand;
                             hub->showPanel(kPanelBuild, kBuildCompound);
                         });
}

void AdvancedLayer::openStoneShop() {
    const STAdvanced_t* record = shownRecord();
    const ItemDB* stoneItemDB =
        record ? ItemDBData::sharedInstance()->getItemByBaseID(record->item) : nullptr;
    // The counts are redrawn whatever the shop reports.
    if (auto* shop = StoneShopDialogLayer::create(stoneItemDB))
        shop->callback = [this](bool) { updateItem(); };
}

void AdvancedLayer::showAdvancedEffect(int oldValue) {
    showUpgradeEffect(rootNode, nextItemBox->position(), "res/Panel/MainPanel/effect_advanced.png");
    showMainLine(oldValue);
    preLabel->setColor(kYellow);
    preLabel->run(scaleTo(0.05f, 1.4f));
    timers().every(kCountTimer, 0.02f, [this] { countUp(); });
}

void AdvancedLayer::countUp() {
    showMainLine(std::min(countValue + 1, countTarget));
    if (countValue < countTarget) return;
    timers().stop(kCountTimer);
    preLabel->stopActions();
    preLabel->run(scaleTo(0.2f, 1));
    preLabel->setColor(kWhite);
}
