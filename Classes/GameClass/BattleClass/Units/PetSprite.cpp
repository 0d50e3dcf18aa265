/*
 * Lets a pet glide after the hero and speak in a bubble. Every update picks a new sway when the
 * old one has run out, moves the pet and then decides what to say: the mission's own tips if it
 * has any, otherwise random ones, and a chest hint that may cut in on either. The bubble's scale
 * and its running actions serve as the state: a scale of 0 means that no bubble shows, and an
 * action still running at that scale is the pause after a tip.
 */
#include "GameClass/BattleClass/Units/PetSprite.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/BattleClass/Units/PersonResLoader.h"
#include "GameClass/BattleClass/Units/TrapSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/Tools/Feedback.h"
#include "GameManager.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr float kBehindHero = 80;
constexpr float kAboveHero = 150;
constexpr float kGlideFrames = 12;
constexpr int kSwayFrames = 120;
constexpr float kBubbleSeconds = 0.3f;
constexpr int kTipTag = 101;
constexpr int kChestHintTag = 102;

float glide(float from, float to) {
    // Covers a twelfth of the way per update, 10 of 120, and snaps to the goal when less than 1 is
    // left, since the steps alone would only creep closer.
    return std::abs(to - from) < 1 ? to : from + (to - from) / kGlideFrames;
}

}  // namespace

bool PetSprite::init(int itemDbId) {
    ConfigManager* config = ConfigManager::sharedInstance();
    const ItemDB* petItem = ItemDBData::sharedInstance()->getItemByID(itemDbId);
    const Item_t* record = petItem ? config->getItemConfigByID(petItem->baseID) : nullptr;
    Skeleton* body = record ? PersonResLoader::sharedInstance()->createFromFiles(record->path) : nullptr;
    if (!body) return false;
    body->play("standy", true);
    body->setTint(qualityColor(petItem->quality));
    petSpine = add(body);
    setName("pet");

    tipNode = add(loadLayout("zub/BattleUI/PetTip.zub"));
    tipNode->setPosition({-40, 120});
    // Starts hidden, which update takes as free to speak.
    tipNode->setScale(0);
    tipText = tipNode->part<Label>("tipStr");

    battle_ = GameManager::sharedInstance()->currentBattle;
    randomTips = &config->getPetTipsConfig()->random;
    // Null for a mission without tips of its own, which then gets the random ones.
    missionTips = findRecord(config->getPetTipsConfig()->missions, battle_->mission->ID);
    return true;
}

void PetSprite::update(float /*dt*/) {
    sway();
    const HeroSprite* owner = battle_->heroOf(heroID);
    if (!owner) return;
    setVisible(owner->isVisible());
    follow();

    if (missionTips) {
        showMissionTip();
    } else if (tipNode->scaleX() == 0 && !randomTips->tips.empty()) {
        // The quiet after a tip holds the chest hint back too.
        if (tipNode->hasActions()) return;
        showRandomTip();
    }
    showChestHint();
}

void PetSprite::sway() {
    // The count is tested before it is lowered, so 120 gives each offset 121 updates.
    if (jitterFrames-- > 0) return;
    jitterOffset = {engine::random() % 50 - 25, engine::random() % 100 - 50};
    jitterFrames = kSwayFrames;
}

void PetSprite::follow() {
    const HeroSprite& hero = *battle_->hero;
    petSpine->setScaleX(x() > hero.oldPos.x ? -1 : 1);
    // With the hero at x 400 and facing right, the goal is x 320 and 150 above, plus the sway.
    const Vec2 target =
        hero.oldPos + Vec2{hero.isFlippedX() ? kBehindHero : -kBehindHero, kAboveHero} + jitterOffset;
    setPosition({glide(x(), target.x), glide(y(), target.y)});
}

void PetSprite::showMissionTip() {
    // Tips are told in list order and once each: a later one waits until the hero has entered the
    // area of those before it.
    if (missionTipIndex >= missionTips->tips.size()) return;
    const PetTips_t& tip = missionTips->tips[missionTipIndex];
    if (!tip.rect.contains(battle_->hero->oldPos)) return;
    say(tip.tipString, missionTips->showTime, 0, kTipTag);
    ++missionTipIndex;
}

void PetSprite::showRandomTip() {
    // Drawing from a pool that is refilled when empty keeps a tip from repeating within a round.
    // The caller has checked that there are tips, so the remainder below never divides by zero.
    if (randomTipPool.empty()) {
        randomTipPool.resize(randomTips->tips.size());
        std::iota(randomTipPool.begin(), randomTipPool.end(), 0);
    }
    const auto drawn = randomTipPool.begin() + engine::random() % std::ssize(randomTipPool);
    say(randomTips->tips[*drawn].tipString, randomTips->showTime, randomTips->delayTime, kTipTag);
    // Erased last, because that invalidates the iterator which the line above reads.
    randomTipPool.erase(drawn);
}

void PetSprite::showChestHint() {
    // The tag lasts through the bubble and its pause, so the hint does not restart on every update
    // while the hero stands near.
    if (tipNode->hasAction(kChestHintTag)) return;
    const auto isNear = [this](const TrapSprite* trap) {
        return trap->trapConfig->showSize.contains(battle_->hero->position());
    };
    if (!std::ranges::any_of(battle_->traps, isNear)) return;
    // Ends the current tip, or two sequences would pull at the same scale.
    tipNode->stopActions();
    say(localized("Nearby there seems to be a treasure chest"), randomTips->showTime, randomTips->delayTime,
        kChestHintTag);
}

void PetSprite::say(const std::string& text, int seconds, int pauseSeconds, int tag) {
    tipText->setText(text);
    Node* bubble = tipNode->part("bubble");
    // The text is set first because its height decides the bubble's. The margin below the text is
    // repeated above it: a height of 40 with a gap of 10 gives 60.
    bubble->setSize({bubble->width(), tipText->height() + 2 * (tipText->y() - bubble->y())});
    tipNode->run(
        sequence(scaleTo(kBubbleSeconds, 1), wait(seconds), scaleTo(kBubbleSeconds, 0), wait(pauseSeconds)),
        tag);
}
