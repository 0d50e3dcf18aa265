// In a fight: whom to strike, with what, and when to get out of the way.
#include <algorithm>
#include <climits>
#include <cmath>

#include "GameClass/BattleClass/Units/ArrowSprite.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/BattleClass/Units/TrapSprite.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/bot/Fighter.h"
#include "tools/playtest/bot/Thumbs.h"
#include "tools/playtest/bot/Walking.h"

using namespace engine;

namespace {

/// How far from a foe's body a hero's blows and skills land.
struct Reach {
    float blow;
    std::array<float, kSkillCount> skills;
};
// Indexed by roleId - 1, with the skills in slot order: role 1 strikes at 115 and reaches 280 with
// its second skill.
constexpr Reach kReachByRole[] = {{115, {110, 280, 220}}, {430, {430, 480, 380}}, {150, {170, 300, 240}}};
/// Across a rise in the ground, arrows are no use from afar.
constexpr float kLevelGround = 45;
constexpr float kReachOnSlope = 110;
/// Nearer than this, turning round would carry the hero past the target.
constexpr float kPointBlank = 25;
constexpr float kTurretRange = 620;
constexpr float kArcherElbowRoom = 240;

constexpr const char* kSkillButtons[][2] = {{"skill1", "U"}, {"skill2", "I"}, {"skill3", "O"}};
constexpr float kCrowdRadius = 320;
constexpr float kManaToSpare = 0.7f;

// The bot is no better than a person: it needs a quarter of a second, and it misses many blows altogether.
constexpr int kReactionFrames = 15;
constexpr unsigned kNoticePercent = 30;
constexpr unsigned kNoticeBossPercent = 60;
constexpr float kDangerMargin = 90;
constexpr float kSlipPastDistance = 130;
constexpr float kJumpFrames = 14;

// Horizontal only; height is judged apart, in isLevelWith.
float distanceBetween(const Node& one, const Node& other) {
    return std::abs(one.x() - other.x());
}

int directionTo(const Node& from, const Node& to) {
    return to.x() < from.x() ? -1 : 1;
}

bool faces(const PersonBase& unit, const Node& other) {
    return unit.isFlippedX() == (other.x() < unit.x());
}

bool canBeFought(const PersonBase* monster) {
    return monster->canBeHit && !monster->isDead();
}

/// Light blows do not stop it.
bool isUnshakeable(const PersonBase& monster) {
    return monster.unitType == kUnitBoss || monster.unitType == kUnitHeavy;
}

// A target in the air counts as level at any height, unless it is a trap. The hero must stand on
// the ground in either case.
bool isLevelWith(const PersonBase& hero, const PersonBase& target) {
    const bool thrown = !target.onLand && target.unitType != kUnitTrap;
    return hero.onLand && (thrown || std::abs(target.y() - hero.y()) <= kLevelGround);
}

// Measured to the near edge of the target's body: a reach of 115 against a body 60 wide allows 145
// between centres. Off level ground the reach is capped first, so 430 becomes 110.
bool isWithin(float reach, const PersonBase& hero, const PersonBase& target) {
    if (!isLevelWith(hero, target)) reach = std::min(reach, kReachOnSlope);
    return distanceBetween(hero, target) < reach + target.bodySize.width / 2;
}

// The monster must have a current attack, which dodge checks beforehand. Attacks that open with an
// arrow are left out, because the arrows themselves are watched in isAboutToHit.
bool threatens(const PersonBase& monster, const PersonBase& hero) {
    const Attack_t& blow = *monster.curAttack;
    const bool shoots = !blow.actions.empty() && blow.actions.front().arrowID > 0;
    // The last action has begun and its hit is no longer active, so nothing more can land from
    // this attack.
    const bool spent = !monster.hitActive && monster.actionIndex + 1 >= std::ssize(blow.actions);
    return !shoots && !spent && distanceBetween(monster, hero) < blow.aiPoint.y + kDangerMargin;
}

bool isAboutToHit(const ArrowSprite& arrow, const PersonBase& hero) {
    const PersonBase* owner = arrow.getOwnerPerson();
    if (!owner || owner->isHero() || arrow.isLanded || arrow.isExploding) return false;
    const float gap = hero.x() - arrow.x();
    // The product is positive only if the arrow flies towards the hero. With a body 50 wide and an
    // arrow moving 10 a frame, the alarm starts below 50 + 14 * 10 = 190.
    return gap * arrow.moveSpeed.x > 0 &&
           std::abs(gap) < hero.bodySize.width + kJumpFrames * std::abs(arrow.moveSpeed.x);
}

}  // namespace

const PersonBase* Fighter::nearestFoe() {
    const PersonBase* nearest = nullptr;
    for (const PersonBase* monster : battle()->monsters) {
        if (!canBeFought(monster)) continue;
        if (!nearest || distanceBetween(hero(), *monster) < distanceBetween(hero(), *nearest))
            nearest = monster;
    }
    // Traps alone do not make a fight: without a monster to strike the turn goes to travel, which
    // treats breakable traps as errands.
    if (!nearest) return nullptr;

    // A turret in the arena is worth silencing first.
    const auto turret = std::ranges::find_if(battle()->traps, [](const TrapSprite* trap) {
        return trap->trapConfig->attackType == kTrapAttackNear && canBeFought(trap) &&
               battle()->getWaveRect().contains(trap->position()) &&
               distanceBetween(hero(), *trap) < kTurretRange;
    });
    return turret != battle()->traps.end() ? *turret : nearest;
}

