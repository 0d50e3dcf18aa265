// The gallery's section for the panels of every day: tasks, market, shop and special stages.
#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "tools/playtest/Gallery.h"
#include "tools/playtest/Panels.h"

namespace {

constexpr int kLevel = 42;
constexpr int kGold = 90000;
constexpr int kSettleFrames = 200;

// The panel is opened a second time after the market refresh has been recorded, so that the daily
// list is built with that progress in it.
void showTasks(Gallery& gallery) {
    openPanel(gallery.game, kPanelTask);
    gallery.shot("daily_sign_in");
    gallery.tap("day1", kSettleFrames);
    gallery.shot("daily_signed_in");

    gallery.tap("dailyTab");
    UserDBData* user = UserDBData::sharedInstance();
    user->addDailyTaskRecord(kDailyMarketRefresh, 1);
    openPanel(gallery.game, kPanelTask);
    gallery.shot("daily_tasks");

    user->achievementRecords[kAchieveRevive].content = kAchieveRevive;
    user->achievementRecords[kAchieveRevive].id = 99;
    gallery.tap("achieveTab", 40);
    gallery.shot("daily_achievements");
    // Four drags of 360 each move the list by up to 1440, to bring its end into view.
    for (int drags = 0; drags < 4; ++drags) gallery.game.drag({400, 200}, {400, 560});
    gallery.shot("daily_achievements_end");
}

void showMarket(Gallery& gallery) {
    openPanel(gallery.game, kPanelChest);
    gallery.tap("refreshBtn", 90);
    gallery.shot("daily_market_gear");
    gallery.tap("card2/itemBox");
    gallery.shot("daily_market_detail");
    // Taps a bare point at the edge of the screen instead of a named node, to leave the detail
    // before changing tabs.
    gallery.game.tap(engine::Vec2{5, 630});
    gallery.tap("marketTab2");
    gallery.tap("card1/buyButton");
    gallery.shot("daily_market_question");
    gallery.tap("confirmBtn", kSettleFrames);
    gallery.shot("daily_market_supplies");
    gallery.tap("marketTab3");
    gallery.shot("daily_market_pets");
}

// Each purchase leaves a popup open, which must be closed before the next ticket can be tapped.
void showShop(Gallery& gallery) {
    openPanel(gallery.game, kPanelShop);
    gallery.shot("daily_shop");
    for (const std::string ticket : {"ticket1", "ticket2"}) {
        gallery.tap(ticket + "/buyButton", kSettleFrames);
        gallery.shot("daily_shop_" + ticket);
        gallery.tap("closeButton");
    }
}

void showSpecialStages(Gallery& gallery) {
    const Copy_t* spent = ConfigManager::sharedInstance()->getCopy(kSpecialDifficulty, 1, 2);
    // Uses up today's entries by setting the counter to the daily limit, so the second trial has
    // to offer an extra one. The panel is opened afterwards and thus shows the new count. The
    // first trial is left alone for the ordinary detail.
    MissionDBData::sharedInstance()->setTodaysCounter(spent, spent->dailyCount);
    openPanel(gallery.game, kPanelSpecial);
    gallery.game.wait(kSettleFrames);
    gallery.shot("daily_trials");
    gallery.tap("trial1/enterButton");
    gallery.shot("daily_trial_detail");
    gallery.tap("closeButton");
    gallery.tap("trial2/enterButton");
    gallery.shot("daily_trial_extra_entry");
}

}  // namespace

// Experience and gold come first: the panels are meant to be seen at level 42, and the market and
// the shop spend the gold.
void showDailyScreens(Gallery& gallery) {
    UserDBData::sharedInstance()->addExp(ConfigManager::sharedInstance()->getExpByLV(kLevel));
    addGoldToUser(kGold, false);
    showTasks(gallery);
    showMarket(gallery);
    showShop(gallery);
    showSpecialStages(gallery);
}
