/*
 * Connects the battle buttons to the hero and keeps their look in step with his state. bindButton
 * wraps the action of each battle button in one check of the battle's state, so the actions
 * themselves can assume a running scene. updateButtons repeats the attack while its button is held
 * and redraws the skill buttons from the hero's cooldowns and mana. Potions go through
 * changePotions, which alone alters the stack, the run's use count and the button together.
 */
#include <algorithm>

#include "GameClass/BattleClass/Field/HRocker.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RecordDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Exchange.h"
#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/EffectManager.h"
#include "engine/core/Format.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

constexpr float attackHoldInterval = 0.25f;
constexpr int kFirstBlow = 1;

/// The blow that follows the hero's present one; the hero decides whether it can be struck.
int nextBlow(const PersonBase& hero) {
    // On land a blow with an ID up to kAttackLastOfCombo - 1 leads to the next ID, so the combo
    // ends at kAttackLastOfCombo and then starts again at 1. In the air kAttackInAir itself still
    // has a successor, kAttackInAir + 1, after which the chain returns to kAttackInAir.
    const int lastChained = hero.onLand ? kAttackLastOfCombo - 1 : kAttackInAir;
    if (hero.curAttack && hero.curAttack->ID <= lastChained) return hero.curAttack->ID + 1;
    return hero.onLand ? kFirstBlow : kAttackInAir;
}

/// The mask rises to `maskPercent`; an empty text or a mask of 0 is hidden.
void dressSkillButton(Button* button, const std::string& text, float maskPercent) {
    LoadingBar* mask = button->part<LoadingBar>("zhezhao");
    mask->setPercent(maskPercent);
    mask->setVisible(maskPercent > 0);
    Label* label = button->part<Label>("daoshu");
    label->setText(text);
    label->setVisible(!text.empty());
    // A text, be it a level or a countdown, locks the button, but a mask alone does not. A skill
    // that lacks mana is therefore covered yet still enabled, and its press reaches the hero.
    button->setEnabled(text.empty());
}

/// Adds `change` to the stack, and shows how many potions the run may still drink.
void changePotions(Button* button, int itemId, int change, int limit, int& used) {
    ItemDB* stack = potionStack(itemId);
    // `used` moves against the stack and only if addItem succeeds: a change of -1 raises it by 1.
    // A change of 0 skips this and merely refreshes the button.
    if (stack && change != 0 && ItemDBData::sharedInstance()->addItem(stack, change)) used -= change;
    if (!button) return;  // Still loading.

    // With 9 potions in the stack, a limit of 5 and 3 used, min(9, 2) shows 2. Without a stack the
    // button shows 0 and is disabled.
    const int usable = stack ? std::min(stack->count, limit - used) : 0;
    button->part<Label>("num")->setText(format("%d", usable));
    button->setEnabled(usable > 0);
    button->setTint(usable > 0 ? kWhite : kGrey);
}

void showPotionEffect(PersonBase* hero, const char* effectName, const char* sound) {
    Sprite* effect = hero->add(EffectManager::sharedInstance()->creatEffect(effectName, true, 1.0f / 15));
    effect->setY(hero->bodySize.height / 2);
    effect->setScale(1.5f);
    AudioResource::shareAudioResource()->playEffect(sound);
}

}  // namespace

// Needs uiRoot, since each button is looked up in it. The actions read `hero` at the moment of the
// press, so a change of hero needs no new binding.
void BattleLayer::bindControls() {
    attackBtn = bindButton("attackBtns/attack", Press::Dims, [this] { roleAttack(); });
    jumpBtn = bindButton("attackBtns/jump", Press::Dims, [this] { roleJump(); });
    skillBtn1 = bindButton("attackBtns/skill1", Press::Plain, [this] { hero->attack(kAttackFirstSkill); });
    skillBtn2 =
        bindButton("attackBtns/skill2", Press::Plain, [this] { hero->attack(kAttackFirstSkill + 1); });
    skillBtn3 =
        bindButton("attackBtns/skill3", Press::Plain, [this] { hero->attack(kAttackFirstSkill + 2); });
    xuepingBtn = bindButton("leftBtns/xueping", Press::Plain, [this] { roleAddHP(); });
    lanpingBtn = bindButton("leftBtns/lanping", Press::Plain, [this] { roleAddMP(); });
    changeRoleBtn = bindButton("yaogan/changeRole", Press::Dims, [this] { roleChangeClick(); });
    // `role` is captured by value, so each portrait keeps its own number after the loop has moved
    // on.
    for (int role = 1; role <= kRoleCount; ++role) {
        bindButton(format("role%d/Button", role), Press::Plain, [this, role] { roleChange(role); });
    }
    // The stop button bypasses bindButton: it answers a click and not the first touch, and isn't
    // subject to the check of isLive and battleState.
    uiRoot->part<Button>("attackBtns/stopBtn")->onClick([this] { stopGame(); });
    // A change of 0 spends nothing; it fills in the counts now that the buttons exist.
    changeXuePingNum(0);
    changeLanPingNum(0);
}

