/*
 * Keeps the unit lists of the battle up to date and leads it from wave to wave. updateUnits takes
 * finished units off the map, while updateWave spawns the queued monsters and then decides whether
 * the next wave may open. A wave opens once no monsters are left and the hero touches its start
 * area. waveID names the wave still to be opened, and when no wave has that ID and the map is
 * empty, the battle is over.
 */
#include <algorithm>
#include <utility>

#include "GameClass/BattleClass/Field/DropSprite.h"
#include "GameClass/BattleClass/Field/HRocker.h"
#include "GameClass/BattleClass/Field/Obstacles.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/ArrowSprite.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/BattleClass/Units/MonsterSprite.h"
#include "GameClass/BattleClass/Units/TrapSprite.h"
#include "GameClass/Config/Lookup.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr int kArrowZ = 10;
constexpr int kSpawnPose = kHitLight;
constexpr float kDoorSecondsPerTurn = 2;

bool spawns(const MonsterBorn_t& born) {
    return engine::random() % 100 < born.percent;
}

/// A wave's `startRect` gives the middle of its bottom edge.
Rect startArea(const Wave_t& wave) {
    // A startRect at x 500 with a width of 200 covers 400 to 600.
    return wave.startRect.movedBy({-wave.startRect.width / 2, 0});
}

/// Takes the first finished unit out of the list and off the map. Null when there is none.
template <class Unit>
Unit* removeOneFinished(std::vector<Unit*>& units) {
    const auto found = std::ranges::find_if(units, &PersonBase::canRemoveFromParent);
    if (found == units.end()) return nullptr;
    // Copied out first, because erase invalidates the iterator.
    Unit* unit = *found;
    units.erase(found);
    unit->remove();
    return unit;
}

}  // namespace

void BattleLayer::updateUnits() {
    hero->moveRun(rocker->getDirection());

    removeOneFinished(monsters);
    if (TrapSprite* trap = removeOneFinished(traps); trap && trap->trapObstacle) {
        // The obstacle leaves the list before it leaves the map, so that no collision test meets a
        // removed one.
        std::erase(trapObstacles, trap->trapObstacle);
        trap->trapObstacle->remove();
    }
    removeOneFinished(arrows);
    std::erase_if(drops, [](DropSprite* drop) {
        if (drop->isUsed) drop->remove();
        return drop->isUsed;
    });
}

void BattleLayer::addArrowSprite(ArrowSprite* arrow) {
    arrows.push_back(landNode->add(arrow, kArrowZ));
}

// Only queues the request; the monster appears at the next creatMonster.
void BattleLayer::addMonster(int bornID, Vec2 pos) {
    monsterAddList.push_back({bornID, pos});
}

void BattleLayer::creatMonster() {
    // The queue is emptied before the loop starts, so a request made during spawning waits for the
    // next call and cannot disturb the iteration.
    for (const MonsterAdd_t& request : std::exchange(monsterAddList, {})) {
        const MonsterBorn_t* born = getBornByBornID(request.bornID);
        // A request with an unknown ID or a failed roll is dropped, not retried.
        if (!born || !spawns(*born)) continue;
        PersonBase* monster = landNode->add(MonsterSprite::create(born));
        if (!monster) continue;
        monster->actionBeHit(kSpawnPose);
        monster->placeAt(request.pos);
        monsters.push_back(monster);
    }
}

// Kills the monsters but leaves them in the list. They go one by one through updateUnits, so the
// next wave still has to wait for them.
void BattleLayer::clearMonster() {
    for (PersonBase* monster : monsters) {
        if (monster->unitType > kUnitHero && !monster->isDead()) monster->actionDie(kDeathByClearing);
    }
}

const MonsterBorn_t* BattleLayer::getBornByBornID(int id) const {
    return findByID(mission->monsters, id);
}

const Wave_t* BattleLayer::getWaveByWaveID(int id) const {
    return findByID(mission->waves, id);
}

void BattleLayer::updateWave() {
    // Comes first, so that monsters asked for since the last update count before the map is taken
    // for empty.
    creatMonster();
    const Wave_t* wave = getWaveByWaveID(waveID);
    // The door may show while monsters of the previous wave are still alive.
    if (wave) showDoor(*wave, kDoorSecondsPerTurn);
    if (!monsters.empty() || battleState == kBattleOver) return;

    if (wave) {
        openWaveIfReached(*wave);
    } else {
        // Set before the call, so that later updates stop at the check above and the ending is not
        // run again.
        battleState = kBattleOver;
        onEndBattle();
    }
}

void BattleLayer::openWaveIfReached(const Wave_t& wave) {
    if (!startArea(wave).intersects(hero->getBodyRect())) return;
    creatWave();
    waveRect = wave.waveRect;
    // Clearing the pointer matters as well: showDoor makes no new door while it is set.
    if (doorNode) std::exchange(doorNode, nullptr)->remove();
}

void BattleLayer::creatWave() {
    // Wave 1 is spawned while waveID moves on to 2. Wave IDs must run without a gap, since the
    // first one not found ends the battle.
    const Wave_t& wave = *getWaveByWaveID(waveID++);
    spawnWave(wave);
    for (PersonBase* monster : monsters) monster->actionBeHit(kSpawnPose);
    // Every monster of the wave can fail its roll, and an empty list would make the remainder
    // below divide by zero.
    if (wave.mustDropMonster != 0 && !monsters.empty()) {
        monsters[engine::random() % monsters.size()]->mustDropMonster = wave.mustDropMonster;
    }
}

void BattleLayer::spawnWave(const Wave_t& wave) {
    for (const MonsterBorn_t& born : wave.monsters) {
        if (!spawns(born)) continue;
        if (PersonBase* monster = makeWaveMonster(born)) monsters.push_back(landNode->add(monster));
    }
}

PersonBase* BattleLayer::makeWaveMonster(const MonsterBorn_t& born) {
    return MonsterSprite::create(&born);
}

void BattleLayer::showDoor(const Wave_t& wave, float secondsPerTurn) {
    if (doorNode || wave.showDoor != 1) return;
    const Rect area = startArea(wave);
    doorNode = landNode->add(Node::create());
    doorNode->setName("door");
    doorNode->setPosition(area.center());

    // The picture turns inside the stretched holder, so the door keeps its oval outline.
    Sprite* doorSprite = doorNode->add(Sprite::create("BattleUI/door.png"));
    doorSprite->run(forever(rotateBy(secondsPerTurn, 360)));
    // A picture 100 wide over an area 250 wide is stretched 2.5 times.
    doorNode->setScale(area.width / doorSprite->width(), area.height / doorSprite->height());
}
