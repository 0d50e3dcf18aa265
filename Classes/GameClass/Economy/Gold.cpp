/*
 * Checks and changes the player's gold. The public calls reload the amount in memory from the
 * saved one before they use it, and queue a display only once the change has been stored, so a
 * failed read or write returns false with no gain shown.
 */
#include <utility>

#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Economy/Gains.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/HubView.h"
#include "GameClass/Tools/Saturate.h"
#include "GameClass/Tools/Storage/DataUtil.h"

namespace {

int& gold() {
    return UserDBData::sharedInstance()->userDB->gold;
}

bool refreshGold() {
    int& held = gold();
    const std::optional<int> saved = DataUtil::getUserDBData_Gold();
    if (saved) {
        held = *saved;
    } else {
        reportSaveFailure();
    }
    return saved.has_value();
}

bool changeGold(long long change) {
    return runExchange([change] {
        const int before = std::exchange(gold(), addSaturating(gold(), change));
        if (UserDBData::sharedInstance()->update()) return true;
        // Memory must not run ahead of the save, so the old amount comes back when the write
        // fails.
        gold() = before;
        return false;
    });
}

void showGold() {
    showInHub([total = gold()](HubView& hub) { hub.setGoldCoin(total); });
}

}  // namespace

bool checkUserEnoughGold(int price) {
    if (!refreshGold()) return false;
    if (gold() >= price) return true;
    if (HubView* hub = HubView::running()) hub->showGoldShortage();
    return false;
}

bool addGoldToUser(unsigned amount, bool announce) {
    if (!refreshGold() || !changeGold(amount)) return false;
    showGold();
    if (announce) announceGain(localized("Acquire %d Gold", amount), kColorGold);
    return true;
}

bool addGoldToUserWithEffect(int amount, engine::Vec2 from) {
    // A negative amount would go through `changeGold` as a removal without a price check; 0 is
    // refused too, unlike in `addGoldToUser`.
    if (amount <= 0 || !refreshGold() || !changeGold(amount)) return false;
    flyGainInHub([from](HubView& hub) { hub.addGoldCoinWithEffect(from); });
    return true;
}

bool removeGoldFromUser(unsigned amount) {
    // Widened before the minus sign: an unsigned 30 negated would wrap to 4294967266 instead of
    // giving -30.
    const long long price = amount;
    if (!refreshGold() || gold() < price || !changeGold(-price)) return false;
    showGold();
    return true;
}
