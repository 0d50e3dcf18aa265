/*
 * Brings a playtest into a battle without the way through the hub, and builds bare missions to
 * fight in. A copy from the config goes through enterCopy, which starts its scene and waits until
 * battle() gives a running fight. Arenas and waves are added to the same shared config, so a new
 * arena is played only after a copy's missionId names it.
 */
#include "tools/playtest/Battles.h"

#include <algorithm>

#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/Config/ConfigManager.h"
#include "engine/core/Settings.h"
#include "tools/playtest/Lessons.h"
#include "tools/playtest/Playtest.h"

using namespace engine;

namespace {

constexpr float kMonsterSpacing = 40;

}  // namespace

BattleLayer* battle() {
    return GameManager::sharedInstance()->currentBattle;
}

void skipIntroductions() {
    settings::setBool("XuZhang", true);
    skipLessons();
    settings::setBool(kPotionHintSeen, true);
}

// The pointers lead into the config's own tables, so a change made through one changes the game's
// copy.
std::vector<Copy_t*> allCopies() {
    std::vector<Copy_t*> copies;
    for (auto& [level, difficulty] : ConfigManager::sharedInstance()->getCopyConfig()->difficulties) {
        for (auto& [id, chapter] : difficulty.chapters) {
            for (auto& [number, copy] : chapter.copies) copies.push_back(&copy);
        }
    }
    return copies;
}

bool awaitBattle(Playtest& game) {
    // The battle may still be null while scenes change, so that is tested before its state.
    return game.waitUntil([] { return battle() && battle()->battleState != kBattleNone; });
}

bool enterCopy(Playtest& game, Copy_t* copy) {
    if (!copy) return false;
    const KSceneType scene = copy->difficultId == kPrologueDifficulty ? kScenePrologue : kSceneBattle;
    return startCopy(copy, scene) && awaitBattle(game);
}

Mission_t& addArena() {
    ConfigManager* config = ConfigManager::sharedInstance();
    std::vector<Mission_t>& missions = config->getMissionConfig()->missions;
    // This is a copy on purpose: the first stage stays as it was, and adding to the list may move
    // its elements.
    Mission_t arena = *config->getMissionConfigByID(config->getCopy(1, 1, 1)->missionId.front());
    // One above the highest ID is free whatever the order of the list: with 3, 9 and 5 the arena
    // gets 10.
    arena.ID = std::ranges::max_element(missions, {}, &Mission_t::ID)->ID + 1;
    // One block from the bottom of the map up to the hero's starting height makes the floor.
    arena.obstacles = {{.rect = {0, 0, arena.mapRect.width, arena.rolePos.y}}};
    arena.waves.clear();
    arena.traps.clear();
    arena.monsters.clear();
    arena.drops.clear();
    return missions.emplace_back(std::move(arena));
}

Wave_t& addWave(Mission_t& mission, const std::vector<int>& monsterIds, float x) {
    Wave_t wave{.ID = static_cast<int>(mission.waves.size()) + 1,
                .startRect = mission.mapRect.movedBy({mission.mapRect.width / 2, 0}),
                .waveRect = mission.mapRect};
    for (const int monsterId : monsterIds) {
        MonsterBorn_t& born = wave.monsters.emplace_back();
        // The monster is already in the list here, so the numbers start at 1.
        born.ID = static_cast<int>(wave.monsters.size());
        born.monsterID = monsterId;
        born.LV = 1;
        born.bornPos = {x, mission.rolePos.y};
        // Three monsters from x 300 stand at 300, 340 and 380.
        x += kMonsterSpacing;
    }
    return mission.waves.emplace_back(std::move(wave));
}
