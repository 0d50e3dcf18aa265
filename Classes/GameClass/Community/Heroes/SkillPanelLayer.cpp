/*
 * Lists a hero's skills, shows the figures of the selected one at its present and next level, and
 * raises a skill for gold. A row's tag is its index into `skills_`, and that link joins rows, data
 * and touch handlers, so both lists must be brought to the same length before rows are filled.
 * Opening the panel places the rows at once, while choosing a hero's tab slides the old rows out,
 * swaps the data and slides the rows in, paced by two timers.
 */
#include "GameClass/Community/Heroes/SkillPanelLayer.h"

#include "GameClass/Community/Hub/RedDots.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/UpgradeEffect.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

constexpr Size kItemSize{510, 150};
constexpr Vec2 kIconPosition{78, 0};
constexpr float kOutOfViewX = 570;
constexpr float kStaggerSeconds = 0.1f;
// The slide-in timer starts the select timer when it fires, so cancelling a slide means stopping
// both.
constexpr const char* kSlideInTimer = "SkillPanelLayer";
constexpr const char* kSelectTimer = "SkillPanelLayer1";

const UserDB& player() {
    return *UserDBData::sharedInstance()->userDB;
}

const SkillLevel_t* levelOf(const Skill_t& skill, int level) {
    return ConfigManager::sharedInstance()->getSkillConfigByID(skill.id, level);
}

RoleDB* addSkillLV(int roleId, int skillId) {
    RoleDB* role = RoleDBData::sharedInstance()->getRole(roleId);
    // A skill without a level field leaves the row as it is.
    if (const auto level = skillLevelField(skillId)) ++(role->*level);
    return role;
}

void showText(Node* item, std::string_view name, std::string text, bool warns) {
    auto* label = item->part<Label>(name);
    label->setText(std::move(text));
    label->setColor(warns ? kRed : kWhite);
}

void showEffect(Node* item, int newLevel) {
    // Level 1 means the skill has just been opened, so it gets a different picture from a later
    // raise.
    showUpgradeEffect(item, kIconPosition,
                      format("res/Panel/MainPanel/effect_%s.png", newLevel == 1 ? "open" : "update"));
}

}  // namespace

bool SkillPanelLayer::init(_PanelData* data) {
    if (!MainPanelLayer::init(data) || !rootNode || !tabar) return false;
    outlineChildTexts(rootNode);
    Node* skillList = rootNode->add(loadLayout("zub/Panel/SkillListLayer.zub"));
    skillScrollView = skillList->part<ScrollView>("skillScrollView");
    return true;
}

void SkillPanelLayer::showPanel(_PanelData* data) {
    const auto [hero, place, raises, unused] = data->subIds;

    // A slide under way would bring its own hero in after this one.
    timers().stop(kSlideInTimer);
    timers().stop(kSelectTimer);
    // Moves still running would carry the rows away from the positions set below.
    for (Node* item : skillItems) item->stopActions();

    currentTabId = tabar->tagOrCurrent(hero);
    tabar->updateItemToggle(currentTabId);
    setSelectRole(currentTabId);
    // Places count from 1, so 0 selects nothing more and the first skill stays selected.
    if (place < 1 || place > std::ssize(skillItems)) return;

    setSelectSkillItem(skillItems[place - 1]);
    // Raises by one level at most, however large the number is.
    if (raises >= 1) udpateSkill(skillItems[place - 1]);
}

void SkillPanelLayer::setSelectRole(int roleId) {
    listSkills(roleId);
    // Sets the rows straight into view, without the slide used for a tab.
    for (Node* item : skillItems) item->setPosition(itemPosition(item, 0));
    if (!skillItems.empty()) setSelectSkillItem(skillItems.front());
}

void SkillPanelLayer::listSkills(int roleId) {
    selectedRole = roleId;
    skills_ = RoleDBData::sharedInstance()->getOlderskillVecByRoleId(roleId);
    // Gives each skill 150 of height, so four skills need 600; `itemPosition` counts on the same
    // row height.
    skillScrollView->setInnerSize({kItemSize.width, kItemSize.height * static_cast<float>(skills_.size())});

    // Rows are reused. Adding and removing only at the end keeps the tags running from 0 without
    // gaps, which the lookup by tag below needs.
    for (; skillItems.size() > skills_.size(); skillItems.pop_back()) skillItems.back()->remove();
    while (skillItems.size() < skills_.size()) skillItems.push_back(addSkillItem());
    for (Node* item : skillItems) setSkillItemData(item, *skills_[item->tag()]);

    // The flags come first, because the dots are drawn from them.
    refreshSkillFlags();
    updateNeedDeal();
}