void BattleLayer::retireControls() {
    rocker->setPaused(true);
    pauseBattle(rocker);
    for (const char* holder : {"attackBtns", "leftBtns", "yaogan"}) pauseBattle(uiRoot->part(holder));
}

Button* BattleLayer::bindButton(const std::string& path, Press look, std::function<void()> action) {
    Button* button = uiRoot->part<Button>(path);
    // The action fires when the touch begins, not on release. Moved is skipped so that a sliding
    // finger keeps the tint, and the other phases restore white even when the battle no longer
    // takes actions.
    button->onTouch([this, look, action = std::move(action)](Widget* sender, TouchPhase phase) {
        if (phase == TouchPhase::Moved) return;
        const bool began = phase == TouchPhase::Began;
        if (look == Press::Dims) sender->setTint(began ? kGrey : kWhite);
        if (began && isLive() && battleState != kBattleNone) action();
    });
    return button;
}

void BattleLayer::roleAttack() {
    // Set for a press as well as for a repeat, so the next blow of a held button comes a full
    // interval after this one.
    attackHoldTime = attackHoldInterval;
    hero->attack(nextBlow(*hero));
}

void BattleLayer::roleJump() {
    hero->actionJumpUp();
}

void BattleLayer::updateButtons(float dt) {
    updateSkillButtons();
    if (!attackBtn->isPressed()) return;
    // Frames of 0.125 bring 0.25 down to 0.125 and then to 0, which strikes. roleAttack then sets
    // the whole interval again, so time beyond zero isn't carried over.
    attackHoldTime -= dt;
    if (attackHoldTime <= kTimeSlack) roleAttack();
}

void BattleLayer::updateSkillButtons() {
    const auto skills = ConfigManager::sharedInstance()->getSkillConfigByRoleID(hero->roleId());
    Button* const buttons[] = {skillBtn1, skillBtn2, skillBtn3};
    // The smaller size rules, so a role with fewer than three configured skills leaves the
    // remaining buttons untouched.
    for (std::size_t i = 0; i < std::min(std::size(buttons), skills.size()); ++i) {
        const float cooldown = hero->skillCD[i];
        const float left = hero->skillCDLeft[i];
        // A cooldown of 0 or less stands for a skill not yet open: its level is shown under a full
        // mask. Testing it first also keeps the division below from meeting a zero.
        if (cooldown <= 0) {
            dressSkillButton(buttons[i], format("LV%d", skills[i]->openLv), 100);
        } else if (left > 0) {
            // With 1.5 left of a cooldown of 6 the text is "1.5" and the mask stands at 25
            // percent.
            dressSkillButton(buttons[i], format("%.1f", left), left * 100 / cooldown);
        } else {
            dressSkillButton(buttons[i], "", hero->MP < hero->skillMana[i] ? 100 : 0);
        }
    }
}

void BattleLayer::changeXuePingNum(int change) {
    // A reference into the role's battle attributes, so that changePotions writes the new count
    // straight back there.
    int& used = RoleDBData::sharedInstance()->getRoleBattleAttr()->xuePingUsed;
    changePotions(xuepingBtn, kItemIdHpPotion, change, xuePingLimit, used);
}

void BattleLayer::changeLanPingNum(int change) {
    int& used = RoleDBData::sharedInstance()->getRoleBattleAttr()->lanPingUsed;
    changePotions(lanpingBtn, kItemIdMpPotion, change, lanPingLimit, used);
}

// The number of potions isn't tested here. That rule lives in changePotions, which disables the
// button once none is usable, so a new caller has to check it first.
void BattleLayer::roleAddHP() {
    if (hero->isDead()) return;
    shareFrameCommit();
    hero->changeHP(hero->maxHP / 2, false);
    RecordDBData::sharedInstance()->updataRecordDBByType(kRecordXuePingUse);
    ++xuePingUseNum;
    UserDBData::sharedInstance()->addAchievementRecord(kAchieveXuePingUse, 1);
    changeXuePingNum(-1);
    showPotionEffect(hero, "effect_AddHP", "mp3/AddHP");
}

void BattleLayer::roleAddMP() {
    shareFrameCommit();
    hero->changeMP(hero->maxMP / 2);
    RecordDBData::sharedInstance()->updataRecordDBByType(kRecordLanPingUse);
    changeLanPingNum(-1);
    showPotionEffect(hero, "effect_AddMP", "mp3/AddMP");
}
