// The hero panel's item cards: comparing, wearing, using and selling.
#include "GameClass/Community/Heroes/Gear.h"
#include "GameClass/Community/Heroes/RolePanelLayer.h"
#include "GameClass/Community/Workshop/BuildSubLayer.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/HubView.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Widgets/ItemBoxLayer.h"
#include "GameClass/Widgets/TipsDialogLayer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// Cards hang on the running scene, not on this panel, and share one tag, so this finds a bag card
// and a worn card alike.
Node* anyCard() {
    return director().runningScene()->child(kItemDetailTag);
}

// Loops because two cards can be open at once under the same tag.
void closeCards() {
    while (Node* card = anyCard()) card->remove();
}

/// Makes the two cards one modal, which a touch outside both closes.
void pairCards(ItemDetailLayer* bagCard, const Weak<ItemDetailLayer>& wornCard) {
    // The worn card is held weakly, as it may be removed alone; the bag card carries this listener
    // itself.
    const auto closeIfOutside = [bagCard, wornCard](const Touch& touch) {
        if (bagCard->isUnder(touch) || (wornCard && wornCard->isUnder(touch))) return;
        playCloseOrReturnSound();
        closeCards();
    };
    // The worn card stops handling touches, leaving the bag card's listener to decide for both.
    wornCard->setEnableEvent(false);
    bagCard->listen({.began = [](const Touch&) { return true; }, .ended = closeIfOutside});
}

void useGoods(const ItemDB& goods) {
    HubView* hub = HubView::running();
    // Any goods other than the refine stone lead to the inherit page.
    if (hub) hub->showPanel(kPanelBuild, goods.baseID == kItemIdRefineStone ? kBuildStrength : kBuildInherit);
}

}  // namespace

void RolePanelLayer::openBagItem(int place, int button) {
    // If a card is already open, no other is opened and `place` goes unused; the button press
    // below goes to the bag card that is there.
    if (!anyCard()) {
        const auto& boxes = bagItemBoxLayer->getItemBoxsVector();
        // Places count from 1: with four boxes, 4 opens the last one and 5 does nothing.
        if (place > std::ssize(boxes)) return;
        selectItemCallback(boxes[place - 1], boxes[place - 1]->getItemDB());
    }
    // The card must still exist and still be attached before its button is pressed. A `button` of
    // 0 only opens the card.
    if (button > 0 && bagItemDetailLayer && bagItemDetailLayer->parent()) {
        bagItemDetailLayer->setItemCallback(button);
    }
}

void RolePanelLayer::closeItemCards() {
    closeCards();
}

void RolePanelLayer::selectItemCallback(ItemBox* box, ItemDB* item) {
    closeCards();
    // Forgets the former worn card, so that the new card's actions cannot reach it when this item
    // has no counterpart.
    equipItemDetailLayer = nullptr;
    item->showDetailBtns = true;
    ItemDetailLayer* card = bagItemDetailLayer = ItemDetailLayer::create(box);
    if (!card) return;

    card->setName("bagCard");
    const bool goods = item->type == kGoodsProp;
    if (goods) {
        card->setAutoPosition();
    } else {
        card->setEnableBlackBg();
        card->setRightPosition();
    }
    // The button types are bits: gear offers two at once, and for that reason `onBagDetailAction`
    // tests with `&`.
    card->setItemDetailBtnType(goods ? kItemDetailBtnUse : kItemDetailBtnSell | kItemDetailBtnEquip);
    card->callback = [this](_ItemDetailBtnType button, ItemDB* shown) { onBagDetailAction(button, *shown); };

    // Goods have no slot, so `wornItem` gives null and their card stands alone.
    const ItemDB* worn = wornItem(*currentRoleDB, item->type);
    if (worn && openWornCard(*worn)) pairCards(card, equipItemDetailLayer);
}

void RolePanelLayer::showItemDBDetailLayer(const ItemDB* worn) {
    if (!worn) return;
    closeCards();
    if (ItemDetailLayer* card = openWornCard(*worn)) card->setEnableBlackBg();
}

ItemDetailLayer* RolePanelLayer::openWornCard(const ItemDB& worn) {
    // The flag is set on a copy, which leaves the caller's row unchanged.
    ItemDB shown = worn;
    shown.showDetailBtns = true;
    ItemDetailLayer* card = equipItemDetailLayer = ItemDetailLayer::create(&shown);
    if (!card) return nullptr;

    card->setName("wornCard");
    card->setLeftPosition();
    card->setItemDetailBtnType(kItemDetailBtnUnequip);
    card->callback = [this](_ItemDetailBtnType button, ItemDB* item) {
        // The item is already in its slot, so the toggle behind `equipItem` takes it off.
        if (button == kItemDetailBtnUnequip) equipItem(item->id);
    };
    return card;
}

void RolePanelLayer::onBagDetailAction(int button, const ItemDB& item) {
    if (button & kItemDetailBtnSell) {
        sellItem(item.id);
        // The sale has only been asked about at this point and the worn card stays, so it gets its
        // own dark background and the events that `pairCards` switched off.
        if (!equipItemDetailLayer) return;
        equipItemDetailLayer->setEnableBlackBg();
        equipItemDetailLayer->setEnableEvent(true);
        return;
    }

    // Without the bag item's card, nothing would close its partner.
    if (equipItemDetailLayer) equipItemDetailLayer->remove();
    if (button & kItemDetailBtnEquip) {
        equipItem(item.id);
    } else if (button & kItemDetailBtnUse) {
        useGoods(item);
    }
}

void RolePanelLayer::equipItem(int itemId) {
    const ItemDB* item = ItemDBData::sharedInstance()->getItemByID(itemId);
    if (!item) return;
    // Also applies when a piece is taken off, since both directions come through here.
    if (UserDBData::sharedInstance()->userDB->level < item->LV) {
        return LogManager::getInstance()->pushLog(localized("Equiped failed,Level is not enough!"),
                                                  kColorPlain);
    }

    RoleDBData* roles = RoleDBData::sharedInstance();
    // Read before the change, as the effect below compares it with the value afterwards.
    const int before = roles->getRoleFighting(currentRoleDB);
    if (!toggleWorn(*currentRoleDB, *item)) return;
    // Reloads the figure, slots, attributes and bag in one go.
    selectTabarItemCallback(tabar->currentTag);
    showFightingChangeEffect(before, roles->getRoleFighting(currentRoleDB));
}

// Takes an id because the answer comes later, when the item may be gone; `sellItems` then looks it
// up afresh.
void RolePanelLayer::sellItem(int itemId) {
    const ItemDB* item = ItemDBData::sharedInstance()->getItemByID(itemId);
    const Item_t* base = item ? ConfigManager::sharedInstance()->getItemConfigByID(item->baseID) : nullptr;
    // Nothing is asked for an item that is missing, has no configuration or is being worn.
    if (!base || ItemDBData::isEquipItem(item)) return;

    const std::string question =
        localized("Do you want to sell %s with %d Gold?", base->name, ItemDBData::getSellPrite(item));
    const auto sell = [this, itemId] {
        if (sellItems({itemId}, winSize.center())) setBagType(bagType);
    };
    TipsDialogLayer::ask(localized("Re-confirm"), question, sell)->startAction(winSize.center());
}