void Fighter::fight(const PersonBase& foe) {
    // Forgetting the errand makes travel start its patience count anew, so time spent fighting is
    // not held against the errand.
    errand_ = nullptr;
    if (!castSkill(foe) && !backOff(foe)) attack(foe);
}

bool Fighter::backOff(const PersonBase& foe) {
    const bool pressed =
        isUnshakeable(foe) && isLevelWith(hero(), foe) && distanceBetween(hero(), foe) < kArcherElbowRoom;
    const int away = directionTo(foe, hero());
    // Half the elbow room further from the foe: a hero at 500 with the foe at 400 heads for 620.
    // If that lies outside the wave's area, the archer stands and fights.
    const Vec2 refuge = hero().position() + Vec2{away * kArcherElbowRoom / 2, 0};
    if (hero().roleId() != kRoleArcher || !pressed || !battle()->getWaveRect().contains(refuge)) return false;
    walkTowards(game_, thumbs_, refuge.x);
    return true;
}

void Fighter::attack(const PersonBase& target) {
    if (!isWithin(kReachByRole[hero().roleId() - 1].blow, hero(), target)) {
        return walkTowards(game_, thumbs_, target.x());
    }
    // At point-blank range the facing is ignored. Otherwise the hero first steers towards the
    // target with the attack released, and a later turn, once facing it, centres the stick and
    // holds the attack.
    const bool aimed = faces(hero(), target) || distanceBetween(hero(), target) < kPointBlank;
    thumbs_.steer(aimed ? 0 : directionTo(hero(), target));
    thumbs_.holdAttack(aimed);
    game_.wait(kTurnFrames);
}

bool Fighter::castSkill(const PersonBase& foe) {
    const HeroSprite& caster = hero();
    const bool casting = caster.curAttack && caster.curAttack->ID >= kAttackFirstSkill;
    if (casting || !caster.onLand || !faces(caster, foe) ||
        !battle()->uiRoot->part("attackBtns/skill1")->isVisible())
        return false;

    // The foe itself is counted when it is a monster, being at distance 0 from itself, hence the
    // test for more than one below.
    const auto crowd = std::ranges::count_if(battle()->monsters, [&](const PersonBase* monster) {
        return canBeFought(monster) && distanceBetween(foe, *monster) < kCrowdRadius;
    });
    const bool worthIt = crowd > 1 || foe.maxHP > caster.maxHP || caster.MP > kManaToSpare * caster.maxMP;
    // Later slots are tried first, and the first one that is ready and in reach is cast. If the
    // cast is not worth it, the loop never starts.
    for (int slot = kSkillCount - 1; worthIt && slot >= 0; --slot) {
        const bool ready =
            caster.skillCD[slot] > 0 && caster.skillCDLeft[slot] <= 0 && caster.MP > caster.skillMana[slot];
        if (!ready || !isWithin(kReachByRole[caster.roleId() - 1].skills[slot], caster, foe)) continue;
        thumbs_.steer(0);
        thumbs_.tap(kSkillButtons[slot][0], kSkillButtons[slot][1]);
        return true;
    }
    return false;
}

// The dice are rolled once, when a serial is first seen. A miss stays at INT_MAX, so that blow is
// never noticed; a hit at frame 600 is acted on from frame 615. Dodge erases a monster's entry
// when its attack ends, which gives the next blow a new roll.
bool Fighter::notices(const PersonBase& attacker) {
    const auto [entry, isNew] = noticedAt_.try_emplace(attacker.serial, INT_MAX);
    const unsigned chance = attacker.unitType == kUnitBoss ? kNoticeBossPercent : kNoticePercent;
    if (isNew && attention_() % 100 < chance) entry->second = frame_ + kReactionFrames;
    return frame_ >= entry->second;
}

bool Fighter::dodge() {
    const PersonBase* attacker = nullptr;
    for (const PersonBase* monster : battle()->monsters) {
        if (!monster->curAttack || monster->isDead()) {
            // Without this, one roll would settle every later blow of the same monster.
            noticedAt_.erase(monster->serial);
        } else if (notices(*monster) && threatens(*monster, hero())) {
            // An ordinary monster is more easily stopped with a blow.
            if (isUnshakeable(*monster)) attacker = monster;
        }
    }
    const bool shotAt = std::ranges::any_of(battle()->arrows, [this](const ArrowSprite* arrow) {
        return notices(*arrow) && isAboutToHit(*arrow, hero());
    });
    if (!attacker && !shotAt) return false;

    thumbs_.holdAttack(false);
    if (attacker) {
        // Close in front of the attacker, running through to its back is shorter than outrunning
        // the blow. Otherwise the hero moves away from it.
        const bool slipsPast =
            faces(*attacker, hero()) && distanceBetween(hero(), *attacker) < kSlipPastDistance;
        thumbs_.steer(slipsPast ? directionTo(hero(), *attacker) : directionTo(*attacker, hero()));
    }
    // A grounded attacker moving while it faces the hero is taken to be rushing in, and is leapt
    // over rather than only walked away from.
    const bool charged =
        attacker && attacker->moveSpeed.x != 0 && attacker->onLand && faces(*attacker, hero());
    // A hero already rising is not made to jump again. For an arrow alone the steering stays as it
    // was.
    const bool leaps = (shotAt || charged) && hero().actionType != kActionJumpUp;
    leaps ? thumbs_.jump() : game_.wait(kTurnFrames);
    return true;
}
