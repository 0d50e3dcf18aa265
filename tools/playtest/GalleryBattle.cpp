// The gallery's sections for the battle: its screens, and every map.
#include <algorithm>
#include <filesystem>
#include <set>

#include "GameClass/BattleClass/Modes/SpecialBattle.h"
#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/Economy/Economy.h"
#include "engine/core/Format.h"
#include "engine/core/Settings.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Gallery.h"

using namespace engine;

namespace {

// In frames, the unit that `wait` takes.
constexpr int kSecond = 60;
constexpr int kChapters = 6;

/// Enters one mission as if it were the whole of the first stage.
bool enterMission(Gallery& gallery, const Mission_t& mission) {
    // The copy belongs to the shared configuration, so the edit outlasts this call. Each call
    // replaces the whole mission list, which leaves exactly one mission to play.
    Copy_t* copy = ConfigManager::sharedInstance()->getCopy(1, 1, 1);
    copy->missionId = {mission.ID};
    return gallery.require(enterCopy(gallery.game, copy), format("mission %d", mission.ID));
}

// Waits for the node to exist, then 90 frames more (3 * 60 / 2) so that it can settle. A node that
// never comes fails the command under the picture's name, but the picture is still taken and shows
// what was there instead.
void shotOnceShown(Gallery& gallery, const char* node, const std::string& picture) {
    gallery.require(gallery.game.waitUntil([&] { return gallery.game.find(node) != nullptr; }), picture);
    gallery.game.wait(3 * kSecond / 2);
    gallery.shot(picture);
}

// Plays the prologue in one go: loading screen, walk, jump, defeat. D stays down from the first
// hint until the jump hint has been photographed, because walking is what brings the hero there.
void showPrologue(Gallery& gallery) {
    Playtest& game = gallery.game;
    Copy_t* copy = ConfigManager::sharedInstance()->getCopy(kPrologueDifficulty, 1, 1);
    if (!gallery.require(copy && startCopy(copy, kScenePrologue), "the prologue")) return;
    game.wait(2);
    gallery.shot("battle_loading");
    shotOnceShown(gallery, "tipStr", "battle_prologue_walk");
    game.press("D");
    shotOnceShown(gallery, "jump", "battle_prologue_jump");
    game.release("D");

    // The joystick hint is back, and the menus must cover it.
    battle()->hero->changeHP(-battle()->hero->maxHP, false);
    shotOnceShown(gallery, "closeBtn", "battle_prologue_revive_offer");
    gallery.tap("closeBtn");
    gallery.shot("battle_prologue_defeat");
}

// Leaves the hero alive in the running battle, with the pause menu closed and J released, so that
// `showDefeat` can carry on from here.
void showFight(Gallery& gallery) {
    Playtest& game = gallery.game;
    game.wait(kSecond);
    game.hit("U");
    game.press("J");
    // Waits for the hit counter rather than a fixed time, so the picture shows a combo of at least
    // three.
    gallery.require(game.waitUntil([] { return battle()->hitNum >= 3; }), "a combo");
    gallery.shot("battle_fight");
    game.release("J");

    gallery.tap("stopBtn");
    gallery.shot("battle_pause");
    gallery.tap("continueBtn");

    settings::setBool(kPotionHintSeen, false);
    // The change is the target less the present HP. With a maximum of 400 and 350 left it is 100 -
    // 350 = -250, which leaves a quarter. The hint's flag is cleared first, so that it counts as
    // not yet seen.
    battle()->hero->changeHP(battle()->hero->maxHP / 4 - battle()->hero->HP, false);
    shotOnceShown(gallery, "gesture", "battle_potion_hint");
    gallery.tap("xueping");
}

// Losing the full maximum empties the bar whatever HP is left. The offer is declined to reach the
// defeat screen, and the hero is then revived from there, since `showVictory` needs him on his
// feet in the same battle.
void showDefeat(Gallery& gallery) {
    battle()->hero->changeHP(-battle()->hero->maxHP, false);
    shotOnceShown(gallery, "closeBtn", "battle_revive_offer");
    gallery.tap("closeBtn");
    gallery.shot("battle_defeat");
    gallery.tap("fuhuoBtn");
    gallery.shot("battle_revive");
    gallery.game.wait(3 * kSecond);
}

// Clearing the first wave opens the way, and the hero walks right until the boss wave has
// monsters. The first boss picture is taken at once, while the warning is up, and the second 180
// frames later.
void showVictory(Gallery& gallery) {
    battle()->clearMonster();
    shotOnceShown(gallery, "doorPointer", "battle_door");
    gallery.game.press("D");
    gallery.require(gallery.game.waitUntil([] { return !battle()->monsters.empty(); }), "the boss");
    gallery.game.release("D");
    gallery.shot("battle_boss_warning");
    gallery.game.wait(3 * kSecond);
    gallery.shot("battle_boss");

    // The loot must be in place before the last monsters are cleared, as that ends the battle.
    // Quality is the distance from the first stone's id, so the first two get 0 and 2.
    for (const int stone : {kItemIdStoneFirst, kItemIdStoneFirst + 2, kItemIdStoneLast}) {
        RoleDBData::sharedInstance()->getRoleBattleAttr()->battleItems.push_back(
            {.baseID = stone, .type = kGoodsProp, .quality = stone - kItemIdStoneFirst});
    }
    battle()->firstClear = false;
    battle()->clearMonster();
    shotOnceShown(gallery, "BattleEndPanel", "battle_result");
}

// J is pressed only once the mission has been entered, and is held through the 120 frames and the
// picture. The early return therefore leaves no key down for the next mode.
void showMode(Gallery& gallery, KSpecialType type, int monsterId, const std::string& picture) {
    Mission_t& arena = addArena();
    arena.specialType = type;
    arena.specialNum = type == kSpecialAutoScroll ? 1 : 60;
    arena.rolePos.x = 600;
    addWave(arena, {monsterId}, 700).monsters[0].LV = 10;  // It must outlast the picture.
    if (!enterMission(gallery, arena)) return;
    gallery.game.press("J");
    gallery.game.wait(2 * kSecond);
    gallery.shot(picture);
    gallery.game.release("J");
}

/// The chapter's two monsters, each beside its elite, and the chapter's pet behind the hero.
void showElites(Gallery& gallery, int chapter) {
    ItemDBData* items = ItemDBData::sharedInstance();
    if (!gallery.require(items->insertData(ItemDBData::creatItemDB(4000 + chapter, 1, 0).get()), "a pet"))
        return;
    // Takes the pet just inserted from the back of the list. This has to happen before the mission
    // is entered, so that the hero brings it along.
    RoleDBData::sharedInstance()->role1->petID = items->itemDBs.back()->id;

    Mission_t& arena = addArena();
    arena.rolePos.x = 300;
    // An elite's id is its monster's plus 10. Chapter 2 gives 201 and 211, then 202 and 212.
    const int first = 100 * chapter + 1;
    for (MonsterBorn_t& born : addWave(arena, {first, first + 10, first + 1, first + 11}, 0).monsters) {
        // The ID spreads the four out, 230 apart: 1 stands at 630 and 2 at 860.
        born.bornPos.x = static_cast<float>(400 + 230 * born.ID);
    }
    if (!enterMission(gallery, arena)) return;
    gallery.game.wait(kSecond / 2);
    gallery.shot(format("battle_elites_%d", chapter));
}

/// Puts the hero, unharmed, into the mission's last fight and lets the camera catch up.
void goToLastFight(Playtest& game) {
    const std::vector<Wave_t>& waves = battle()->mission->waves;
    // Searches from the back, since the last waves may hold no monsters. Without any such wave, or
    // with a fight already going on, the hero stays where he is.
    const auto fight =
        std::find_if(waves.rbegin(), waves.rend(), [](const Wave_t& wave) { return !wave.monsters.empty(); });
    if (fight == waves.rend() || !battle()->monsters.empty()) return;
    battle()->waveID = fight->ID;
    battle()->hero->canBeHit = false;
    battle()->hero->placeAt({fight->startRect.x, fight->startRect.center().y});
    // Each check swaps in the land's present position and compares it with the one before, so the
    // wait ends when two checks in a row agree. The start value only keeps the first check from
    // matching. The result is not passed to `require`: a camera that keeps moving does not fail
    // the gallery.
    Vec2 camera{1, 1};
    game.waitUntil([&] { return std::exchange(camera, battle()->landNode->position()) == camera; });
}

}  // namespace

