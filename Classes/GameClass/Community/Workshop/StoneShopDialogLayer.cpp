/*
 * Runs a dialog in which the player picks a number of goods and pays gold for them. The step
 * buttons and the text field all change one count, and updateShop then writes it and the total
 * cost back to the screen. The upper limit is worked out once, when the dialog opens.
 */
#include "GameClass/Community/Workshop/StoneShopDialogLayer.h"

#include <algorithm>
#include <cstdlib>

#include "GameClass/Community/Workshop/Rules/Supplies.h"
#include "GameClass/Community/Workshop/WorkshopLook.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Feedback.h"

using namespace engine;

namespace {
constexpr const char* kRepeatTimer = "StoneShopDialogLayer";
}

// Goods without a config entry or a positive price are refused before anything is built, which
// also keeps the division by price valid. With 950 gold and a price of 100 the limit is 9.
bool StoneShopDialogLayer::init(const ItemDB* stack) {
    const Item_t* base = stack ? ConfigManager::sharedInstance()->getItemConfigByID(stack->baseID) : nullptr;
    if (!base || base->gold <= 0 || !ZupLayer::init()) return false;
    item = *stack;
    price = base->gold;
    maxCount = UserDBData::sharedInstance()->userDB->gold / price;
    // Starts at one, or at zero when the player cannot pay for a single piece.
    count = std::min(1, maxCount);

    rootNode->part<Label>("titleText")->setText(base->name);
    rootNode->part<Sprite>("iconSprite")->setPicture(base->icon);
    countTextField = rootNode->part<TextField>("countTextField");
    countTextField->onEvent([this](TextField::Event event) { textFieldEvent(event); });
    initStepButton("minusBtn", -1);
    initStepButton("plusBtn", 1);
    onButton(rootNode->part<Button>("buyBtn"), [this] { buy(); });
    onButton(rootNode->part<Button>("closeButton"), [this] { closeWithSound(); });
    showModal(kDialogTag);
    updateShop();
    return true;
}

void StoneShopDialogLayer::initStepButton(std::string_view name, int step) {
    rootNode->part<Button>(name)->onTouch([this, step](Widget* sender, TouchPhase phase) {
        setButtonEffect(sender, phase);
        // Each touch phase stops the timer first, so a release ends the repeat before the tap's
        // own step is made.
        timers().stop(kRepeatTimer);
        if (phase == TouchPhase::Began) startRepeat(step);
        if (phase == TouchPhase::Ended) stepByTap(step);
    });
}

// Waits half a second, then steps ten times a second. Both timers share one name, so a single stop
// ends whichever is running. Unlike a tap, a repeat stops at the limit without a message.
void StoneShopDialogLayer::startRepeat(int repeatStep) {
    const auto repeat = [this, repeatStep] {
        count = std::min(std::max(count + repeatStep, 1), maxCount);
        updateShop();
    };
    timers().after(kRepeatTimer, 0.5f, [this, repeat] {
        repeat();
        timers().every(kRepeatTimer, 0.1f, repeat);
    });
}

void StoneShopDialogLayer::stepByTap(int step) {
    if (step > 0 && count >= maxCount) return pushText("No enough gold", kColorPlain);
    count = std::max(count + step, 1);
    updateShop();
}

void StoneShopDialogLayer::textFieldEvent(TextField::Event event) {
    if (event != TextField::Event::Detached) return;
    // strtoll holds a number that is too long to its own range.
    const long long typed = std::strtoll(countTextField->text().c_str(), nullptr, 10);
    // The clamp is done in long long, so the cast to int cannot lose digits. With a limit of 9,
    // "50" becomes 9 and text without a number becomes 0.
    count = static_cast<int>(std::clamp<long long>(typed, 0, maxCount));
    updateShop();
}

void StoneShopDialogLayer::updateShop() {
    countTextField->setText(std::to_string(count));
    rootNode->part<Label>("buyBtn/costGoldText")->setText(std::to_string(count * price));
}

// A failed exchange leaves the dialog open. A count of zero or a lack of gold skips the purchase
// and closes it without calling the callback.
void StoneShopDialogLayer::buy() {
    if (count > 0 && checkUserEnoughGold(count * price)) {
        if (!buyGoods(item, count, price)) return;
        if (callback) callback(true);
    }
    remove();
}

void StoneShopDialogLayer::onTouchEnded(const Touch& touch) {
    if (isOutside(touch, 230, 180)) closeWithSound();
}
