/*
 * Creates the three heroes with their pets and switches the player between them. All three heroes
 * stay on landNode for the battle, but only the one in `hero` is visible. roleChange hands
 * position, ground state and facing to the next hero, then brings camera, portraits and skill
 * icons into line with him.
 */
#include <array>

#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/BattleClass/Units/PetSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/RoleDBData.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

constexpr int kHeroZ = 1;
constexpr Vec2 kPetStartOffset{-100, 150};
// The first slot belongs to the hero in play, the others to those resting.
constexpr std::array<Vec2, kRoleCount> kPortraitSlots{{{50, 580}, {50, 480}, {50, 400}}};
constexpr float kRestingPortraitScale = 0.7f;

}  // namespace

bool BattleLayer::creatRole() {
    hero1 = HeroSprite::create(1);
    hero2 = HeroSprite::create(2);
    hero3 = HeroSprite::create(3);
    // Other methods loop over all three without a test for null, so a battle can't start with one
    // lacking.
    if (!hero1 || !hero2 || !hero3) return false;
    hero = hero1;
    for (HeroSprite* member : {hero1, hero2, hero3}) {
        landNode->add(member, kHeroZ);
        member->setVisible(member == hero);
        member->placeAt(mission->rolePos);
    }
    setCameraNode(hero, false);

    for (int role = 1; role <= kRoleCount; ++role) {
        const int petID = RoleDBData::sharedInstance()->getRole(role)->petID;
        PetSprite* pet = petID > 0 ? PetSprite::create(petID) : nullptr;
        // A role without a pet, or whose pet can't be created, is skipped and the battle goes on.
        if (!pet) continue;
        // Relies on the loop above having placed the heroes already.
        pet->setPosition(heroOf(role)->position() + kPetStartOffset);
        pets_.push_back(landNode->add(pet, kHeroZ));
        pet->setHeroID(role);
    }
    return true;
}

// Any number other than 2 or 3 yields hero1.
HeroSprite* BattleLayer::heroOf(int roleId) const {
    if (roleId == 2) return hero2;
    return roleId == 3 ? hero3 : hero1;
}

void BattleLayer::roleChange(int roleId) {
    if (hero->actionType != kActionStandy && hero->actionType != kActionRun) {
        showLabel(localized("can not change Role"));
        return;
    }
    HeroSprite* next = heroOf(roleId);
    // Hidden before the next one is shown: if the player picks the hero already in play, both are
    // the same sprite and it must end up visible.
    hero->setVisible(false);
    next->setVisible(true);
    next->placeAt(hero->position());
    next->onLand = hero->onLand;
    next->setUnitFlipX(hero->isFlippedX());
    next->forcedActionStandy();

    // The portraits and skill icons below are chosen from `hero`, so it has to change before they
    // are updated.
    hero = next;
    setCameraNode(hero, true);
    arrangePortraits();
    changeSkillButton();
    RoleDBData::sharedInstance()->setNowBattleSelectRole(hero->roleId());
}

void BattleLayer::roleChangeClick() {
    // Steps round the roles: 1 to 2, 2 to 3, and 3 back to 1.
    roleChange(hero->roleId() % kRoleCount + 1);
}

void BattleLayer::arrangePortraits() {
    for (int slot = 0; slot < kRoleCount; ++slot) {
        // Counts on from the hero in play and wraps round: with role 2 active, slots 0, 1 and 2
        // hold roles 2, 3 and 1. The lower the slot, the further in front it is drawn.
        Node* portrait = uiRoot->part(format("role%d", (hero->roleId() - 1 + slot) % kRoleCount + 1));
        const bool resting = slot > 0;
        portrait->setZ(kRoleCount - slot);
        portrait->setPosition(kPortraitSlots[slot]);
        portrait->setScale(resting ? kRestingPortraitScale : 1.0f);
        portrait->part("touxiang2")->setVisible(resting);
    }
}

void BattleLayer::changeSkillButton() {
    int skill = 0;
    for (Button* button : {skillBtn1, skillBtn2, skillBtn3}) {
        // The literal 10 precedes the skill's number, so role 2 uses icon_2_101.png to
        // icon_2_103.png.
        const std::string icon = format("BattleUI/skillImage/icon_%d_10%d.png", hero->roleId(), ++skill);
        button->part<Sprite>("skillIcon")->setPicture(icon);
    }
}