Node* SkillPanelLayer::addSkillItem() {
    Node* item = skillScrollView->inner()->add(loadLayout("zub/Panel/SkillItem.zub"));
    // The row is not in the list yet, so the list's size is its index: the first row gets tag 0
    // and the name "skillItem1".
    item->setTag(static_cast<int>(skillItems.size()));
    item->setName(format("skillItem%d", item->tag() + 1));
    outlineTexts(item, {"controlBtn/buttonText", "coinCostText"});
    // The handlers keep the row, not its skill, since the same row shows another skill after a
    // change of hero.
    item->part<Widget>("skillBtn")->onClick([this, item] { setSelectSkillItem(item); });
    onButton(item->part<Button>("controlBtn"), [this, item] { udpateSkill(item); });
    return item;
}

void SkillPanelLayer::setSkillItemData(Node* item, const Skill_t& skill) {
    const bool learned = skill.currentLv > 0;
    const bool closed = player().level < skill.openLv;
    // A skill cannot pass the player's level: at player level 10, a skill at 9 can be raised and
    // one at 10 cannot.
    const bool capped = skill.currentLv >= player().level;

    item->part<Label>("skillNameText")->setText(skill.skillName);
    auto* icon = item->part<Sprite>("skillIconSprite");
    // Skill id 1003 gives "icon_1_103.png": 1003 / 1000 is 1, and the last digit 3 follows the
    // fixed "10".
    icon->setPicture(format("BattleUI/skillImage/icon_%d_10%d.png", skill.id / 1000, skill.id % 10));
    icon->setGrey(!learned);

    auto* button = item->part<Button>("controlBtn");
    // Lack of gold does not disable the button; it only turns the price red, and `udpateSkill`
    // checks the gold when pressed.
    button->setEnabled(!closed && !capped);
    auto* caption = button->part<Label>("buttonText");
    caption->setText(localized(learned ? "levelUP" : "open"));
    caption->setColor(button->isEnabled() ? kWhite : kGrey);

    const SkillLevel_t* next = levelOf(skill, skill.currentLv + 1);
    // With no further level configured, the price shows as 0.
    const int price = next ? next->needGold : 0;
    showText(item, "coinCostText", std::to_string(price), player().gold < price);
    showText(item, "levelText",
             closed ? localized("Need %d lv to open", skill.openLv) : format("Lv.%d", skill.currentLv),
             closed || capped);
}

void SkillPanelLayer::setSelectSkillItem(Node* item) {
    for (Node* one : skillItems) {
        one->part<Sprite>("skillItemBg")
            ->setPicture(format("res/Panel/MainPanel/bg_skill_item_%s.png", one == item ? "s" : "n"));
    }
    const Skill_t& skill = *skills_[item->tag()];
    rootNode->part<Label>("skillNameText")->setText(skill.skillName);
    rootNode->part<Label>("skillDetailText")->setText(skill.skillDesc);
    // Takes over the picture set by `setSkillItemData`, so the row must have been filled before it
    // is selected.
    rootNode->part<Sprite>("skillEmblem")->setPicture(item->part<Sprite>("skillIconSprite")->picture());

    const SkillLevel_t* current = levelOf(skill, skill.currentLv);
    // Having no record is normal at level 0; for a learned skill it means the configuration is
    // incomplete, and the figures are left as they were.
    if (skill.currentLv > 0 && !current) return showMessageBox("No skillConfig Data", "Bad Tips");
    showFigures(current, levelOf(skill, skill.currentLv + 1));
}

