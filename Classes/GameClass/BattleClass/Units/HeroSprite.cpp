/*
 * Gives a unit the statistics, skills and display of one of the player's roles. The maxima come
 * from the role's sheet, while current health and mana come from the record of the run, so they
 * can differ from the start. Regeneration and levelling up go through changeHP and changeMP. The
 * role ID, counted from 1, picks the matching entry in each per-role table.
 */
#include "GameClass/BattleClass/Units/HeroSprite.h"

#include <algorithm>

#include "GameClass/BattleClass/Field/FrameEffect.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/PersonResLoader.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/RoleDBData.h"
#include "engine/core/Format.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

constexpr float kRegenSeconds = 10;
// Skill IDs are grouped by role: slot 1 of role 2 is 2000 + kAttackFirstSkill + 1.
constexpr int kSkillIdsPerRole = 1000;

// By role and by skill slot.
constexpr std::array kRunHP{&RoleBattleAttr::HP1, &RoleBattleAttr::HP2, &RoleBattleAttr::HP3};
constexpr std::array kRunMP{&RoleBattleAttr::MP1, &RoleBattleAttr::MP2, &RoleBattleAttr::MP3};
constexpr std::array kHpBars{&BattleLayer::hpBarRole1, &BattleLayer::hpBarRole2, &BattleLayer::hpBarRole3};
constexpr std::array kMpBars{&BattleLayer::mpBarRole1, &BattleLayer::mpBarRole2, &BattleLayer::mpBarRole3};
constexpr std::array kSkillLevels{&RoleDB::skill1, &RoleDB::skill2, &RoleDB::skill3};

}  // namespace

bool HeroSprite::init(int roleId) {
    monsterConfig = ConfigManager::sharedInstance()->getMonsterConfigByID(roleId);
    // Both are required, because the skill lookups later use the role without checking it.
    if (!monsterConfig || !RoleDBData::sharedInstance()->getRole(roleId)) return false;
    unitType = kUnitHero;
    scale = monsterConfig->scale;
    quality = monsterConfig->quality;
    AttrChange();
    if (!PersonBase::init(monsterConfig->personID)) return false;

    takeRunValues();
    takeSkills();
    weaponQuality = PersonResLoader::weaponQualityOf(roleId);
    footLight = add(loopingFrameEffect("effect_footLight"));
    footLight->setY(10);
    // The regeneration statistics are therefore points per ten seconds.
    timers().every("heroUpdata", kRegenSeconds, [this] { heroUpdata(); });

    // The display may be built after the heroes.
    run(sequence(wait(0.02f), call([this] {
                     updataHPBarRole();
                     updataMPBarRole();
                 })));
    return true;
}

// Changes the maxima but leaves current HP and MP alone; a caller that wants them filled has to do
// so itself.
void HeroSprite::AttrChange() {
    const RoleAttr sheet = RoleDBData::sharedInstance()->getRoleAttr(roleId());
    level = sheet.level;
    maxHP = sheet.HP;
    maxMP = sheet.MP;
    ATN = sheet.ATN;
    DEF = sheet.DEF;
    RS = static_cast<int>(sheet.RS);
    mpRegen = sheet.mpRegen;
    hpRegen = sheet.hpRegen;
    critBonus = sheet.minjie;
}

void HeroSprite::takeRunValues() {
    const RoleBattleAttr& run = *RoleDBData::sharedInstance()->getRoleBattleAttr();
    // Role IDs must lie between 1 and 3 to stay inside the table. startCopy resets this record
    // once per run and not between missions.
    HP = run.*kRunHP[roleId() - 1];
    MP = run.*kRunMP[roleId() - 1];
}

void HeroSprite::takeSkills() {
    for (int slot = 0; slot < kSkillCount; ++slot) {
        const SkillLevel_t* record = skillRecord(slot);
        // A cooldown of -1 marks a skill that is not learned or has no record.
        skillCD[slot] = record && skillLevel(slot) >= 1 ? record->CD : -1;
        skillMana[slot] = record ? record->Lan : 0;
    }
}

int HeroSprite::skillLevel(int slot) const {
    return RoleDBData::sharedInstance()->getRole(roleId())->*kSkillLevels[slot];
}

/// A skill that is not learned is priced and rated as at its first level.
const SkillLevel_t* HeroSprite::skillRecord(int slot) const {
    const int skillId = roleId() * kSkillIdsPerRole + kAttackFirstSkill + slot;
    return ConfigManager::sharedInstance()->getSkillConfigByID(skillId, std::max(1, skillLevel(slot)));
}

float HeroSprite::skillFactor(int attackId) const {
    // An attack that is no skill falls outside the slots and gets the neutral factor 1.
    const int slot = attackId - kAttackFirstSkill;
    const SkillLevel_t* record = slot >= 0 && slot < kSkillCount ? skillRecord(slot) : nullptr;
    return record ? record->percent : 1;
}

void HeroSprite::update(float dt) {
    PersonBase::update(dt);
    footLight->setVisible(onLand);
}

void HeroSprite::updateCD(float dt) {
    // Stops at zero, so a ready skill never shows a negative rest.
    for (float& left : skillCDLeft) left = std::max(0.0f, left - dt);
}

void HeroSprite::heroUpdata() {
    if (isDead() || !isVisible()) return;
    if (hpRegen > 0) changeHP(hpRegen, false);
    if (mpRegen > 0) changeMP(mpRegen);
}

void HeroSprite::levelUP() {
    // The effect is made once and then replayed, which is why levelUPEnd hides it instead of
    // removing it.
    if (!levelUpEffect)
        levelUpEffect = add(PersonResLoader::sharedInstance()->createFromFiles("effect/sjtx/SJTX"));
    if (!levelUpEffect) return;
    // The new statistics arrive only when the animation has ended.
    levelUpEffect->onComplete([this] { levelUPEnd(); });
    levelUpEffect->play("SJTX", false);
    levelUpEffect->setVisible(true);
    playSound("levelup");
}

void HeroSprite::levelUPEnd() {
    levelUpEffect->setVisible(false);
    // Must come before the two lines below, which hand out the new maxima.
    AttrChange();
    changeHP(maxHP, false);
    changeMP(maxMP);
}

void HeroSprite::onDeath(int /*cause*/) {
    playAnimation("die", false);
    halt();
}

// Extends the base version so that the role's bar in the battle display follows every change of
// the unit's own.
void HeroSprite::updataHPBar() {
    PersonBase::updataHPBar();
    updataHPBarRole();
}

void HeroSprite::updataHPBarRole() {
    // The table holds member pointers, so role 2 reaches hpBarRole2 of the current battle.
    showGauge(battle_->*kHpBars[roleId() - 1], "hpNum", HP, maxHP);
}

void HeroSprite::updataMPBarRole() {
    showGauge(battle_->*kMpBars[roleId() - 1], "mpNum", MP, maxMP);
}

void HeroSprite::showGauge(LoadingBar* bar, const char* textName, int value, int maximum) {
    bar->setPercent(percentOf(value, maximum));
    // For role 2 the health label is "role2/hpNum", with a text such as "350/500".
    battle_->uiRoot->part<Label>(format("role%d/%s", roleId(), textName))
        ->setText(format("%d/%d", value, maximum));
}
