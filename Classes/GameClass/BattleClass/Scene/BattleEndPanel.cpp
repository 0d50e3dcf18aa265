/*
 * Turns a finished battle into stars, saved rewards and a screen with the ways onward. Everything
 * happens in `init`: the time left gives the stars, the stars go into the saved record, and only
 * then is the layout filled. The battle stays the current one behind the panel until a button
 * leaves it.
 */
#include "GameClass/BattleClass/Scene/BattleEndPanel.h"

#include <algorithm>
#include <functional>

#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/SDKManager.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ItemBox.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

constexpr int kStarCount = 3;
constexpr int kItemSlots = 5;
constexpr float kSecondsPerStar = 0.3f;
constexpr float kStarStartScale = 10;

void doAction(float delay, float startScale, Node* star) {
    star->setOpacity(0);
    star->setScale(startScale);
    // The star is opaque after 0.1 seconds but goes on shrinking until 0.3, so it is seen falling
    // into place.
    star->run(sequence(wait(delay), together(scaleTo(0.3f, 1), fadeIn(0.1f))));
}

// Keeps the highest star count for each story copy. A result that is no better needs no write and
// counts as success; otherwise the answer is that of the database call.
bool saveBestStars(const Copy_t& copy, int stars) {
    if (copy.difficultId > kLastStoryDifficulty) return true;  // Its record counts entries instead.
    MissionDBData* results = MissionDBData::sharedInstance();
    MissionDB* best = results->getMissionDBByCopyData(&copy);
    if (!best) {
        const MissionDB first{
            .difficultId = copy.difficultId, .chapterId = copy.chapterId, .copyId = copy.ID, .star = stars};
        return results->insertData(&first);
    }
    if (stars <= best->star) return true;
    best->star = stars;
    return results->update(best);
}

/// The first chapter's first clears lead back to the hub, where the lessons wait.
bool mayPlayOn(const Copy_t& copy, bool firstClear) {
    // Copies outside the story difficulties can be neither repeated nor followed from this screen.
    if (copy.difficultId < kFirstStoryDifficulty || copy.difficultId > kLastStoryDifficulty) return false;
    return !(firstClear && copy.difficultId == kFirstStoryDifficulty && copy.chapterId == 1);
}

}  // namespace

bool BattleEndPanel::init() {
    setName("BattleEndPanel");
    battle_ = GameManager::sharedInstance()->currentBattle;
    // A count-down that ran out and was revived has gone below zero.
    missionTime = std::max(0, battle_->missionTime);
    // The order matters: the stars need the time already raised to zero, and saveRewards stores
    // `starNum`.
    starNum = starsEarned(*battle_->mission, missionTime, battle_->xuePingUseNum);
    saveRewards();

    rootNode = add(loadLayout("zub/BattleUI/BattleEndLayer.zub"));
    rootNode->setPosition(windowSize().center());
    showStars();
    showFigures();
    showItems();
    bindButtons();

    SDKManager::getInstance()->staticsEvent(
        kStaticsCopyEnd, format("%s_%d_%d_%d_%d", getSDKcopyStr(), battle_->roleTime1, battle_->roleTime2,
                                battle_->roleTime3, starNum));
    return true;
}

void BattleEndPanel::saveRewards() {
    runExchange([this] {
        UserDBData::sharedInstance()->addExp(battle_->mission->missionExp);
        // The stars are saved only if the gold went through, and the joint result is what
        // runExchange gets to see.
        return addGoldToUser(std::max(0, battle_->mission->missionGold), false) &&
               saveBestStars(*currentCopy(), starNum);
    });
}

void BattleEndPanel::showStars() {
    for (int n = 1; n <= kStarCount; ++n) {
        Node* star = rootNode->part(format("s%d", n));
        star->setVisible(n <= starNum);
        // Each star starts as the one before it lands: the third starts after 0.9 seconds and
        // lands at 1.2.
        doAction(kSecondsPerStar * static_cast<float>(n), kStarStartScale, star);
    }
}

void BattleEndPanel::showFigures() {
    rootNode->part<Label>("infoNode/timeText")->setText(clockText(missionTime));
    rootNode->part<Label>("infoNode/goldText")->setText(format("%d", battle_->mission->missionGold));
    rootNode->part<Label>("infoNode/expText")->setText(format("%d", battle_->mission->missionExp));
}

void BattleEndPanel::showItems() {
    std::vector<ItemDB> won = RoleDBData::sharedInstance()->getRoleBattleAttr()->battleItems;
    // Best quality first, with equal items in their old order. Of seven items the last two after
    // sorting get no slot. The sort works on a copy, so the role's own list keeps its order.
    std::ranges::stable_sort(won, std::greater{}, &ItemDB::quality);
    for (int slot = 0; slot < kItemSlots && slot < std::ssize(won); ++slot) {
        ItemBox* box = rootNode->part(format("item%d/node", slot + 1))->add(ItemBox::create());
        box->setItemDB(&won[slot]);
        box->enableEvent(true);
    }
}

void BattleEndPanel::bindButtons() {
    Node* buttons = rootNode->part("endNode");
    const auto offer = [&](const char* name, Copy_t* copy) {
        Button* button = buttons->part<Button>(name);
        // `firstClear` dates from the start of the battle. By now saveRewards has stored a record
        // for a story copy, so asking the database again would never find a first clear.
        button->setVisible(copy && mayPlayOn(*currentCopy(), battle_->firstClear));
        // Takes `copy` by value, because the handler runs long after this function has returned.
        onButton(button, [this, copy] {
            // Stops the battle and pays its gold before the scene changes. If the copy then cannot
            // start, there is no battle to return to, so the hub is the way out.
            battle_->setBattleNone();
            if (!startCopy(copy)) battle_->goCommunity();
        });
    };
    onButton(buttons->part<Button>("returnBtn"), [this] { battle_->goCommunity(); });
    offer("againBtn", currentCopy());
    offer("nextBtn", copyAfter(*currentCopy()));
}
