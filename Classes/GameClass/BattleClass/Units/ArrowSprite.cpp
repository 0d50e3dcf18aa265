/*
 * Flies a projectile from its shot to its end. After init, setOwnerPerson must bind it to the
 * shooter, because the blow, the direction and the starting point come from there. Each update
 * looks for targets first and moves afterwards. A hit, a touch of the terrain, leaving the wave's
 * area or the loss of the owner brings the flight to an end, and finish then marks the projectile
 * for removal by the battle.
 */
#include "GameClass/BattleClass/Units/ArrowSprite.h"

#include <cmath>

#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/PersonResLoader.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr float kDegreesPerRadian = 180 / 3.14f;

bool liesInside(const Rect& area, Vec2 point) {
    // The second test also turns away points less than one unit from the far edges.
    return area.contains(point) && area.contains(point + Vec2{1, 1});
}

}  // namespace

bool ArrowSprite::init(const Arrow_t* arrow, int ownerWeaponQuality) {
    unitType = kUnitArrow;
    arrowConfig = arrow;
    moveSpeed = {arrow->speedX, arrow->speedY};
    speedAdd = {arrow->speedAddX, arrow->speedAddY};
    bodySize = arrow->contentSize;

    // Only the atlas depends on the weapon; the skeleton file is the same for all qualities.
    const std::string atlas = ownerWeaponQuality >= kGlowingQuality
                                  ? format("%s_%d.atlas", arrow->filePath, ownerWeaponQuality)
                                  : arrow->filePath + ".atlas";
    bodySpine = add(PersonResLoader::sharedInstance()->createFromFiles(arrow->filePath + ".json", atlas));
    return bodySpine && actionRun();
}

void ArrowSprite::setOwnerPerson(PersonBase* owner) {
    ownerPerson = owner;
    // Attack and hit phase are kept as they were at the shot, so the blow stays the same when the
    // owner goes on to another move. Both must be set, since beAttack dereferences them.
    ownerAttack = owner->curAttack;
    ownerAction = owner->currentHitPhase();
    scale = owner->scale;
    bodySpine->setScale(scale);

    setUnitFlipX(owner->isFlippedX());
    const auto [ahead, above] = arrowConfig->bornPos;
    // With a bornPos of (50, 80), an owner at (300, 0) who faces left fires from (250, 80).
    placeAt(owner->position() + Vec2{isFlippedX() ? -ahead : ahead, above});
    pointAlongFlight();
}

void ArrowSprite::setUnitFlipX(bool flip) {
    // Speeds are negated below, so repeating the same direction must not turn the flight round.
    if (flip == isFlippedX()) return;
    setFlipX(flip);
    // Its rotation already points it left; the mirror keeps it upright.
    bodySpine->setScaleY(flip ? -scale : scale);
    moveSpeed.x = -moveSpeed.x;
    speedAdd.x = -speedAdd.x;
}

void ArrowSprite::pointAlongFlight() {
    setRotation(-std::atan2(moveSpeed.y, moveSpeed.x) * kDegreesPerRadian);
}

Rect ArrowSprite::getAttackRect() const {
    return {oldPos - bodySize.center(), bodySize};
}

void ArrowSprite::update(float /*dt*/) {
    if (isExploding || canRemoveFromParent) return;
    updateAttack();
    // A landed projectile stays put but can still hurt until its landing animation is over.
    if (!isLanded) updatePos();
}

void ArrowSprite::updatePos() {
    const Vec2 toCorner{-bodySize.width / 2, 0};
    const Vec2 wanted = accelerate();
    const Vec2 reached = battle_->getCollision(getAttackRect(), wanted + toCorner, this) - toCorner;
    // Any contact, wall and ceiling included, counts as landing, and the projectile stays where it
    // was before this move.
    if (onLand) {
        actionStandy();
        return;
    }
    setPosition(reached);
    // Outside the wave's area it still takes this step; the landing follows at the next updatePos.
    onLand = !liesInside(battle_->getWaveRect(), reached);
    if (!onLand) pointAlongFlight();
}

void ArrowSprite::updateAttack() {
    if (!ownerPerson || ownerPerson->canRemoveFromParent) {
        finish();
        return;
    }
    if (!ownerPerson->forEachFoe([this](PersonBase& target) { return beAttack(target); })) return;
    // A penetrating projectile flies on, and hitList keeps it from striking the same target twice.
    if (!arrowConfig->isPenetrate) actionAttack();
    playSound(arrowConfig->attackMusic);
}

bool ArrowSprite::beAttack(PersonBase& target) {
    // Tested before the list is touched, so a target that cannot be hit yet is not recorded and
    // may be hit later.
    if (!target.isOpenTo(*ownerAction, getAttackRect())) return false;
    if (!hitList.insert(target.serial).second) return false;
    ownerPerson->strike(target, *ownerAttack, *ownerAction, isFlippedX(), y() - target.y());
    playSound(arrowConfig->beHitMusic);
    return true;
}

bool ArrowSprite::actionRun() {
    bodySpine->play("run", true);
    playSound(arrowConfig->runMusic);
    return true;
}

bool ArrowSprite::actionStandy() {
    if (std::exchange(isLanded, true)) return false;
    endWith("onLand");
    playSound(arrowConfig->onLandMusic);
    return true;
}

void ArrowSprite::actionAttack() {
    isExploding = true;
    endWith("attack");
}

void ArrowSprite::endWith(const char* animation) {
    bodySpine->onComplete([this] { finish(); });
    bodySpine->play(animation, false);
}

void ArrowSprite::finish() {
    // The battle takes away one projectile a frame; the others must not hang in the air meanwhile.
    canRemoveFromParent = true;
    setVisible(false);
}
