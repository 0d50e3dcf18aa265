/*
 * Draws one tab's goods on reusable cards and handles buying them or paying for new ones. Tab
 * presses, purchases, paid refreshes and the one-second tick all end in `setEquipType`, which
 * reads each slot afresh and updates the cards. `equipType` selects both the slots and the refresh
 * price, so it has to be set before either is looked up. `skipFlip` applies to a single redraw:
 * whoever wants an instant change sets it just before, and the redraw clears it.
 */
#include "GameClass/Community/Market/ChestPanelLayer.h"

#include <algorithm>

#include "GameClass/Community/Market/MarketCard.h"
#include "GameClass/Config/ItemConfig.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/TipsDialogLayer.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// By tab, from 1.
constexpr std::array refreshPrices{1000, 300, 1000, 200};
// `showPanel` accepts links up to this tab, although there is a price for a fourth, which a tab
// button can still select.
constexpr int kLastLinkedTab = 3;
constexpr float kCardPitch = 260;
constexpr int kSoldOutColor = 4;

}  // namespace

bool ChestPanelLayer::init(_PanelData* data) {
    if (!MainPanelLayer::init(data) || !rootNode) return false;
    timeText = rootNode->part<Label>("timeText");
    tipsText = rootNode->part("tipsText");
    refreshBtn = rootNode->part<Button>("refreshBtn");
    onButton(refreshBtn, [this] { payForRefresh(); });

    tabButtons = taggedChildren<Button>(rootNode);
    for (Button* button : tabButtons) {
        outlineTexts(button, {"buttonText"});
        onButton(button, [this, tab = button->tag() - kTabTagBase] { selectTabarItemCallback(tab); });
    }
    for (int i = 0; i < kCardCount; ++i) {
        cardNodes[i] = rootNode->part("contentNode")->add(MarketCard::create([this, i] { askToBuy(i); }));
        cardNodes[i]->setName(format("card%d", i + 1));
        cardNodes[i]->setX(kCardPitch * static_cast<float>(i));
    }

    // The panel slides in before `showPanel` runs.
    skipFlip = true;
    setEquipType(equipType);
    tick();
    timers().every("ChestPanelLayer", 1.0f, [this] { tick(); });
    return true;
}

void ChestPanelLayer::showPanel(_PanelData* data) {
    const int asked = data->subIds[0];
    const bool known =
        expect(asked >= 0 && asked <= kLastLinkedTab, "ChestPanelLayer::showPanel no such tab");
    // The redraw in `init` has used up the flag, so it is set again for the redraw that follows.
    skipFlip = true;
    selectTabarItemCallback(known && asked != 0 ? asked : currentTabId);
}

void ChestPanelLayer::selectTabarItemCallback(int tab) {
    // Keeps the price index valid: 0 becomes tab 1, and 9 becomes tab 4.
    currentTabId = std::clamp<int>(tab, 1, refreshPrices.size());
    setEquipType(currentTabId);
    markTabs(tabButtons, currentTabId);
}

void ChestPanelLayer::setEquipType(int tab) {
    equipType = tab;
    refreshBtn->part<Label>("buttonText")->setText(localized("refresh with %d gold", refreshPrices[tab - 1]));
    // Cleared here because this redraw already shows the new goods; left set, it would make `tick`
    // redraw every second.
    ItemDBData::sharedInstance()->isShopRefreshed = false;

    for (int i = 0; i < kCardCount; ++i) {
        const std::optional<Offer> offer = offerInSlot(slotOf(i));
        cardNodes[i]->setVisible(offer.has_value());
        if (offer && skipFlip) cardNodes[i]->show(*offer);
        if (offer && !skipFlip) cardNodes[i]->flipTo(*offer);
    }
    skipFlip = false;
    tipsText->setVisible(std::ranges::none_of(cardNodes, &Node::isVisible));
}

// Reads the slot again at the press instead of relying on what the card was last drawn with.
void ChestPanelLayer::askToBuy(int card) {
    const std::optional<Offer> offer = offerInSlot(slotOf(card));
    if (!offer) return;
    if (offer->isSoldOut()) return LogManager::getInstance()->pushLog(localized("Sell out!"), kSoldOutColor);
    if (!checkUserEnoughGold(offer->price)) return;

    const Node* button = cardNodes[card]->buyButton();
    // The answer comes after this method has returned, so the offer and the flight's starting
    // point are captured by value.
    const auto buy = [this, buyingGood = *offer, from = button->toWindow({20, 300})] {
        // The hourly restock may come while the player makes up their mind.
        if (!isStillOffered(buyingGood)) {
            return LogManager::getInstance()->pushLog(localized("Restocked,the good is gone!"),
                                                      kColorWarning);
        }
        if (!buyOffer(buyingGood, from)) return;
        // The bought card turns to sold out at once; without this all three cards would flip.
        skipFlip = true;
        setEquipType(equipType);
    };
    const std::string question =
        localized("Do you want to buy %s with %d Gold?", offer->base->name, offer->price);
    TipsDialogLayer::ask(localized("Re-confirm"), question, buy)->startAction(button->boxInWindow().center());
}

// Renews only the tab on show. On tab 2 `slotOf(0)` is (2 - 1) * 3 + 0 + 1 = 4, so slots 4 to 6
// are redrawn for 300 gold.
void ChestPanelLayer::payForRefresh() {
    const int price = refreshPrices[equipType - 1];
    if (checkUserEnoughGold(price) && buyRestock(slotOf(0), kCardCount, price)) setEquipType(equipType);
}

void ChestPanelLayer::tick() {
    if (ItemDBData::sharedInstance()->isShopRefreshed) setEquipType(equipType);

    const UserDB* user = UserDBData::sharedInstance()->userDB;
    const int left = kRestockSeconds - (static_cast<int>(user->runTime) - user->shopTime);
    // With 3725 seconds left this gives " 1:02:05". Once the time is up, the label keeps its last
    // text until `shopTime` moves on.
    if (left > 0) timeText->setText(format("%2d:%02d:%02d", left / 3600, left / 60 % 60, left % 60));
}
