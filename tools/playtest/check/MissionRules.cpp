// The battle maps and everything placed on them.
#include <algorithm>

#include "GameClass/BattleClass/Units/TrapSprite.h"
#include "GameClass/Config/Numbers.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "tools/playtest/check/Figure.h"

namespace check {
namespace {

constexpr engine::Size kView{1420, 800};
// Each name is looked up as a child of the map's root node, and a map must have all six.
constexpr const char* kMapLayers[] = {"beijin", "yuanjin", "zhongjin", "dibiao", "land", "qianjin"};
constexpr int kModesWithANumber[] = {1, 2, 4, 5};

/// Maps and spawn effects are shared by many missions; each is loaded for the first that names it.
class MissionRules {
public:
    void checkMission(const Subject& subject, const Mission_t& mission) {
        // Set before anything else, because the placement checks read the map area and the summons
        // through it.
        mission_ = &mission;
        // The insert succeeds only the first time a path is seen, so a shared map is loaded once
        // and its faults stand under that first mission.
        if (maps_.insert(mission.filePath).second) checkMap(subject, mission.filePath);
        subject.requireSound(mission.music);
        requireRoomForTheView(subject, mission.mapRect, "mapRect");
        subject.require(mission.mapRect.contains(mission.rolePos), "the hero starts outside the map");
        if (std::ranges::count(kModesWithANumber, mission.specialType) > 0) {
            subject.require(mission.specialNum > 0, "its mode needs a specialNum");
        }

        // Only waves must be numbered without a gap. The other lists below are walked as they
        // come.
        subject.requireNumbered(idsOf(mission.waves, &Wave_t::ID), "wave");
        for (const Wave_t& wave : mission.waves) checkWave(subject.part("wave", wave.ID), wave);
        // These are the records that requireSummon looks in. Each is checked here as a monster in
        // its own right, whether or not anything summons it.
        for (const MonsterBorn_t& born : mission.monsters)
            checkMonster(subject.part("summon", born.ID), born);
        for (const Trap_t& trap : mission.traps) checkTrap(subject.part("trap", trap.ID), trap);
        for (const MissionDrops_t& drop : mission.drops)
            subject.part("ground item", drop.ID).requireItem(drop.ItemID);
        for (const Obstacles_t& block : mission.obstacles) {
            // An obstacle may go without a picture, so an empty path is skipped before requireFile
            // would report it.
            if (!block.imagePath.empty()) subject.part("obstacle", block.ID).requireFile(block.imagePath);
        }
    }

private:
    static void requireRoomForTheView(const Subject& subject, const engine::Rect& area, const char* name) {
        // An area exactly as large as the view passes: 1420 by 800 is enough, 1420 by 799 is not.
        subject.require(area.width >= kView.width && area.height >= kView.height,
                        "%s is smaller than the view", name);
    }

    static void checkMap(const Subject& subject, const std::string& path) {
        const engine::Node* map = subject.requireLayout(path);
        // requireLayout has already reported the missing file, so there is nothing to add.
        if (!map) return;
        for (const char* layer : kMapLayers)
            subject.require(map->child(layer), "%s has no layer %s", path, layer);
        // Comes after the last use of map, since the loop above still reads the loaded nodes.
        engine::director().endFrame();
    }

    /// The ids that the entries of a drop list begin with; the game skips an entry that is too short.
    static std::vector<int> targetsOf(const Subject& subject, const std::vector<std::string>& entries,
                                      size_t parts) {
        std::vector<int> ids;
        for (const std::string& entry : entries) {
            // An empty entry is no fault and yields no id.
            if (entry.empty()) continue;
            // The number of parts is a minimum. With 3 asked for, "12:1:50" gives the id 12, while
            // "12:1" is reported.
            const bool whole = engine::split(entry, ':').size() >= parts;
            // An entry that is too short adds no id, so the caller does not report the same entry
            // again for its target.
            if (subject.require(whole, "\"%s\" needs %d numbers", entry, parts))
                ids.push_back(leadingNumber(entry));
        }
        return ids;
    }

