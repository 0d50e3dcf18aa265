/*
 * Lays out one cell per day of the reward month, and turns a touch into the next sign-in. `init`
 * builds the cells from the sign table, `onTouchBegan` passes a hit to `signIn`, and
 * `updateSignInItem` then redraws the marks from the user data. The user data holds the count and
 * the flag for today; the cells keep no state beyond their tag and child sprites.
 */
#include "GameClass/Community/Tasks/SignInLayer.h"

#include <array>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ItemBox.h"
#include "GameClass/Widgets/ItemText.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kCellsPerRow = 8;
constexpr int kCellPitch = 98;
constexpr Vec2 kFirstCell{25, 340};

const std::map<int, Sign_t>& signs() {
    return ConfigManager::sharedInstance()->getGambleConfig()->signs;
}

// Pictures the first reward alone, though `signIn` pays the whole list. With an empty list or an
// unknown item the tile stays bare.
void showReward(Node* cell, const RewardList& rewards) {
    const Item_t* item = rewards.empty()
                             ? nullptr
                             : ConfigManager::sharedInstance()->getItemConfigByID(rewards.front().itemId);
    if (!expect(item, "SignInLayer::init")) return;
    addSprite(cell, qualityFramePath(rewards.front().quality), cell->size().center());
    addSprite(cell, item->icon, cell->size().center());
    addText(cell, std::to_string(rewards.front().count), {cell->width() - 20, 12},
            {.size = 24, .outline = 3, .anchor = {1, 0}});
}

Sprite* createGlow() {
    Sprite* sparkle = createItemEffect();
    addSprite(sparkle, "kit/highlight.png", sparkle->size().center())->setSize({108, 108});
    return sparkle;
}

}  // namespace

int getDaysPerMonth(int year, int month) {
    constexpr std::array kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > std::ssize(kDays)) return 0;
    // Century years need the division by 400: February has 28 days in 1900 but 29 in 2000.
    const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leapYear ? 29 : kDays[month - 1];
}

bool SignInLayer::init() {
    if (!ZupLayer::init()) return false;
    rootNode->setPosition({0, 23});

    const DateTime& today = UserDBData::sharedInstance()->rewardDay();
    const int daysInMonth = getDaysPerMonth(today.year, today.month);
    // Bounded by the table as well as the month, so a table of 28 entries gives 28 cells in a
    // month of 31 days. The days must run from 1 without gaps, as a missing one is logged and gets
    // no cell.
    for (int day = 1; day <= daysInMonth && day <= std::ssize(signs()); ++day) {
        const Sign_t* sign = findRecord(signs(), day);
        if (expect(sign, "SignInLayer::init no sign_t Data")) addDayCell(*sign);
    }
    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
    updateSignInItem();
    return true;
}

void SignInLayer::addDayCell(const Sign_t& sign) {
    // Days count from 1, columns and rows from 0, and rows go downwards. Day 10 gives column 1 and
    // row 1, so it lands at {25 + 98, 340 - 98} = {123, 242}.
    const int column = (sign.day - 1) % kCellsPerRow;
    const int row = (sign.day - 1) / kCellsPerRow;
    Node* cell = addSprite(rootNode, kItemTilePath, kFirstCell + Vec2(column, -row) * kCellPitch);
    cell->setTag(sign.day);
    cell->setName(format("day%d", sign.day));
    dayCells.push_back(cell);

    showReward(cell, sign.items);
    if (sign.tips_mask <= 0) return;
    addSprite(cell, "res/Panel/MainPanel/icon_signIn_mask.png", {53, 60});
    addText(cell, sign.tips_text, {43, 70}, {.size = 16, .outline = 3})->setRotation(-45);
}

bool SignInLayer::onTouchBegan(const Touch& touch) {
    // Returning false leaves the touch unclaimed, which matters while another page is shown in
    // place of this one.
    if (!isShown() || UserDBData::sharedInstance()->signedToday) return false;
    for (const Node* cell : dayCells) {
        if (!cell->covers(touch.location)) continue;
        signIn(*cell);
        return true;
    }
    return false;
}

void SignInLayer::signIn(const Node& touchedCell) {
    UserDBData* user = UserDBData::sharedInstance();
    // The touched cell has no say in the reward: after 4 sign-ins, a touch on cell 20 still pays
    // record 5. The cell merely sets where the items fly from. Past the end of the table there is
    // no record and nothing happens.
    const Sign_t* sign = findRecord(signs(), user->signCount + 1);
    if (!sign) return;

    runExchange([&] {
        if (!addCommonItemsWithEffect(sign->items, touchedCell.toWindow({0, 0}) + Vec2{50, 50})) return false;
        user->signCount = sign->day;
        user->signedToday = true;
        return user->storeSignInRecord();
    });
    // Runs whether or not the exchange went through, since it draws what the user data now says.
    updateSignInItem();
    ownerPanel->updateNeedDeal();
}

// Can be repeated at will: the named children are looked up first, so a cell never gets a second
// stamp or glow from here. A count of 3 stamps the cells tagged 1 to 3.
void SignInLayer::updateSignInItem() {
    const UserDBData* user = UserDBData::sharedInstance();
    for (Node* cell : dayCells) {
        const bool due = cell->tag() == user->signNext && !user->signedToday;
        Node* glow = cell->child("effectSprite");
        if (due && !glow) cell->add(createGlow())->setPosition(cell->size().center());
        if (!due && glow) glow->remove();

        if (cell->tag() <= user->signCount && !cell->child("tempSprite")) {
            addSprite(cell, "res/Panel/MainPanel/icon_had_signin.png", cell->size().center())
                ->setName("tempSprite");
        }
    }
}
