/// The battle maps and everything placed on them.
#pragma once

#include <string>
#include <vector>

#include "GameClass/Config/ConfigTable.h"
#include "engine/core/Geometry.h"

/// What monsters and traps have in common. Drop entries are kept as written, numbers joined by ':',
/// with the chance in thousandths last.
struct Placement {
    int ID = 0;
    int LV = 0;
    int monsterID = 0;
    engine::Vec2 bornPos;
    int flipX = 0;
    int monsterExp = 0;
    std::vector<std::string> drop;         ///< item:count:chance
    std::vector<std::string> dropID;       ///< group:chance
    std::vector<std::string> dropIDFirst;  ///< Replaces `dropID` on a first clear or first opening.
    std::vector<std::string> dropMonster;  ///< summonable placement:chance
    /// Where the hero must stand for a monster to appear, or for the pet to notice a chest.
    engine::Rect showSize;
};

struct MonsterBorn_t : Placement {
    int percent = 100;   ///< Chance to spawn at all.
    float showTime = 0;  ///< Seconds from the trigger to the appearance.
    int showEffectID = 0;
};

/// A trap, treasure chest, teleport pad or exit door.
struct Trap_t : Placement {
    int type = 0;  ///< 1 = solid.
    int canBeHit = 0;
    int attackType = 0;
    int heroAddHP = 0;
    engine::Vec2 heroPos;  ///< A teleport pad's destination.
    int boxID = 0;         ///< Not 0: the first-opening drops happen once per save.
};

struct Wave_t {
    int ID = 0;
    engine::Rect startRect;  ///< The trigger; x is its centre, y its bottom.
    int showDoor = 0;
    engine::Rect waveRect;  ///< Bounds of units and camera while the wave runs.
    std::string music;
    std::vector<MonsterBorn_t> monsters;
    int mustDropMonster = 0;
};

/// A terrain block or moving platform.
struct Obstacles_t {
    int ID = 0;
    int type = 0;                  ///< 0 box, 1 slope rising to the right, 2 falling to the right.
    engine::Rect rect;             ///< A platform moves this origin during a battle.
    std::vector<int> monsterType;  ///< Unit kinds that pass through.
    engine::Vec2 startPos;
    engine::Vec2 endPos;
    engine::Vec2 speed;
    std::string imagePath;
    engine::Vec2 scale{1, 1};

    bool isType(int unitKind) const;
};

/// An item that lies on the map from the start.
struct MissionDrops_t {
    int ID = 0;
    int ItemID = 0;
    int Count = 0;
    int Level = 1;
    engine::Vec2 Pos;
    int percent = 100;
};

/// A request, made during a battle, to spawn one of `Mission_t::monsters` at `pos`.
struct MonsterAdd_t {
    int bornID = 0;
    engine::Vec2 pos;
};

struct Mission_t {
    int ID = 0;
    std::string filePath;  ///< The map's layout.
    std::string music;
    engine::Rect mapRect;
    engine::Size beijinSize;    ///< Background layer.
    engine::Size yuanjinSize;   ///< Far layer.
    engine::Size zhongjinSize;  ///< Middle layer.
    engine::Vec2 rolePos;
    int roleFlipX = 0;
    int missionExp = 0;
    int missionGold = 0;
    engine::Vec2 missionStar;  ///< Star limits: x seconds, y health potions.
    int specialType = 0;       ///< 1 to 5 choose a special battle mode.
    float specialNum = 0;
    int isSpecial = 0;
    std::vector<Obstacles_t> obstacles;
    std::vector<Wave_t> waves;
    std::vector<Trap_t> traps;
    std::vector<MonsterBorn_t> monsters;  ///< Spawned only when summoned.
    std::vector<MissionDrops_t> drops;
};

class MissionConfig : public ConfigTable {
public:
    MissionConfig() : ConfigTable("config/MissionConfig.xml") {}

    std::vector<Mission_t> missions;

private:
    void readRecord(const Element& element) override;
};