    // Looks only among the summons of the mission being checked. The same id in another mission
    // does not count.
    void requireSummon(const Subject& subject, int id) const {
        subject.require(findByID(mission_->monsters, id), "there is no summon %d", id);
    }

    // Shared by monsters and traps. Hands back the monster, or null once its absence is reported,
    // so that checkTrap can go on to the person behind it.
    const Monster_t* checkPlacement(const Subject& subject, const Placement& placed) const {
        subject.require(mission_->mapRect.contains(placed.bornPos), "stands outside the map");
        // Each list names another kind of target: drop an item, dropMonster a summon of this
        // mission, and the two lists below a drop group.
        for (const int id : targetsOf(subject, placed.drop, 3)) subject.requireItem(id);
        for (const int id : targetsOf(subject, placed.dropMonster, 2)) requireSummon(subject, id);
        for (const auto* groups : {&placed.dropID, &placed.dropIDFirst}) {
            for (const int id : targetsOf(subject, *groups, 2)) {
                // A group counts as missing when getDrop gives an empty list for its id.
                subject.require(!config().getDropConfig()->getDrop(id).empty(), "there is no drop group %d",
                                id);
            }
        }
        const Monster_t* monster = config().getMonsterConfigByID(placed.monsterID);
        subject.require(monster, "there is no monster %d", placed.monsterID);
        return monster;
    }

    void checkMonster(const Subject& subject, const MonsterBorn_t& born) {
        checkPlacement(subject, born);
        const int effect = born.showEffectID;
        // An effect below 1 means there is none to check. The test comes before the insert, so
        // such numbers never enter the set. The set is shared by summons and wave monsters of all
        // missions.
        if (effect < 1 || !spawnEffects_.insert(effect).second) return;

        subject.requireSound(engine::format("mp3/born%d", effect));
        // The number is used for both folder and name: effect 3 is looked for at
        // effect/monsterBorn/born3/born3, and its sound at mp3/born3 with the ending added by
        // requireSound.
        const auto seen = Figure(subject, engine::format("effect/monsterBorn/born%d/born%d", effect, effect))
                              .perform("effect");
        // The monster appears on every event: never without one, and a boss would get a second health bar.
        if (seen)
            subject.require(seen->events == 1, "spawn effect %d sends %d events, not one", effect,
                            seen->events);
    }

    void checkWave(const Subject& subject, const Wave_t& wave) {
        requireRoomForTheView(subject, wave.waveRect, "waveRect");
        // Zero or less means that the wave demands no summon.
        if (wave.mustDropMonster > 0) requireSummon(subject, wave.mustDropMonster);
        for (const MonsterBorn_t& born : wave.monsters) checkMonster(subject.part("monster", born.ID), born);
    }

    void checkTrap(const Subject& subject, const Trap_t& trap) const {
        const Monster_t* monster = checkPlacement(subject, trap);
        // With no monster there is no person to look up. checkPlacement has reported that already,
        // so the trap check ends quietly.
        const Person_t* person = monster ? config().getPersonConfigByID(monster->personID) : nullptr;
        // Only this attack type needs the person to have an attack; traps of other types pass
        // without one.
        if (person && trap.attackType == kTrapAttackNear) {
            subject.require(!person->attacks.empty(), "person %d has no attack to aim", person->ID);
        }
    }

    // Borrowed from the caller and replaced for each mission. Null until checkMission runs, so the
    // other checks must not be called before it.
    const Mission_t* mission_ = nullptr;
    std::set<std::string> maps_;
    std::set<int> spawnEffects_;
};

}  // namespace

void checkMissions(Findings& findings) {
    const Subject table(findings, config().getMissionConfig());
    const auto& missions = config().getMissionConfig()->missions;
    table.requireDistinct(idsOf(missions, &Mission_t::ID), "mission");

    // One object serves all missions. Making it inside the loop would empty its sets each time,
    // and shared maps and effects would be loaded and reported again.
    MissionRules rules;
    for (const Mission_t& mission : missions) rules.checkMission(table.part("mission", mission.ID), mission);
}

}  // namespace check