void SkillPanelLayer::showFigures(const SkillLevel_t* current, const SkillLevel_t* next) {
    constexpr SkillLevel_t kNotLearned{.percent = 0};
    const SkillLevel_t& now = current ? *current : kNotLearned;
    // At the last level both sides are the same, so the differences come out as zero and `showRow`
    // hides them.
    const SkillLevel_t& then = next ? *next : now;
    const auto attack = static_cast<float>(RoleDBData::sharedInstance()->getRoleAttr(selectedRole).ATN);
    const auto damageAt = [attack](const SkillLevel_t& level) {
        // The cast cuts off the fraction: attack 105 at a percent of 1.5 is 157.5 and shows as
        // 157.
        return static_cast<int>(attack * level.percent);
    };

    const auto showRow = [&](const std::string& row, std::string figure, std::string change) {
        rootNode->part<Label>(row + "Text")->setText(std::move(figure));
        auto* delta = rootNode->part<Label>(row + "DeltaText");
        delta->setText(std::move(change));
        delta->setVisible(next != nullptr);
    };
    // The difference is taken between the rounded figures, so it always adds up on screen: 157 now
    // and 178 next show "+21".
    showRow("attack", format("+%d", damageAt(now)), format("+%d", damageAt(then) - damageAt(now)));
    showRow("mp", format("+%d", now.Lan), format("+%d", then.Lan - now.Lan));
    // The change has no fixed plus sign, since a cooldown may shrink: from 8.0 to 7.5 shows
    // "-0.5".
    showRow("cd", format("+%.1f", now.CD), format("%.1f", then.CD - now.CD));
}

void SkillPanelLayer::udpateSkill(Node* item) {
    const Skill_t& skill = *skills_[item->tag()];
    // Checked again here because `showPanel` can call this without going through the button and
    // its disabled state.
    if (skill.currentLv >= player().level) {
        return LogManager::getInstance()->pushLog(localized("Level is no enough,update failed."),
                                                  kColorPlain);
    }
    const SkillLevel_t* next = levelOf(skill, skill.currentLv + 1);
    // Ends without raising anything when no next level is configured.
    if (!next || !checkUserEnoughGold(next->needGold)) return;

    const bool raised = runExchange([&] {
        // The payment is tried only if the raised level was stored, and the exchange succeeds only
        // if both steps do.
        return RoleDBData::sharedInstance()->update(addSkillLV(selectedRole, skill.id)) &&
               removeGoldFromUser(next->needGold);
    });
    if (!raised) return;

    showEffect(item, next->lv);
    // Reloads the skills before the row is selected again, so the details show the new level and
    // the dots reflect the gold spent.
    listSkills(selectedRole);
    setSelectSkillItem(item);
}

void SkillPanelLayer::selectTabarItemCallback(int roleId) {
    if (!RoleDBData::sharedInstance()->getRole(roleId)) return;
    // Kept in a member because the data is swapped only later, in `slideIn`; until then the old
    // hero's rows are still moving out.
    pendingRole = roleId;
    // `slideItems` starts the moves and returns the wait for the timer: with five rows, `slideIn`
    // follows after 0.4 seconds, as the last row sets off.
    timers().after(kSlideInTimer, slideItems(kOutOfViewX, 0), [this] { slideIn(); });
}

void SkillPanelLayer::slideIn() {
    listSkills(pendingRole);
    // The extra delay of 0.1 seconds applies to the rows' moves but is not part of the returned
    // time.
    timers().after(kSelectTimer, slideItems(0, kStaggerSeconds), [this] {
        if (!skillItems.empty()) setSelectSkillItem(skillItems.front());
    });
}

// Sends the rows to `x` one after another, 0.1 seconds apart. The result is the last row's
// stagger, without `delay` or the 0.2 seconds of the move itself, and is 0 for an empty list.
float SkillPanelLayer::slideItems(float x, float delay) {
    float stagger = 0;
    for (Node* item : skillItems) {
        stagger = kStaggerSeconds * static_cast<float>(item->tag());
        item->run(sequence(wait(delay + stagger), moveTo(0.2f, itemPosition(item, x))));
    }
    return stagger;
}

Vec2 SkillPanelLayer::itemPosition(const Node* item, float x) const {
    // Heights count upwards, so the first row gets the largest: with four rows, tag 0 sits at 150
    // * 3.5 = 525 and tag 3 at 75, each the middle of its row.
    return {x, kItemSize.height * (static_cast<float>(std::ssize(skillItems) - item->tag()) - 0.5f)};
}

void SkillPanelLayer::updateNeedDeal() {
    needDeal = false;
    for (int roleId = 1; roleId <= kRoleCount; ++roleId) {
        const bool canRaise = UserDBData::sharedInstance()->needDealFlags[skillDealFlag(roleId)];
        tabar->setNeedDeal(roleId, canRaise);
        // The panel needs attention as soon as one hero has a skill to raise.
        needDeal |= canRaise;
    }
    MainPanelLayer::updateNeedDeal();
}
