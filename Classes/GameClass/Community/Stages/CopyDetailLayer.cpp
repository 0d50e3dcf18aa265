/*
 * Fills the stage popup from a copy's configuration and starts the battle from it. The popup's tag
 * carries its kind: `init` gives it the story tag, and `openSpecial` replaces that with 0.
 * `enterCopy` reads the tag to decide what to record before it calls `startCopy`.
 */
#include "GameClass/Community/Stages/CopyDetailLayer.h"

#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/BattleClass/Units/PersonResLoader.h"
#include "GameClass/Community/Stages/StageCard.h"
#include "GameClass/Community/Stages/Unlocking.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/Tools/EffectManager.h"
#include "GameClass/Tools/SDKManager.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ItemBox.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// A condition's bullet has the tag of its label plus this.
constexpr int kBulletTagOffset = 10;
constexpr int kFirstRewardTag = 20001;
constexpr int kFirstHeadingTag = 50001;

/// The stages that lend the player the archer and the giant.
bool isFreeTrial(const Copy_t& copy) {
    return copy.difficultId == 1 && copy.chapterId == 2 && (copy.ID == 2 || copy.ID == 3);
}

// For copies above the story difficulties `star` serves as a count of entries: the first entry
// stores 1, and the third brings it to 3. A record of any lower difficulty is left as it is.
void countSpecialEntry(const Copy_t& copy) {
    SDKManager::getInstance()->staticsEvent(kStaticsAction, format("mj_%d", copy.ID));
    auto* results = MissionDBData::sharedInstance();
    const MissionDB* stored = results->getMissionDBByCopyData(&copy);
    if (!stored) {
        const MissionDB first{
            .difficultId = copy.difficultId, .chapterId = copy.chapterId, .copyId = copy.ID, .star = 1};
        results->insertData(&first);
    } else if (copy.difficultId > kLastStoryDifficulty) {
        // The stored record is read-only, so a changed copy is written back.
        MissionDB counted = *stored;
        ++counted.star;
        results->update(&counted);
    }
}

}  // namespace

// Needs a copy, since `create` gives null without one. The tag 0 also keeps `CopyPanelLayer` from
// finding this popup when it looks for a story popup to enter.
void CopyDetailLayer::openSpecial(Copy_t* copy, Vec2 from) {
    CopyDetailLayer* popup = create(copy);
    popup->setTag(0);
    popup->startAction(from);
}

bool CopyDetailLayer::init(Copy_t* shown) {
    if (!shown || !ZupLayer::init()) return false;
    copy = shown;
    add(createBackdrop(designScale()), -10);
    showModal(kCopyDetailTag);

    auto* chapterNumber = rootNode->part<Label>("chapterNoText");
    const bool special = copy->difficultId == kSpecialDifficulty;
    if (special) rootNode->part<Label>("chapterText")->setText(localized("Trial"));
    // A special copy shows its own number where a story copy shows its chapter's.
    chapterNumber->setText(chapterNumberText(special ? copy->ID : copy->chapterId));
    chapterNumber->setOutline(4);
    for (Label* heading : taggedChildren<Label>(rootNode, kFirstHeadingTag)) heading->setOutline(4);
    fillStageCard(rootNode->part("copyItemNode"), *copy, kWhite);
    rootNode->part<Label>("storyText")->setText(copy->desc);
    showConditions();
    showRewards();
    addPowerFigure(rootNode, copy->recomFighting, {-25, 223});
    showHero();

    onButton(rootNode->part<Button>("figthButton"), [this] { enterCopy(); });
    auto* closeButton = rootNode->part<Button>("closeButton");
    onButton(closeButton, [this, closeButton] { shrinkAway(closeButton); });
    return true;
}

// Goes by the layout's labels, not by the copy's conditions. With three labels and two conditions,
// the third label is emptied and hidden along with its bullet. An id that the table does not know
// is logged and its line hidden in the same way.
void CopyDetailLayer::showConditions() {
    const auto& conditions = ConfigManager::sharedInstance()->getCopyConfig()->conditions;
    const auto lines = taggedChildren<Label>(rootNode);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Condition_t* condition = nullptr;
        if (i < copy->conditionId.size()) {
            condition = findRecord(conditions, copy->conditionId[i]);
            if (!condition)
                logLine(format("Copy %d has no condition %d", copy->copyUid, copy->conditionId[i]));
        }
        lines[i]->setText(condition ? condition->desc : "");
        lines[i]->setOutline(3);
        lines[i]->setVisible(condition);
        if (Node* bullet = rootNode->child(lines[i]->tag() + kBulletTagOffset)) bullet->setVisible(condition);
    }
}

// Stops at the shorter of the two lists, so items beyond the layout's places are not shown. The
// places only supply positions; the boxes are added to the root beside them.
void CopyDetailLayer::showRewards() {
    const auto places = taggedChildren(rootNode, kFirstRewardTag);
    for (std::size_t i = 0; i < places.size() && i < copy->items.size(); ++i) {
        auto* reward = rootNode->add(ItemBox::create());
        reward->setItemData_t(&copy->items[i]);
        reward->setAnchor({0.5f, 0.5f});
        reward->setPosition(places[i]->position());
    }
}

// The figure and the free-trial mark are independent: a stage without a recommended role, or whose
// skeleton cannot be made, still gets its caption and glow.
void CopyDetailLayer::showHero() {
    if (copy->recomRoleId > 0) {
        Skeleton* hero = PersonResLoader::sharedInstance()->createSkeletonAnimation(copy->recomRoleId);
        if (hero) rootNode->part("roleNode")->add(hero)->play("standy", true);
    }
    if (!isFreeTrial(*copy)) return;

    auto* caption = rootNode->part<Label>("recomText");
    caption->setText(localized("FreeTrial"));
    caption->setColor(kGreen);
    rootNode->add(EffectManager::sharedInstance()->creatEffect("effect_free_use", false, 0.15f), -1)
        ->setPosition(caption->position() + Vec2{3, 0});
}

// Ends at the design scale in the middle of the window, whatever point it grew from.
void CopyDetailLayer::startAction(Vec2 from) {
    setScale(0.1f);
    setPosition(from);
    run(together(scaleTo(0.2f, designScale()), moveTo(0.2f, winSize.center())));
}

void CopyDetailLayer::enterCopy() {
    // `startCopy` logs and refuses a copy without missions, which must not cost an entry either.
    if (!copy->missionId.empty()) {
        if (tag() == kCopyDetailTag) {
            // Lets the stage list return to this copy later.
            rememberCopy(*copy);
        } else {
            // A special copy has no place in the story list, so nothing is left remembered, and
            // `checkCopyFinish` is free to choose the next stage.
            g_preCopy_t.reset();
            countSpecialEntry(*copy);
        }
    }
    // Also called for a copy without missions, so that the refusal is logged.
    startCopy(copy);
}
