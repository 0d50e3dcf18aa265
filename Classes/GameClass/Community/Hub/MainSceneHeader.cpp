/*
 * Shows the player's gold, level and experience, and flies pictures of gains to their place in the
 * menu. The gold label runs after a target: `setGoldCoin` sets target and step, and a timer calls
 * `countGold` until the shown number has caught up. A flight of coins ends by comparing the stored
 * gold with that target, which starts the count if they differ. `initHeader` comes before all of
 * these, since it finds the labels and works out where flights end.
 */
#include <cstdlib>

#include "GameClass/Community/Hub/MainScene.h"
#include "GameClass/Community/Title/SettingScene.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/Storage/ItemDB.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/TipsDialogLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kGoldTimer = "MainScene12";
constexpr int kCountingFrames = 30;
constexpr float kFlightSpeed = 1300;
constexpr int kFlightPoints = 10;
constexpr std::array kCoinDelays{0.0f, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f};
constexpr float kLastCoinDelay = 1.2f;

int playerGold() {
    return UserDBData::sharedInstance()->userDB->gold;
}

/// Along a parabola whose vertex is the start; straight up or down, that is a straight line.
Action flight(Vec2 start, Vec2 target, float tension) {
    const Vec2 way = target - start;
    std::vector<Vec2> points;
    for (int i = 1; i <= kFlightPoints; ++i) {
        const float share = static_cast<float>(i) / kFlightPoints;
        // For a way of (100, 200), the point at half the share is (50, 50): x grows evenly while y
        // starts slowly and catches up at the end.
        points.push_back(start + Vec2{way.x * share, way.y * share * share});
    }
    // The time follows the straight distance, not the longer curve: 1300 units take one second.
    return moveAlong(way.length() / kFlightSpeed, std::move(points), tension);
}

Sprite* addFlier(Node* scene, std::string_view picture, Vec2 start) {
    auto* flier = addSprite(scene, picture, start);
    flier->setName("flyingGain");
    flier->setZ(kFlyingGainZ);
    return flier;
}

}  // namespace

void MainScene::initHeader() {
    Node* goldNode = menuRoot->part("goldNode");
    goldNode->setPosition({kDesignWidth, 0});
    goldCoinText = goldNode->part<Label>("goldCoinText");
    levelText = menuRoot->part<Label>("levelText");
    expLoadingBar = menuRoot->part<LoadingBar>("expLoadingBar");
    goldCoinText->setOutline(3);
    levelText->setOutline(3);

    const UserDBData* user = UserDBData::sharedInstance();
    // Starting with both equal shows the stored gold at once, without a count.
    goldTarget = goldShown = playerGold();
    goldCoinText->setText(std::to_string(goldShown));
    expLoadingBar->setPercent(user->expPercent);
    setLevel(user->userDB->level);

    coinTarget = goldNode->part("goldCoinSprite")->toWindow({0, 0}) + Vec2{25, 10};
    if (const Node* heroButton = menuRoot->child(kPanelRole)) itemTarget = heroButton->toWindow({25, 65});
    onButton(goldNode->part<Button>("settingButton"), [] { director().pushScene(SettingScene::create()); });
}

void MainScene::setLevel(int level) {
    levelText->setText(std::to_string(level));
}

void MainScene::setExperience(int percent) {
    expLoadingBar->setPercent(static_cast<float>(percent));
}

void MainScene::setGoldCoin(int gold) {
    // Measured from the number on the label, not from the old target. If 40 is showing on the way
    // to 100 and the new total is 130, the text reads +90.
    const int change = gold - goldShown;
    goldTarget = gold;
    // Whole division: a change of 100 gives steps of 3 and takes 34 calls, while a change of 20
    // gives 0, which `countGold` treats as a single jump.
    goldStep = change / kCountingFrames;

    auto* label = addText(goldCoinText->parent(), format("%+d", change), goldCoinText->position(),
                          {.size = 32, .outline = 2});
    label->run(sequence(together(moveBy(1.0f, {0, 50}), fadeOut(1.0f)), removeSelf()));

    // A count already under way picks up the new target and step by itself, and the label is
    // already enlarged and yellow.
    if (timers().has(kGoldTimer)) return;
    goldCoinText->stopActions();
    goldCoinText->run(scaleTo(0.05f, 1.4f));
    goldCoinText->setColor(kYellow);
    timers().every(kGoldTimer, 0, [this] { countGold(); });
}

void MainScene::countGold() {
    if (goldShown == goldTarget) {
        timers().stop(kGoldTimer);
        goldCoinText->stopActions();
        goldCoinText->run(scaleTo(0.2f, 1.0f));
        goldCoinText->setColor(kWhite);
        return;
    }
    // Landing exactly on the target when one step or less is left prevents overshooting, after
    // which the equality test above would never stop the timer. With 99 of 100 showing and a step
    // of 3, the next number is 100.
    const bool arrives = goldStep == 0 || std::abs(goldTarget - goldShown) <= std::abs(goldStep);
    goldShown = arrives ? goldTarget : goldShown + goldStep;
    goldCoinText->setText(std::to_string(goldShown));
}

void MainScene::addGoldCoinWithEffect(Vec2 start) {
    const Action fly = flight(start, coinTarget, 1.0f);
    const auto launchCoin = [&](float delay, const Action& trip) {
        auto* coin = addFlier(this, "res/Panel/MainPanel/icon_gold_coin.png", start);
        // Hidden until its delay is over, or the waiting coins would lie at the start.
        coin->setVisible(false);
        coin->run(sequence(wait(delay), show(), trip, removeSelf()));
    };
    // Gold may be spent or won while the coins fly, so the last one asks for the total when it lands.
    const auto land = [this] {
        // With nothing new to count, calling `setGoldCoin` would float a needless amount, such as
        // +0.
        if (playerGold() != goldTarget) setGoldCoin(playerGold());
    };
    for (const float delay : kCoinDelays) launchCoin(delay, fly);
    // All coins fly equally long, so the one with the longest delay lands last and can settle the
    // total.
    launchCoin(kLastCoinDelay, sequence(fly, call(land)));
    playGetItemSound();
}

void MainScene::addItemToBagWithEffect(const ItemDB* item, Vec2 start) {
    const Item_t* config = ConfigManager::sharedInstance()->getItemConfigByID(item->baseID);
    if (!expect(config, "MainScene::addItemToBagWithEffect no item Data")) return;
    addFlier(this, config->icon, start)
        ->run(sequence(wait(0.5f), flight(start, itemTarget, 2.0f), removeSelf()));
    playGetItemSound();
}

void MainScene::showGoldShortage() {
    TipsDialogLayer::ask(localized("Tips"), localized("No enough gold"));
}