// The fight, the defeat and the victory share one battle and must run in this order, each starting
// from the state that the one before left. If the arena cannot be entered, the elites and the
// modes are skipped as well.
void showBattleScreens(Gallery& gallery) {
    skipIntroductions();
    showPrologue(gallery);

    addCommonItems({{kItemIdHpPotion, 3}, {kItemIdMpPotion, 2}}, false);
    Mission_t& arena = addArena();
    arena.rolePos.x = 600;
    addWave(arena, {101, 101, 102, 111}, 900);
    Wave_t& bossWave = addWave(arena, {103}, 1550);
    // Runs from x = 1150 to 1330, so the hero walks into it well before he reaches the boss at
    // 1550.
    bossWave.startRect = {1150, arena.rolePos.y, 180, 280};
    bossWave.showDoor = 1;
    bossWave.monsters[0].showTime = 2;  // After the warning, as in the stages.
    if (!enterMission(gallery, arena)) return;
    showFight(gallery);
    showDefeat(gallery);
    showVictory(gallery);
    for (int chapter = 1; chapter <= kChapters; ++chapter) showElites(gallery, chapter);

    showMode(gallery, kSpecialGoldRush, 910, "battle_gold_rush");
    showMode(gallery, kSpecialWaves, 102, "battle_gauntlet");
    showMode(gallery, kSpecialAutoScroll, 101, "battle_chase");
}

void showMaps(Gallery& gallery) {
    skipIntroductions();
    std::set<std::string> shown;
    for (const Mission_t& mission : ConfigManager::sharedInstance()->getMissionConfig()->missions) {
        // Missions may share a map file, and only the first to name it is entered. The path is
        // noted before the attempt, so a map whose mission cannot be entered is not tried again
        // with another one.
        if (!shown.insert(mission.filePath).second || !enterMission(gallery, mission)) continue;
        goToLastFight(gallery.game);
        gallery.game.wait(5 * kSecond / 2);
        // Keeps the bare file name: a path ending in `cave.tmx` gives `map_cave`.
        gallery.shot("map_" + std::filesystem::path(mission.filePath).stem().string());
    }
}
