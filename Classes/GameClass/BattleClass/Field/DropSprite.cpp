/*
 * Runs a piece of loot from its creation to its collection. init rolls the record and the launch
 * speed, and dropAt has to come before collection, since gold is shown on the drop's parent. Each
 * update counts down the delays, tests the hero's touch and flies the drop until it settles.
 * useThis then splits on dropDB: with a record the item goes to the bag, without one the drop acts
 * at once as gold, health or mana.
 */
#include "GameClass/BattleClass/Field/DropSprite.h"

#include <algorithm>

#include "GameClass/BattleClass/Field/FloatingNumber.h"
#include "GameClass/BattleClass/Field/FrameEffect.h"
#include "GameClass/BattleClass/Field/Terrain.h"
#include "GameClass/BattleClass/Modes/SpecialBattle1.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Numbers.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/Feedback.h"
#include "GameManager.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr int kDropZ = 12;
constexpr float kIconWidth = 60;
constexpr int kMaxHideFrames = 20;
/// A landing no faster than this is the last.
constexpr float kRestingSpeed = 5;

/// 80 to 119 percent of `count` percent of `whole`.
int rolledShare(int count, int whole) {
    // In double, so that a large count times whole cannot overflow an int. A count of 50 on 200
    // gives 80 to 119.
    return saturated(static_cast<double>(engine::random() % 40 + 80) * count * whole / 10000);
}

// Null for pick-ups, which have no record to put in the bag. A prop keeps its configured quality
// and ignores the one passed in.
std::unique_ptr<ItemDB> recordOf(const Item_t& item, int level, int quality) {
    if (item.type == kGoodsPickup) return nullptr;
    if (item.type != kGoodsProp) return ItemDBData::creatItemDB(item.ID, level, quality);
    return std::make_unique<ItemDB>(ItemDB{.baseID = item.ID, .type = kGoodsProp, .quality = item.quality});
}

}  // namespace

bool DropSprite::init(int itemId, int level, int quality) {
    itemConfig = ConfigManager::sharedInstance()->getItemConfigByID(itemId);
    if (!itemConfig) return false;
    battle_ = GameManager::sharedInstance()->currentBattle;
    if (auto record = recordOf(*itemConfig, level, quality)) setDropDB(std::move(record));

    Sprite* icon = add(Sprite::create(itemConfig->icon));
    icon->setY(20);
    if (icon->width() > kIconWidth) icon->setScale(kIconWidth / icon->width());
    icon->run(rotateBy(0.5f, 360));

    // Upwards 15 to 24.9 and sideways -5 to 4.9, in units a frame at a time scale of 1.
    moveSpeed.y = (engine::random() % 100 + 50) / 10.0f + 10;
    moveSpeed.x = (engine::random() % 100 - 50) / 10.0f;
    // 0 to 19 frames, so loot dropped together appears at staggered times.
    hideFrames = engine::random() % kMaxHideFrames;
    setVisible(false);
    return true;
}

void DropSprite::setDropDB(std::unique_ptr<ItemDB> item) {
    dropDB = std::move(item);
    Label* name = add(Label::create(itemConfig->name, 30));
    name->setAnchor({0.5f, 0});
    name->setY(50);
    name->setOutline(1);
    name->setColor(qualityColor(dropDB->quality));
}

void DropSprite::dropAt(Vec2 place) {
    setPosition(place);
    battle_->landNode->add(this, kDropZ);
    battle_->drops.push_back(this);
}

void DropSprite::settle() {
    gravity = 0;
    moveSpeed = {};
    pickupDelay = 0;
    isSettled = true;
    setVisible(true);
}

Rect DropSprite::getAttackRect() const {
    return looseBoxAt(position());
}

bool DropSprite::attackRectIn(const PersonBase& unit) const {
    return getAttackRect().intersects(unit.getBodyRect());
}

void DropSprite::update(float /*dt*/) {
    if (hideFrames > 0) {
        --hideFrames;
        return;
    }
    setVisible(true);
    if (pickupDelay > 0) --pickupDelay;
    // Tested before the settled check, so that loot at rest can still be collected.
    if (pickupDelay == 0 && attackRectIn(*battle_->hero)) useThis();
    if (isSettled) return;
    // A value of -1 never counts down, and time at rest does not count either.
    if (lifeFrames > 0 && --lifeFrames == 0) isUsed = true;
    fly();
}

void DropSprite::fly() {
    const float time = battle_->timeScale;
    moveSpeed.y = std::max(moveSpeed.y + gravity * time, -kMaxFallSpeed);
    const Rect box = getAttackRect();
    // Collision works on the box's lower-left corner, while the node's position is the middle of
    // its bottom edge.
    const Vec2 corner = battle_->getCollision(box, box.origin() + moveSpeed * time, this);
    const Vec2 place = corner + Vec2{box.width / 2, 0};

    // Ends the climb at a ceiling, so that the drop falls from there.
    if (onHead) moveSpeed.y = -1;
    if (onLand && moveSpeed.y < 0) bounce();
    setPosition(isSettled ? place : keptInWave(place));
}

void DropSprite::bounce() {
    isSettled = moveSpeed.y >= -kRestingSpeed;
    // Reverses and halves both axes: a landing at (4, -12) leaves at (-2, 6).
    moveSpeed = isSettled ? Vec2{} : -moveSpeed / 2;
}

Vec2 DropSprite::keptInWave(Vec2 place) {
    const Rect wave = battle_->getWaveRect();
    if (place.y < wave.minY()) isUsed = true;
    return keptInside(wave, place, getAttackRect().size());
}

void DropSprite::useThis() {
    // Only the first call acts, so an expired or lost drop cannot be collected and a second touch
    // pays nothing.
    if (std::exchange(isUsed, true)) return;
    if (dropDB) {
        collectItem();
    } else {
        usePickup();
    }
}

void DropSprite::usePickup() {
    HeroSprite& hero = *battle_->hero;
    if (itemConfig->use == "AddMoney") collectGold();
    if (itemConfig->use == "AddHP") hero.changeHP(rolledShare(count, hero.maxHP), false);
    if (itemConfig->use == "AddMP") hero.changeMP(rolledShare(count, hero.maxMP));
}

void DropSprite::collectGold() {
    // A roll of 80 on a count of 1 is less than one coin, hence the minimum.
    const int gold = std::max(1, rolledShare(count, 100));
    battle_->battleGold += gold;
    AudioResource::shareAudioResource()->playEffect("mp3/getgold1");
    parent()->add(frameEffect("effect_gold"))->setPosition(position());
    floatGold(*parent(), position(), gold);
    if (auto* goldRush = dynamic_cast<SpecialBattle1*>(battle_)) goldRush->addAttackNum(gold);
}

void DropSprite::collectItem() {
    // A copy joins the battle's list only once the bag has accepted the item.
    if (!addItemToBag(dropDB.get(), 1, true)) return;
    RoleDBData::sharedInstance()->getRoleBattleAttr()->battleItems.push_back(*dropDB);
    playGetItemSound();
}
