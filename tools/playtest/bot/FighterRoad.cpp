// Between fights: loot, chests, traps and the way on.
#include <algorithm>
#include <cmath>

#include "GameClass/BattleClass/Field/DropSprite.h"
#include "GameClass/BattleClass/Modes/SpecialBattle.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/BattleClass/Units/TrapSprite.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/bot/Fighter.h"
#include "tools/playtest/bot/Thumbs.h"
#include "tools/playtest/bot/Walking.h"

using namespace engine;

namespace {

constexpr int kPatienceFrames = 4 * 60;
constexpr float kSightBehind = 900;
constexpr float kSightAhead = 450;
/// What lies higher than this above the hero's feet is on a platform, and is left there.
constexpr float kHighestErrand = 170;
constexpr float kHopDistance = 165;

// Ahead means to the right: a hero at 1000 sees from 100 to 1450. There is no lower limit, so
// things below the hero count at any depth.
bool isInSight(const Node& thing, const Node& hero) {
    const Vec2 gap = thing.position() - hero.position();
    return gap.x > -kSightBehind && gap.x < kSightAhead && gap.y < kHighestErrand;
}

/// The next wave's start, or first a monster that lies in ambush.
float destination() {
    // Reached only when nothing can be fought, so a living monster found here is one that cannot
    // be hit yet.
    const auto& monsters = battle()->monsters;
    const auto hidden = std::ranges::find_if_not(monsters, &PersonBase::isDead);
    return hidden != monsters.end() ? (*hidden)->x() : wayOn();
}

}  // namespace

void Fighter::travel() {
    const Node* errand = nextErrand();
    // Compared before errand_ is overwritten, since a new errand has to restart the clock.
    if (errand != errand_.get()) errandSince_ = frame_;
    errand_ = errand;
    // The errand is still pursued this turn; from the next one nextErrand leaves it out.
    if (errand && frame_ - errandSince_ > kPatienceFrames) outOfReach_.emplace_back(errand);

    if (hopOverTrap()) return;
    if (const auto* breakable = dynamic_cast<const PersonBase*>(errand)) return attack(*breakable);
    walkTowards(game_, thumbs_, errand ? errand->x() : destination());
}

const Node* Fighter::nextErrand() const {
    // Where the screen scrolls by itself, things to the left of the hero are given up.
    const bool chased = battle()->mission->specialType == kSpecialAutoScroll;
    std::vector<const Node*> things;
    for (const DropSprite* drop : battle()->drops) {
        if (!drop->isUsed) things.push_back(drop);
    }
    for (const TrapSprite* trap : battle()->traps) {
        if (trap->canBeHit && !trap->isDead()) things.push_back(trap);
    }
    std::erase_if(things, [&](const Node* thing) {
        return (chased && thing->x() < hero().x()) || !battle()->getWaveRect().contains(thing->position()) ||
               std::ranges::count(outOfReach_, thing, &Weak<const Node>::get) > 0;
    });
    // The current errand is kept before the sight test, or a jump on the way to it would drop it.
    if (std::ranges::count(things, errand_.get()) > 0) return errand_;

    // In mid-jump everything looks low.
    std::erase_if(things, [](const Node* thing) { return !hero().onLand || !isInSight(*thing, hero()); });
    // The leftmost comes first, so that the bot clears what is behind before moving on.
    return things.empty() ? nullptr : std::ranges::min(things, {}, &Node::x);
}

bool Fighter::hopOverTrap() {
    if (hero().actionType != kActionRun && hero().actionType != kActionJumpDown) return false;
    const bool inTheWay = std::ranges::any_of(battle()->traps, [this](const TrapSprite* trap) {
        // Positive if the trap lies the way the thumb steers: steering left from 500, a trap at
        // 400 gives 100. With the stick centred it is 0 and no hop follows.
        const float ahead = (trap->x() - hero().x()) * static_cast<float>(thumbs_.direction());
        return trap->trapConfig->attackType == kTrapAttackAlways && ahead > 0 && ahead < kHopDistance;
    });
    // A jump uses only the right thumb, so the steering carries the hero across.
    if (inTheWay) thumbs_.jump();
    return inTheWay;
}
