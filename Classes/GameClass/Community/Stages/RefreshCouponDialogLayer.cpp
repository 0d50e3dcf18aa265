/*
 * Shows the price of one more entry and the coupons in the bag, and on confirmation buys the entry
 * and opens the copy. ensure() checks the day's entries again, pays through buyEntry() only if
 * none is left, and stops with the dialog still open when the payment fails.
 */
#include "GameClass/Community/Stages/RefreshCouponDialogLayer.h"

#include "GameClass/Community/Stages/CopyDetailLayer.h"
#include "GameClass/Community/Stages/SpecialEntries.h"
#include "GameClass/Config/CopyConfig.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Tools/SDKManager.h"
#include "GameClass/Widgets/Gestures.h"

using namespace engine;

bool RefreshCouponDialogLayer::init(Copy_t* wanted) {
    if (!ZupLayer::init()) return false;
    copy = wanted;
    showModal(kExtraEntryTag);
    addDimmer();

    auto* closeButton = rootNode->part<Button>("closeButton");
    closeButton->setAnchor({1, 1});
    closeButton->setPosition(winSize.center() - Vec2{10, 30});
    for (Button* button : {closeButton, rootNode->part<Button>("cancelButton")}) {
        onButton(button, [this, button] { shrinkAway(button); });
    }
    onButton(rootNode->part<Button>("ensureButton"), [this] { ensure(); });

    rootNode->part<Label>("tipsText")
        ->setText(localized("Do you want to enter copy with %d Coupon?", copy->couponsPerTimes));
    rootNode->part<Label>("countText")->setText(std::to_string(couponsHeld()));
    return true;
}

void RefreshCouponDialogLayer::ensure() {
    // If midnight has passed while the dialog stood open, the new day's entries are free.
    const bool pays = !readTodaysEntries(*copy);
    if (pays && !buyEntry()) return;
    CopyDetailLayer::openSpecial(copy, winSize.center());
    if (callback) callback(true);
    // Comes after the last use of a member, since the dialog may be gone afterwards; pays is a
    // local.
    remove();
    if (pays) SDKManager::getInstance()->staticsEvent(kStaticsAction, "1");
}

bool RefreshCouponDialogLayer::buyEntry() {
    // With a price of 5 and 3 held, the player gets the message and nothing is taken.
    if (couponsHeld() < copy->couponsPerTimes) {
        LogManager::getInstance()->pushLog(localized("No enough Coupon,please buy it firstly!"),
                                           kColorWarning);
        return false;
    }
    return buyExtraEntry(*copy);
}
