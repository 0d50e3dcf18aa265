/*
 * Builds each mission from its own attributes and then from its child elements, which readPart
 * sorts by name into waves, monsters, drops, obstacles and traps. Monsters and traps share the
 * Placement fields, applied after their own. Several setters depend on what was read before them,
 * and attributes are applied in document order, so their order in the XML matters while the order
 * of the lists here does not.
 */
#include "GameClass/Config/MissionConfig.h"

#include <algorithm>

#include "GameClass/Config/Fields.h"
#include "engine/core/Text.h"

using namespace fields;

namespace {

// Replaces the whole list with copies of the pieces, so nothing refers to the XML text once the
// document is gone.
auto textList(std::vector<std::string> Placement::*member) {
    return [member](Placement& placement, std::string_view value) {
        const auto entries = engine::split(value, ',');
        (placement.*member).assign(entries.begin(), entries.end());
    };
}

/// Four numbers are a rectangle; two are the half width and half height around the position read so far.
void setShowSize(Placement& placement, std::string_view value) {
    const auto [a, b, c, d] = floats(value);
    // `bornPos` must stand before `showSize` in the element; otherwise the rectangle is laid
    // around the default position.
    const engine::Vec2 centre = placement.bornPos;
    // With `bornPos` at (100, 50), "30,20" gives the rectangle (70, 30, 60, 40). Three numbers
    // also count as a rectangle, with height 0.
    placement.showSize = fieldCount(value) >= 3 ? engine::Rect(a, b, c, d)
                                                : engine::Rect(centre.x - a, centre.y - b, 2 * a, 2 * b);
}

// Resets both ends of the path to the rectangle's origin, so an obstacle without `endPos` starts
// and ends at one point. An `endPos` written before `rect` is overwritten here.
void setObstacleRect(Obstacles_t& obstacle, std::string_view value) {
    const auto [x, y, width, height] = floats(value);
    obstacle.rect = {x, y, width, height};
    obstacle.startPos = obstacle.endPos = obstacle.rect.origin();
}

// Collects the unit kinds that isType later looks for; it appends to the list and does not replace
// it.
void addPassingKinds(Obstacles_t& obstacle, std::string_view value) {
    for (const std::string_view kind : engine::split(value, ',')) {
        obstacle.monsterType.push_back(leadingNumber(kind));
    }
}

/// A pair that keeps its value unless both numbers are given.
auto fullPair(engine::Vec2 Obstacles_t::*member) {
    return [member](Obstacles_t& obstacle, std::string_view value) {
        // The plain pair setter would turn "5" into {5, 0}; here a single number changes nothing.
        // Only commas are counted, so "5," does pass and gives {5, 0}.
        if (fieldCount(value) >= 2) pair(member)(obstacle, value);
    };
}

const Fields<Mission_t> kMissionFields{
    {"ID", num(&Mission_t::ID)},
    {"filePath", text(&Mission_t::filePath)},
    {"music", text(&Mission_t::music)},
    {"mapRect", quad(&Mission_t::mapRect)},
    {"beijinSize", pair(&Mission_t::beijinSize)},
    {"yuanjinSize", pair(&Mission_t::yuanjinSize)},
    {"zhongjinSize", pair(&Mission_t::zhongjinSize)},
    {"rolePos", pair(&Mission_t::rolePos)},
    {"roleFlipX", num(&Mission_t::roleFlipX)},
    {"missionExp", num(&Mission_t::missionExp)},
    {"missionGold", num(&Mission_t::missionGold)},
    {"missionStar", pair(&Mission_t::missionStar)},
    {"specialType", num(&Mission_t::specialType)},
    {"specialNum", real(&Mission_t::specialNum)},
    {"isSpecial", num(&Mission_t::isSpecial)},
};

const Fields<Wave_t> kWaveFields{
    {"ID", num(&Wave_t::ID)},
    {"startRect", quad(&Wave_t::startRect)},
    {"showDoor", num(&Wave_t::showDoor)},
    {"waveRect", quad(&Wave_t::waveRect)},
    {"music", text(&Wave_t::music)},
    {"mustDropMonster", num(&Wave_t::mustDropMonster)},
};

// Used through read's inherited lists, so a new attribute added here reaches both monsters and
// traps.
const Fields<Placement> kPlacementFields{
    {"ID", num(&Placement::ID)},
    {"LV", num(&Placement::LV)},
    {"monsterID", num(&Placement::monsterID)},
    {"bornPos", pair(&Placement::bornPos)},
    {"flipX", num(&Placement::flipX)},
    {"monsterExp", num(&Placement::monsterExp)},
    {"drop", textList(&Placement::drop)},
    {"dropID", textList(&Placement::dropID)},
    {"dropIDFirst", textList(&Placement::dropIDFirst)},
    {"dropMonster", textList(&Placement::dropMonster)},
    {"showSize", setShowSize},
};

const Fields<MonsterBorn_t> kMonsterBornFields{
    {"percent", num(&MonsterBorn_t::percent)},
    {"showTime", real(&MonsterBorn_t::showTime)},
    {"showEffectID", num(&MonsterBorn_t::showEffectID)},
};

const Fields<Trap_t> kTrapFields{
    {"type", num(&Trap_t::type)},
    {"canBeHit", num(&Trap_t::canBeHit)},
    {"attackType", num(&Trap_t::attackType)},
    {"heroAddHP", num(&Trap_t::heroAddHP)},
    {"heroPos", pair(&Trap_t::heroPos)},
    {"boxID", num(&Trap_t::boxID)},
};

const Fields<Obstacles_t> kObstaclesFields{
    {"ID", num(&Obstacles_t::ID)},
    {"type", num(&Obstacles_t::type)},
    {"endPos", fullPair(&Obstacles_t::endPos)},
    {"speed", fullPair(&Obstacles_t::speed)},
    {"scale", fullPair(&Obstacles_t::scale)},
    {"imagePath", text(&Obstacles_t::imagePath)},
    {"rect", setObstacleRect},
    {"monsterType", addPassingKinds},
};

const Fields<MissionDrops_t> kMissionDropsFields{
    {"ID", num(&MissionDrops_t::ID)},       {"ItemID", num(&MissionDrops_t::ItemID)},
    {"Count", num(&MissionDrops_t::Count)}, {"Level", num(&MissionDrops_t::Level)},
    {"Pos", pair(&MissionDrops_t::Pos)},    {"percent", num(&MissionDrops_t::percent)},
};

// Takes every child as a monster, whatever its name, and appends, so several Monsters elements in
// one mission add up.
void readMonsters(const Element& element, std::vector<MonsterBorn_t>& monsters) {
    for (const Element* child : children(element)) {
        monsters.push_back(read(*child, kMonsterBornFields, kPlacementFields));
    }
}

void readPart(const Element& part, Mission_t& mission) {
    if (isNamed(part, "Wave")) {
        // emplace_back returns the wave in its final place, so the monsters go straight into the
        // stored record and not into a copy.
        readMonsters(part, mission.waves.emplace_back(read(part, kWaveFields)).monsters);
    } else if (isNamed(part, "Monsters")) {
        // These belong to the mission itself and to no wave.
        readMonsters(part, mission.monsters);
    } else if (isNamed(part, "MissionDrops")) {
        readChildren(part, kMissionDropsFields, mission.drops);
    } else if (isNamed(part, "Obstacles")) {
        // Despite the plural name, one Obstacles element is one obstacle, and the same holds for
        // Traps. Monsters and MissionDrops are containers whose children are the records.
        mission.obstacles.push_back(read(part, kObstaclesFields));
    } else if (isNamed(part, "Traps")) {
        mission.traps.push_back(read(part, kTrapFields, kPlacementFields));
    }
}

}  // namespace

// An empty list matches no kind.
bool Obstacles_t::isType(int unitKind) const {
    return std::ranges::find(monsterType, unitKind) != monsterType.end();
}

void MissionConfig::readRecord(const Element& element) {
    // The mission is stored first and filled in place. The reference is used only until this
    // record ends, before `missions` grows again. Repeated IDs are all kept.
    Mission_t& mission = missions.emplace_back(read(element, kMissionFields));
    for (const Element* part : children(element)) readPart(*part, mission);
}
