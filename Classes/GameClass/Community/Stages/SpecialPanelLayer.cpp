/*
 * Builds a row of cards from the first chapter of the special difficulty and opens the copy whose
 * button is pressed. init makes the cards once; showPanel refreshes them and slides them in. enter
 * checks the level, then today's entries, and leads either to the copy or to the coupon dialog,
 * whose callback refreshes the cards again.
 */
#include "GameClass/Community/Stages/SpecialPanelLayer.h"

#include "GameClass/Community/Stages/CopyDetailLayer.h"
#include "GameClass/Community/Stages/RefreshCouponDialogLayer.h"
#include "GameClass/Community/Stages/SpecialEntries.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Widgets/Gestures.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

constexpr Size kCardSize{300, 420};

void setSpecialItemData(Node* card, Copy_t& copy) {
    // Comes first because it also updates the two counters shown below. With 2 daily entries, 1
    // bought and 2 used, the text is 2/3.
    const bool open = readTodaysEntries(copy);
    card->part<Label>("nameText")->setText(copy.name);
    card->part<Sprite>("imgSprite")->setPicture(copy.path);
    card->part<Label>("timesText")
        ->setText(format("%d/%d", copy.specialCopyUsed, copy.dailyCount + copy.specialCopyExtra));
    // Grey is only a colour: the button still works, so that enter() can offer an entry for
    // coupons.
    card->part<Label>("enterButton/buttonText")->setColor(open ? kWhite : kGrey);
}

}  // namespace

bool SpecialPanelLayer::init(_PanelData* data) {
    if (!MainPanelLayer::init(data) || !rootNode) return false;
    scrollView = rootNode->part<ScrollView>("scrollView");
    contentNode = scrollView->inner()->part("contentNode");

    Difficult_t* special = ConfigManager::sharedInstance()->getDiffiCultConfigByID(kSpecialDifficulty);
    // Without a chapter the row stays empty, but init still succeeds.
    if (expect(special && !special->chapters.empty(), "SpecialPanelLayer::init no special chapter")) {
        for (auto& [id, copy] : special->chapters.begin()->second.copies) addCard(copy);
    }
    scrollView->setInnerSize({kCardSize.width * static_cast<float>(specialItems.size()), kCardSize.height});
    return true;
}

void SpecialPanelLayer::addCard(Copy_t& copy) {
    Node* card = contentNode->add(loadLayout("zub/Panel/SpecialItem.zub"));
    card->setName(format("trial%d", copy.ID));
    card->setX(winSize.width);
    setSpecialItemData(card, copy);
    auto* button = card->part<Button>("enterButton");
    // The handler keeps a reference to the configured copy, so the configuration's copies must
    // stay in place while the panel lives.
    onButton(button, [this, &copy, button] { enter(copy, *button); });
    specialItems.push_back({card, &copy});
}

void SpecialPanelLayer::showPanel(_PanelData* /*data*/) {
    updateItems();
    // The cards wait just beyond the right edge, which holds only while the row is at its start.
    scrollView->setOffset({});
    for (float place = 0; const Card& card : specialItems) {
        // Ends a slide still running from an earlier opening. The third card then waits 0.6 s and
        // moves to x = 600 in 0.2 s.
        card.node->stopActions();
        card.node->setPosition({winSize.width, 0});
        card.node->run(sequence(wait(place * 0.3f), moveTo(0.2f, {place * kCardSize.width, 0})));
        ++place;
    }
}

void SpecialPanelLayer::updateItems() {
    for (const auto& [card, copy] : specialItems) setSpecialItemData(card, *copy);
}

void SpecialPanelLayer::enter(Copy_t& copy, const Node& button) {
    if (UserDBData::sharedInstance()->userDB->level < copy.needLv) {
        return LogManager::getInstance()->pushLog(localized("Need Lv%d to enter", copy.needLv),
                                                  kColorWarning);
    }
    updateItems();  // Midnight may have passed since the panel was opened.
    if (readTodaysEntries(copy)) return CopyDetailLayer::openSpecial(&copy, button.boxInWindow().center());
    RefreshCouponDialogLayer::create(&copy)->callback = [this](bool) { updateItems(); };
}
