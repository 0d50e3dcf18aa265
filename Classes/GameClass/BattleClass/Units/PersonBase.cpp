/*
 * Builds a unit's body from its configuration record and runs its frame. init() has setPersonID()
 * look up the record, then create the skeletons, the health bar and, in debug drawing, the boxes;
 * only then are HP and MP filled. The body skeleton's events feed the attack code, and update()
 * calls the attack, motion and action steps in a fixed order.
 */
#include "GameClass/BattleClass/Units/PersonBase.h"

#include "GameClass/BattleClass/Units/PersonResLoader.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/Feedback.h"
#include "GameManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

constexpr const char* kAttackSlot = "gongjikuang";
constexpr float kBarAboveHead = 20;
constexpr int kBarZ = 2;

std::uint64_t nextSerial() {
    // A freed address can be given to a new unit, which hitList would then take for one already
    // struck; a counter value does not come back.
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

PersonBase::PersonBase() : serial(nextSerial()), battle_(GameManager::sharedInstance()->currentBattle) {}

bool PersonBase::init(int personId) {
    if (!setPersonID(personId)) return false;
    HP = maxHP;
    MP = maxMP;
    return true;
}

bool PersonBase::setPersonID(int personId) {
    personID = personId;
    personConfig = ConfigManager::sharedInstance()->getPersonConfigByID(personId);
    if (!personConfig) return false;

    jumpSpeed = personConfig->jumpSpeed;
    runSpeed = personConfig->runSpeed;
    // Scaled before the health bar and the debug boxes are built from it; a later change of scale
    // does not reach it.
    bodySize = personConfig->bodySize * scale;
    if (!creatSpine()) return false;
    creatHealthBar();
    if (GameManager::sharedInstance()->isDebugDraw) creatDebugBoxes();
    return true;
}

bool PersonBase::creatSpine() {
    PersonResLoader* loader = PersonResLoader::sharedInstance();
    bodySpine = add(loader->createSkeletonAnimation(personID));
    if (!bodySpine) return false;
    bodySpine->setScale(scale);
    bodySpine->setTint(qualityColor(quality));
    // Only the body reports events. The effect skeleton is given the same attack animation, so
    // listening to both could open a hit phase twice.
    bodySpine->onEvent([this](const std::string& name) { skeletonEvent(name); });

    effectSpine = add(loader->createSkeletonAnimation(PersonResLoader::effectResourceID(personID)));
    if (effectSpine) effectSpine->setScale(scale);
    actionStandy();
    return true;
}

void PersonBase::creatHealthBar() {
    Node* holder = add(loadLayout("zub/BattleUI/MonsterBarHP.zub"), kBarZ);
    holder->setY(bodySize.height + kBarAboveHead);
    holder->setVisible(canBeHit);
    hpBar = holder->part<LoadingBar>("hpBar");

    if (unitType != kUnitBoss) return;
    Sprite* skull = add(Sprite::create("BattleUI/bossTou.png"));
    skull->setAnchor({0, 0.5f});
    skull->setPosition({hpBar->width() / 2 - 8, holder->y()});
    skull->setScale(0.7f);
}

void PersonBase::creatDebugBoxes() {
    add(ColorLayer::create({255, 255, 0, 128}, bodySize))->setX(-bodySize.width / 2);
    debugAttackBox = add(ColorLayer::create({0, 0, 255, 128}));
    moveDebugAttackBox(getAttackRect());
    add(Label::create("+", 34), 100);
}

void PersonBase::moveDebugAttackBox(const Rect& box) {
    debugAttackBox->setSize(box.size());
    debugAttackBox->setPosition(box.origin() - position());
}

void PersonBase::update(float dt) {
    // The attack sets speeds that the motion step uses in the same frame; the action comes last
    // and judges the state after the move.
    updateAttack();
    updatePos();
    updateAction(dt);
}

Rect PersonBase::getBodyRect() const {
    // With oldPos at (400, 100) and a 60 by 150 body, this spans 370 to 430 across and 100 to 250
    // up.
    return {{oldPos.x - bodySize.width / 2, oldPos.y}, bodySize};
}

Rect PersonBase::getAttackRect() const {
    const Rect box = bodySpine->slotBox(kAttackSlot);
    // A body without a box in the attack slot strikes with its whole body rectangle.
    return box == Rect{} ? getBodyRect() : box.movedBy(oldPos);
}

void PersonBase::placeAt(Vec2 foot) {
    setPosition(foot);
    oldPos = foot;
}

void PersonBase::setAnimationSpeed(float factor) {
    bodySpine->setTimeScale(factor);
    if (effectSpine) effectSpine->setTimeScale(factor);
}

void PersonBase::playSound(const std::string& name) {
    if (!name.empty()) AudioResource::shareAudioResource()->playEffect(name);
}
